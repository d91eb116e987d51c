/*
 * Plays the sample as a child process, with one environment setting that decides how the login or
 * the payment ends, and compares the printed steps. A success must show the whole sequence, and a
 * failure must stop right after the last step that went well, with status 1 and one error line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

/// Plays the sample with one setting for the SDK's stand-in. However that ends, nothing secret may be printed.
Testing::ProcessResult PlaySample(const std::string& setting) {
  // A new folder for each run keeps anything an earlier run stored from affecting this one.
  const Testing::TemporaryFolder data;
  const std::string build = BUILD_DIR;
  // The env command sets the variable for the player alone, so this process and later runs don't
  // see it.
  const auto result = Testing::RunCommand(
      {"env", setting, build + "/bin/player", "--assets", build + "/assets", "--data", data.path()});
  EXPECT_THAT(result.output + result.errors, Not(testing::ContainsRegex("secret|19900517")));
  return result;
}

// The name in the payment's line has been to Java as escapes, and has come back as characters.
TEST(PublisherTour, GoesFromConsentToAReportedPayment) {
  // The lines are matched as one block, so their order counts and nothing may come between them.
  EXPECT_THAT(PlaySample("QUOR_PAY_STATUS=0"), FieldsAre(0,
                                                         HasSubstr("Privacy: the player consents\n"
                                                                   "SDK: initialised for the channel desktop\n"
                                                                   "Login: succeeded\n"
                                                                   "Service: 勇者😀 has entered the game\n"
                                                                   "Real name: verified\n"
                                                                   "Play time: 5400 of 7200 seconds left\n"
                                                                   "Prices: gems cost ¥6.00\n"
                                                                   "Spending limit: 6 is within it\n"
                                                                   "Payment: gems for 勇者😀\n"
                                                                   "Report: order-1 is paid\n"),
                                                         ""));
}

TEST(PublisherTour, EndsAtACancelledLogin) {
  // The output ends at the SDK's line, so no login, service or payment step was printed.
  EXPECT_THAT(PlaySample("QUOR_LOGIN_STATUS=10002"), FieldsAre(1, EndsWith("for the channel desktop\n"),
                                                               "error: the login was cancelled, with status 10002\n"));
}

TEST(PublisherTour, DoesNotReportAFailedPayment) {
  // Only the payment's status is set, and the tour still gets past the login. It stops before the
  // lines for the payment and the report.
  EXPECT_THAT(PlaySample("QUOR_PAY_STATUS=11004"),
              FieldsAre(1, EndsWith("is within it\n"), "error: the payment failed, with status 11004\n"));
}

}  // namespace
