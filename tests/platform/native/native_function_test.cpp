/*
 * Checks that a function looked up in a shared library is remembered per declaration once found.
 * Version supplies only the type and the identity; its body isn't what runs.
 */
#include "platform/native/native_function.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "tests/support/matchers.h"

namespace {

const char* Version() { return "the declaration itself"; }

TEST(NativeFunction, RemembersASuccessAndNotAFailure) {
  const auto resolve = [](const char* library) {
    return Platform::NativeFunction<Version>(library, "lzma_version_string");
  };
  EXPECT_THAT([&] { resolve("absent"); }, Testing::ThrowsAbout<Platform::NativeCallError>("libabsent.so"));
  EXPECT_THAT(resolve("lzma")(), testing::StartsWith("5."));
  // "absent" now succeeds because the earlier success is reused, so the failing lookup has to come
  // first.
  EXPECT_EQ(resolve("absent"), resolve("lzma"));
}

}  // namespace
