#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

/// Reads a stamp written as yyMMddHHmm or yyyyMMddHHmm. What is not a 32-bit decimal number reads as 0, the oldest
/// stamp there is.
std::uint32_t ParseTime(std::string_view strTime);

}  // namespace Game
