#include "platform/packages/big_integer.h"

#include <algorithm>

namespace Platform {

std::string BigInteger::ToString() const {
  std::string reversed;
  auto rest = _magnitude;
  while (std::ranges::any_of(rest, [](std::uint32_t digit) { return digit != 0; })) {
    std::uint64_t remainder = 0;
    for (std::uint32_t& digit : rest) {
      const std::uint64_t dividend = remainder << 32 | digit;
      digit = static_cast<std::uint32_t>(dividend / 10);
      remainder = dividend % 10;
    }
    reversed += static_cast<char>('0' + remainder);
  }
  if (reversed.empty()) return "0";
  if (_isNegative) reversed += '-';
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace Platform
