#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/export.h"

namespace Platform {

class BRENMOOR_API BigInteger {
 public:
  BigInteger() = default;

  /// The magnitude's digits are to the base 2^32, the most significant first.
  BigInteger(bool isNegative, std::vector<std::uint32_t> magnitude)
      : _isNegative(isNegative), _magnitude(std::move(magnitude)) {}

  std::string ToString() const;

 private:
  bool _isNegative = false;
  std::vector<std::uint32_t> _magnitude;
};

}  // namespace Platform
