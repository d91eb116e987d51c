#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/export.h"

namespace Platform {

/// UTF-8 text that may be null.
using Text = std::optional<std::string>;

/// Each replaces what is not valid in its input with U+FFFD.
BRENMOOR_API std::u16string ToUtf16(std::string_view utf8);
BRENMOOR_API std::string ToUtf8(std::u16string_view utf16);

/// The text that a file's bytes hold: all of them but a leading byte-order mark.
BRENMOOR_API std::string WithoutByteOrderMark(std::string bytes);

/// `text` without the ASCII white space at either end.
constexpr std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace Platform
