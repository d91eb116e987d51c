#include "launcher/build_stamp.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/base/text.h"

namespace Game {

std::uint32_t ParseTime(std::string_view strTime) {
  // Trimmed before it is measured, or a line ending would pass for the two digits of a century.
  std::u16string characters = Platform::ToUtf16(Platform::Trim(strTime));
  if (characters.size() == 12) characters.erase(0, 2);

  const std::string text = Platform::ToUtf8(characters);
  std::string_view digits = Platform::Trim(text);
  if (digits.starts_with('+')) digits.remove_prefix(1);

  std::uint32_t time = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
  return error == std::errc() && stop == digits.data() + digits.size() ? time : 0;
}

}  // namespace Game
