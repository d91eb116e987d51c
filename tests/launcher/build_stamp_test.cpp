/*
 * Feeds ParseTime a table of stamp texts and compares the 32-bit number that each one yields.
 */
#include "launcher/build_stamp.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(BuildStamp, ReadsBothFormsAndTakesAllElseForZero) {
  const std::vector<std::pair<const char*, std::uint32_t>> cases{
      {"2401011200", 2401011200},
      {"202401011200", 2401011200},
      {"2401011200\r\n", 2401011200},
      {"202401011200\n", 2401011200},
      {" \t\v\f+2401011200 ", 2401011200},
      {"é世2401011200", 2401011200},
      {"0000000000007", 7},
      {"4294967295", 4294967295},
      {"4301011200", 0},
      {"", 0},
      {"+", 0},
      {"++1", 0},
      {"-1", 0},
      {"24 01", 0},
      {"2401011200x", 0},
  };
  // Twelve digits lose their leading 20, as 202401011200 becomes 2401011200, while 4301011200
  // exceeds the 32-bit maximum of 4294967295 and gives 0.
  for (const auto& [text, time] : cases) EXPECT_EQ(Game::ParseTime(text), time) << text;
}

}  // namespace
