/*
 * Converts Fix64 to and from Decimal, through which it is also printed: 1.5 is held as 1.5 * 2^32
 * = 6442450944.
 */
#include "fixedpoint/fix64.h"

namespace Brenmoor::FixedPoint {

using Platform::Decimal;

Fix64::Fix64(Decimal value) : rawValue((value * Decimal(ONE)).ToInt64()) {}

Fix64::operator Decimal() const { return Decimal(rawValue) / Decimal(ONE); }

std::string Fix64::ToString(std::string_view format) const { return static_cast<Decimal>(*this).ToString(format); }

std::string Fix64::ToString() const { return ToString("0.##########"); }

}  // namespace Brenmoor::FixedPoint
