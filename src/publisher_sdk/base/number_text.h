#pragma once

#include <string>
#include <string_view>

#include "publisher_sdk/base/plain_value.h"

/// Numbers to and from text, with a point and an ASCII minus whatever the device's locale.
namespace QuorSDK {

/// A word with a point is a double. One without is the narrower integer that holds it or, if it is a JSON number all
/// the same, a double. A malformed word is 0: a double if it has a point, else a 64-bit integer.
PlainValue ParseNumberWord(std::string_view word);

/// At most `digits` significant digits, as 1500, 0.0001 or 1E-05; also NaN, Infinity and -Infinity.
std::string ToGeneralText(double number, int digits);

/// The general text with 15 digits (7 for a float) if those read back as the same number, else with 17 (9).
std::string ToRoundTripText(double number);
std::string ToRoundTripText(float number);

/// The text of the nearest double.
std::string ToRoundTripText(Platform::Decimal number);

}  // namespace QuorSDK
