#include <iostream>

#include "display.h"
#include "framework.h"
#include "program_master.h"

int main()
{
   if (!initialize_allegro_framework("")) return 1;
   Display *display = create_display(1280, 720);
   if (!display || !display->al_display)
   {
      std::cerr << "Quarnish could not open its 1280x720 window." << std::endl;
      return 1;
   }
   // Lives for the whole run; the loop hands it every event.
   new ProgramMaster(display);
   run_event_loop();
   return 0;
}
