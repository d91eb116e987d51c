/*
 * Checks that a text can be null, distinct from empty and ordered before it, and that conversion
 * between UTF-8 and UTF-16 replaces malformed input instead of failing.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace {

using Platform::Text;

TEST(Text, ANullPointerIsANullText) {
  char* const unset = nullptr;
  Text assigned = "text";
  assigned = unset;
  for (const Text& text : {Text(nullptr), Text(unset), Text(static_cast<const char*>(unset)), assigned}) {
    EXPECT_FALSE(text.has_value());
    EXPECT_TRUE(text == nullptr && unset == text && text == std::nullopt && text != "" && text < Text(""));
    EXPECT_TRUE(text == std::optional<std::string>() && std::optional<std::string>("") != text);
  }
  EXPECT_TRUE(Text("") != nullptr && Text("a") == "a" && Text("a") < "b");
}

TEST(Text, WhatIsNotUnicodeBecomesTheReplacementCharacter) {
  // The encoded surrogate ED A0 80 becomes one replacement character, not three, and so does the
  // cut-off E4 B8 at the end.
  EXPECT_EQ(Platform::ToUtf16("a\xFF\xED\xA0\x80😀\xE4\xB8"), u"a\uFFFD\uFFFD😀\uFFFD");
  EXPECT_EQ(Platform::ToUtf8(u"\xDE00\xD83D\xD83D\xDE00世\xD83D"), "\uFFFD\uFFFD😀世\uFFFD");
}

}  // namespace
