#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/export.h"

namespace Platform {

/// UTF-8 text that may be null. It is used as a std::optional is, but a null pointer makes a null text.
class BRENMOOR_API Text {
 public:
  Text() = default;
  Text(std::nullopt_t) {}
  Text(const char* text) {
    if (text != nullptr) _text = text;
  }
  Text(std::string text) : _text(std::move(text)) {}
  Text(std::optional<std::string> text) : _text(std::move(text)) {}
  explicit Text(std::string_view text) : _text(text) {}

  explicit operator bool() const { return has_value(); }
  bool has_value() const { return _text.has_value(); }
  void reset() { _text.reset(); }

  /// Each throws std::bad_optional_access for a null text.
  std::string& value() { return _text.value(); }
  const std::string& value() const { return _text.value(); }
  std::string& operator*() { return value(); }
  const std::string& operator*() const { return value(); }
  std::string* operator->() { return &value(); }
  const std::string* operator->() const { return &value(); }

  std::string value_or(std::string_view fallback) const { return std::string(_text ? *_text : fallback); }

  friend std::strong_ordering operator<=>(const Text&, const Text&) = default;
  friend bool operator==(const Text&, const Text&) = default;

  /// The optional's own operator would take a null text for a value, and so find it unequal to an empty optional.
  template <std::same_as<std::string> String>
  friend bool operator==(const Text& text, const std::optional<String>& other) {
    return text._text == other;
  }

 private:
  friend std::hash<Text>;

  std::optional<std::string> _text;
};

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

template <>
struct std::hash<Platform::Text> {
  std::size_t operator()(const Platform::Text& text) const { return hash<optional<string>>()(text._text); }
};
