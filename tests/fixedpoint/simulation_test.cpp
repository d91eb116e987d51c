#include "sample/simulation.h"

#include <gtest/gtest.h>

namespace {

// One hash for every compiler and processor. If a change to the library moves it, that change breaks every replay.
TEST(SimulationTest, EndsInTheSameStateEverywhere) { EXPECT_EQ(Sample::Simulate(), "f062ee70741796da"); }

}  // namespace
