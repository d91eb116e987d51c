#include "platform/base/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>

namespace Platform {
namespace {

using Uint128 = __uint128_t;

/// How many digits a format asks for.
struct Layout {
  std::size_t minWhole = 0;
  std::size_t minFraction = 0;
  std::size_t maxFraction = 0;
};

std::optional<Layout> ParseFormat(std::string_view format) {
  if (format.starts_with('F') && format.size() <= 3) {
    std::size_t count = 0;
    const char* const last = format.data() + format.size();
    const auto [end, error] = std::from_chars(format.data() + 1, last, count);
    if (error != std::errc() || end != last) return std::nullopt;
    return Layout{1, count, count};
  }
  if (format.empty() || format.find_first_not_of("0#.") != std::string_view::npos) return std::nullopt;

  Layout layout;
  bool isFraction = false;
  for (const char symbol : format) {
    if (symbol == '.') {
      isFraction = true;
    } else if (isFraction) {
      ++layout.maxFraction;
      if (symbol == '0') layout.minFraction = layout.maxFraction;
    } else if (symbol == '0' || layout.minWhole > 0) {
      ++layout.minWhole;
    }
  }
  return layout;
}

}  // namespace

/// A magnitude on its way to a result, with room for a coefficient times 10^57, the most that a division needs.
class __attribute__((visibility("hidden"))) Decimal::Wide {
 public:
  explicit Wide(Decimal value) : _scale(value._scale) {
    _limbs.back() = 1;
    Multiply(Coefficient(value));
  }

  static Uint128 Coefficient(Decimal value) { return Uint128{value._high} << 64 | value._low; }

  void MultiplyBy(Decimal factor) {
    Multiply(Coefficient(factor));
    _scale += factor._scale;
  }

  /// Works out one digit more than a result can keep, for the rounding to look at.
  void DivideBy(Decimal divisor) {
    Rescale(MaxScale + 1 + divisor._scale);
    _hasLostDigits = Divide(Coefficient(divisor)) != 0;
    _scale -= divisor._scale;
  }

  /// Appends zeros, or truncates.
  Wide& Rescale(int scale) {
    for (; _scale < scale; ++_scale) Multiply(10);
    while (_scale > scale) DropDigit();
    return *this;
  }

  std::uint32_t DropDigit() {
    --_scale;
    return static_cast<std::uint32_t>(Divide(10));
  }

  Decimal Round(bool isNegative) {
    std::uint32_t dropped = 0;
    for (;;) {
      if (_scale <= MaxScale && FitsIn(3)) {
        const bool roundsUp = dropped > 5 || (dropped == 5 && (_hasLostDigits || Low() % 2 == 1));
        const Uint128 rounded = Low() + (roundsUp ? 1 : 0);
        if (rounded >> 96 == 0) {
          return {isNegative, static_cast<std::uint32_t>(rounded >> 64), static_cast<std::uint64_t>(rounded), _scale};
        }
      }
      if (_scale == 0) throw OverflowError("the value is out of a decimal's range");
      _hasLostDigits |= dropped != 0;
      dropped = DropDigit();
    }
  }

  bool FitsIn(std::ptrdiff_t limbs) const {
    return std::all_of(_limbs.begin(), _limbs.end() - limbs, [](std::uint32_t limb) { return limb == 0; });
  }

  Uint128 Low() const {
    Uint128 low = 0;
    for (const std::uint32_t limb : _limbs) low = low << 32 | limb;
    return low;
  }

  std::strong_ordering CompareDigits(const Wide& other) const { return _limbs <=> other._limbs; }

 private:
  void Multiply(Uint128 factor) {
    Uint128 carry = 0;
    for (auto limb = _limbs.rbegin(); limb != _limbs.rend(); ++limb, carry >>= 32) {
      carry += *limb * factor;
      *limb = static_cast<std::uint32_t>(carry);
    }
  }

  Uint128 Divide(Uint128 divisor) {
    Uint128 remainder = 0;
    for (std::uint32_t& limb : _limbs) {
      remainder = remainder << 32 | limb;
      limb = static_cast<std::uint32_t>(remainder / divisor);
      remainder %= divisor;
    }
    return remainder;
  }

  std::array<std::uint32_t, 9> _limbs{};  // The most significant first.
  int _scale;
  bool _hasLostDigits = false;
};

Decimal Decimal::operator*(Decimal other) const {
  Wide product(*this);
  product.MultiplyBy(other);
  return product.Round(_isNegative != other._isNegative);
}

Decimal Decimal::operator/(Decimal other) const {
  if (Wide::Coefficient(other) == 0) throw DivideByZeroError();
  Wide quotient(*this);
  quotient.DivideBy(other);
  return quotient.Round(_isNegative != other._isNegative);
}

std::weak_ordering Decimal::operator<=>(Decimal other) const {
  if (_isNegative != other._isNegative) return other._isNegative <=> _isNegative;
  const auto byMagnitude = Wide(*this).Rescale(MaxScale).CompareDigits(Wide(other).Rescale(MaxScale));
  return _isNegative ? 0 <=> byMagnitude : byMagnitude;
}

std::int64_t Decimal::ToInt64() const {
  using Limits = std::numeric_limits<std::int64_t>;
  const Uint128 whole = Wide(*this).Rescale(0).Low();
  if (whole > Magnitude(_isNegative ? Limits::min() : Limits::max())) {
    throw OverflowError("the value is out of a 64-bit integer's range");
  }
  return static_cast<std::int64_t>(_isNegative ? 0 - whole : whole);
}

std::string Decimal::ToString(std::string_view format) const {
  const std::optional<Layout> layout = ParseFormat(format);
  if (!layout) throw FormatError(std::string("'").append(format) + "' is not a numeric format");

  const std::size_t scale = std::min<std::size_t>(_scale, layout->maxFraction);
  Wide wide(*this);
  const bool roundsUp = wide.Rescale(static_cast<int>(scale) + 1).DropDigit() >= 5;
  Uint128 digits = wide.Low() + (roundsUp ? 1 : 0);
  const bool hasSign = _isNegative && digits != 0;

  std::string text;
  for (; digits != 0 || text.size() < layout->minWhole + scale; digits /= 10) {
    text.insert(text.begin(), static_cast<char>('0' + digits % 10));
  }
  std::string fraction = text.substr(text.size() - scale);
  text.resize(text.size() - scale);
  fraction.resize(std::max(fraction.find_last_not_of('0') + 1, layout->minFraction), '0');
  return (hasSign ? "-" : "") + text + (fraction.empty() ? "" : ".") + fraction;
}

}  // namespace Platform
