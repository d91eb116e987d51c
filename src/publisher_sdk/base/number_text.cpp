#include "publisher_sdk/base/number_text.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>

namespace QuorSDK {
namespace {

/// Nothing unless the whole word is a number.
template <std::integral Integer>
std::optional<Integer> TryParse(std::string_view word) {
  Integer number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

/// Beyond its range, a real is an infinity and no failure.
template <std::floating_point Real>
std::optional<Real> TryParse(std::string_view word) {
  Real number = 0;
  const auto [end, error] = fast_float::from_chars(word.data(), word.data() + word.size(), number);
  if (error == std::errc::invalid_argument || end != word.data() + word.size()) return std::nullopt;
  return number;
}

/// Rules out what a parser of reals takes and JSON does not: a leading zero, and the names of the non-finite numbers.
bool BeginsAsJsonNumber(std::string_view word) {
  if (word.starts_with('-')) word.remove_prefix(1);
  const std::string_view digits = word.substr(0, word.find_first_not_of("0123456789"));
  return digits == "0" || (!digits.empty() && digits.front() != '0');
}

template <std::floating_point Real>
std::string ToShorterText(Real number, int fewDigits, int allDigits) {
  std::string text = ToGeneralText(number, fewDigits);
  return TryParse<Real>(text) == number ? text : ToGeneralText(number, allDigits);
}

}  // namespace

PlainValue ParseNumberWord(std::string_view word) {
  if (word.find('.') != std::string_view::npos) return TryParse<double>(word).value_or(0);
  if (const auto number = TryParse<std::int32_t>(word)) return *number;
  if (const auto number = TryParse<std::int64_t>(word)) return *number;
  if (const auto number = TryParse<double>(word); number && BeginsAsJsonNumber(word)) return *number;
  return std::int64_t{0};
}

std::string ToGeneralText(double number, int digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (number == 0) return "0";  // Also for a negative zero, which would read back as an integer and lose its sign.

  std::array<char, 32> buffer{};
  char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::general, digits).ptr;
  std::replace(buffer.data(), end, 'e', 'E');
  return {buffer.data(), end};
}

std::string ToRoundTripText(double number) { return ToShorterText(number, 15, 17); }
std::string ToRoundTripText(float number) { return ToShorterText(number, 7, 9); }

std::string ToRoundTripText(Platform::Decimal number) {
  return ToRoundTripText(*TryParse<double>(number.ToString("F28")));
}

}  // namespace QuorSDK
