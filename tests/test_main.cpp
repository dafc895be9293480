#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

// What software GL and the sound library cost every test, cut where no test
// looks (a choice made in the environment wins):
// - OpenAL's own silent output keeps real time, where its mixer spins on the
//   null ALSA device; the tests of a missing sound card take it out again.
// - llvmpipe draws in the test's own thread instead of eight threads per
//   test fighting over the cores with the other tests.
// - The heap grown for the vertices of one frame is kept for the next
//   instead of being handed back and faulted in again.
// - The dialog add-on's toolkit does not look for an accessibility bus,
//   which forks the whole test process to start one, every time.
static void cheapen_drawing_and_sound()
{
   setenv("ALSOFT_DRIVERS", "null", 0);
   setenv("LP_NUM_THREADS", "0", 0);
   setenv("NO_AT_BRIDGE", "1", 0);
   mallopt(M_MMAP_THRESHOLD, 32 << 20);
   mallopt(M_TRIM_THRESHOLD, 1 << 30);
   mallopt(M_TOP_PAD, 64 << 20);
}

// Leaves without running the exit handlers: Allegro's own shutdown of X
// displays can stall a loaded machine long after the test has passed, and
// every test process is thrown away anyway.
int main(int argc, char **argv)
{
   cheapen_drawing_and_sound();
   ::testing::InitGoogleTest(&argc, argv);
   int result = RUN_ALL_TESTS();
   std::fflush(stdout);
   std::fflush(stderr);
   std::_Exit(result);
}
