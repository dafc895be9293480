#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Leaves without running the exit handlers: Allegro's own shutdown of X
// displays can stall a loaded machine long after the test has passed, and
// every test process is thrown away anyway.
int main(int argc, char **argv)
{
   ::testing::InitGoogleTest(&argc, argv);
   int result = RUN_ALL_TESTS();
   std::fflush(stdout);
   std::fflush(stderr);
   std::_Exit(result);
}
