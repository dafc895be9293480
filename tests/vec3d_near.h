// Comparing vectors in tests, with all three components in the message.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "vec3d.h"

// Each component may differ by at most the tolerance, inclusive, and a NaN component fails because
// its comparison is false. The AssertionResult lets EXPECT_TRUE print both vectors.
inline ::testing::AssertionResult vec3d_near(vec3d actual, vec3d expected, float tolerance)
{
   if (std::fabs(actual.x - expected.x) <= tolerance &&
       std::fabs(actual.y - expected.y) <= tolerance &&
       std::fabs(actual.z - expected.z) <= tolerance)
      return ::testing::AssertionSuccess();
   return ::testing::AssertionFailure() << actual.to_string() << " is not within " << tolerance
                                        << " of " << expected.to_string();
}
