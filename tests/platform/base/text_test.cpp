#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, WhatIsNotUnicodeBecomesTheReplacementCharacter) {
  EXPECT_EQ(Platform::ToUtf16("a\xFF\xED\xA0\x80😀\xE4\xB8"), u"a\uFFFD\uFFFD😀\uFFFD");
  EXPECT_EQ(Platform::ToUtf8(u"\xDE00\xD83D\xD83D\xDE00世\xD83D"), "\uFFFD\uFFFD😀世\uFFFD");
}

}  // namespace
