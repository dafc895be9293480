// The cost of one frame's dispatch with the game's two screens (scene and
// HUD) on one window: target, clear, both frame hooks, flip.
#include <allegro5/allegro_primitives.h>
#include <benchmark/benchmark.h>

#include "display.h"
#include "framework.h"
#include "palette.h"
#include "screen.h"

namespace
{
class BoxScreen : public Screen
{
public:
   float x;
   ALLEGRO_COLOR color;
   BoxScreen(Display *display, float x, ALLEGRO_COLOR color) : Screen(display), x(x), color(color) {}
   void on_frame() override { al_draw_filled_rectangle(x, 100, x + 200, 300, color); }
};
}

static void BM_DispatchFrameTwoScreens(benchmark::State &state)
{
   static Display *display = nullptr;
   if (!display && initialize_allegro_framework("")) display = create_display(1280, 720);
   if (!display || !display->al_display)
   {
      state.SkipWithError("no window (run under an X server)");
      return;
   }
   BoxScreen scene(display, 100, color::firebrick), hud(display, 200, color::white);
   for (auto _ : state) Screen::dispatch_frame();
}
BENCHMARK(BM_DispatchFrameTwoScreens);
