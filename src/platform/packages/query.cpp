/*
 * Works in 64 bits and narrows with a check, so that overflow becomes an error instead of a wrong
 * number.
 */
#include "platform/packages/query.h"

namespace Platform {

std::vector<std::int32_t> Query::Range(std::int32_t start, std::int32_t count) {
  if (count < 0) throw ArgumentOutOfRangeError("count");
  std::vector<std::int32_t> range;
  range.reserve(static_cast<std::size_t>(count));
  // The 64-bit step lets the sum pass the limit before Narrow sees it: a start of 2147483647 with
  // a count of 2 throws.
  for (std::int64_t step = 0; step < count; ++step) range.push_back(Narrow(start + step));
  return range;
}

std::int32_t Query::Sum(const std::vector<std::int32_t>& source) {
  // Only the total is checked, so partial sums may leave 32 bits.
  return Narrow(std::accumulate(source.begin(), source.end(), std::int64_t{0}));
}

void Query::RequireElements(std::size_t count) {
  if (count == 0) throw InvalidOperationError("the sequence has no elements");
}

std::int32_t Query::Narrow(std::int64_t number) {
  if (!std::in_range<std::int32_t>(number)) throw OverflowError("the result does not fit in 32 bits");
  return static_cast<std::int32_t>(number);
}

}  // namespace Platform
