#include "display.h"
#include "framework.h"

int main()
{
   if (!initialize_allegro_framework("")) return 1;
   create_display(1280, 720);
   run_event_loop();
   return 0;
}
