// Starts the real game, closes its window the way a window manager does when
// the close button is pressed, and checks that it ends cleanly.
#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace
{
using clock_type = std::chrono::steady_clock;

// Building every room takes a while, much more under the sanitizers.
constexpr auto window_wait = std::chrono::seconds(120);
constexpr auto exit_wait = std::chrono::seconds(120);

long window_pid(Display *x, Window w, Atom pid_atom)
{
   Atom type;
   int format;
   unsigned long count, after;
   unsigned char *data = nullptr;
   long pid = -1;
   if (XGetWindowProperty(x, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                          &after, &data) == Success
       && data && count == 1 && format == 32)
      pid = *reinterpret_cast<long *>(data);
   if (data) XFree(data);
   return pid;
}

bool accepts_delete(Display *x, Window w, Atom delete_atom)
{
   Atom *protocols = nullptr;
   int count = 0;
   bool found = false;
   if (XGetWMProtocols(x, w, &protocols, &count))
      for (int i = 0; i < count; i++) found = found || protocols[i] == delete_atom;
   if (protocols) XFree(protocols);
   return found;
}

// The mapped top-level windows of the process that take WM_DELETE_WINDOW.
// Other tests' windows on the same server come and go while the tree is
// read; Xlib's default handler would end this process on such an error.
int ignore_x_error(Display *, XErrorEvent *) { return 0; }

std::vector<Window> windows_of(Display *x, pid_t pid)
{
   Atom pid_atom = XInternAtom(x, "_NET_WM_PID", False);
   Atom delete_atom = XInternAtom(x, "WM_DELETE_WINDOW", False);
   Window root_return, parent;
   Window *children = nullptr;
   unsigned count = 0;
   std::vector<Window> found;
   if (XQueryTree(x, DefaultRootWindow(x), &root_return, &parent, &children, &count))
      for (unsigned i = 0; i < count; i++)
      {
         XWindowAttributes attributes;
         if (window_pid(x, children[i], pid_atom) == pid && accepts_delete(x, children[i], delete_atom)
             && XGetWindowAttributes(x, children[i], &attributes)
             && attributes.map_state == IsViewable)
            found.push_back(children[i]);
      }
   if (children) XFree(children);
   return found;
}

void send_delete(Display *x, Window w)
{
   XEvent event = {};
   event.xclient.type = ClientMessage;
   event.xclient.window = w;
   event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
   event.xclient.format = 32;
   event.xclient.data.l[0] = (long)XInternAtom(x, "WM_DELETE_WINDOW", False);
   event.xclient.data.l[1] = CurrentTime;
   XSendEvent(x, w, False, NoEventMask, &event);
   XFlush(x);
}

// Waits for the child to end; -1 if it is still running at the deadline.
int wait_for_exit(pid_t pid, clock_type::duration limit)
{
   auto deadline = clock_type::now() + limit;
   while (clock_type::now() < deadline)
   {
      int status = 0;
      pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      if (done < 0) return -2;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
   }
   return -1;
}

pid_t start_game(const std::string &alsa_config, const std::string &log)
{
   // Sound goes through ALSA, as on a player's machine, not through the
   // silent OpenAL output the other tests use.
   std::vector<std::string> env;
   for (char **e = environ; *e; e++)
      if (std::strncmp(*e, "ALSA_CONFIG_PATH=", 17) != 0 && std::strncmp(*e, "ALSOFT_DRIVERS=", 15) != 0)
         env.push_back(*e);
   env.push_back("ALSA_CONFIG_PATH=" + alsa_config);
   std::vector<char *> envp;
   for (std::string &e : env) envp.push_back(e.data());
   envp.push_back(nullptr);

   char *argv[] = {const_cast<char *>(QUARNISH_EXECUTABLE), nullptr};
   // The game writes into its own file: a game left running must not hold
   // the test runner's output pipe open.
   posix_spawn_file_actions_t files;
   posix_spawn_file_actions_init(&files);
   posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
   posix_spawn_file_actions_adddup2(&files, 1, 2);
   pid_t pid = -1;
   int failed = posix_spawn(&pid, QUARNISH_EXECUTABLE, &files, nullptr, argv, envp.data());
   posix_spawn_file_actions_destroy(&files);
   return failed ? -1 : pid;
}

struct LaunchCase
{
   const char *name;
   const char *alsa_config;  // written into the temporary folder
};

void PrintTo(const LaunchCase &c, std::ostream *os) { *os << c.name; }

class Launch : public ::testing::TestWithParam<LaunchCase>
{
};
}

TEST_P(Launch, ClosingTheWindowEndsTheGameWithExitCodeZero)
{
   XSetErrorHandler(ignore_x_error);
   Display *x = XOpenDisplay(nullptr);
   ASSERT_NE(x, nullptr) << "no X server (DISPLAY is not set)";

   // Xlib's Display clashes with the game's, so no shared test helpers here.
   char folder[] = "/tmp/quarnish_launch_XXXXXX";
   ASSERT_NE(mkdtemp(folder), nullptr);
   std::string config = std::string(folder) + "/asound.conf";
   std::ofstream(config) << GetParam().alsa_config;

   pid_t pid = start_game(config, std::string(folder) + "/game.log");
   ASSERT_GT(pid, 0) << "could not start " << QUARNISH_EXECUTABLE;

   std::vector<Window> windows;
   auto deadline = clock_type::now() + window_wait;
   while (windows.empty() && clock_type::now() < deadline)
   {
      int early = wait_for_exit(pid, std::chrono::milliseconds(200));
      if (early != -1)
      {
         XCloseDisplay(x);
         FAIL() << "the game ended before its window appeared, code " << early;
      }
      windows = windows_of(x, pid);
   }
   if (windows.empty())
   {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      XCloseDisplay(x);
      FAIL() << "no window of the game appeared";
   }

   // A close request that arrives while the window is still being set up
   // is lost, and the game may still be building its rooms; ask again every
   // few seconds, as a player would click again.
   int code = -1;
   auto give_up = clock_type::now() + exit_wait;
   while (code == -1 && clock_type::now() < give_up)
   {
      // The game's window may appear after a helper window of its own.
      windows = windows_of(x, pid);
      for (Window w : windows) send_delete(x, w);
      code = wait_for_exit(pid, std::chrono::seconds(3));
   }
   if (code == -1)
   {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
   }
   XCloseDisplay(x);
   EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(
   Game, Launch,
   ::testing::Values(LaunchCase{"NullSoundDevice", "pcm.!default {\n   type null\n}\n"},
                     LaunchCase{"NoSoundDevice", "pcm.!default {\n   type hw\n   card 99\n}\n"}),
   [](const ::testing::TestParamInfo<LaunchCase> &info) { return std::string(info.param.name); });
