#include "platform/base/text.h"

#include <utf8.h>

#include <iterator>

namespace Platform {

std::u16string ToUtf16(std::string_view utf8) {
  if (!utf8::is_valid(utf8)) return utf8::utf8to16(utf8::replace_invalid(utf8));
  std::u16string utf16(utf8.size(), u'\0');  // No character has more units than bytes.
  utf16.erase(utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), utf16.begin()), utf16.end());
  return utf16;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  utf8.reserve(utf16.size());
  while (!utf16.empty()) {
    const bool isPair = utf16.size() > 1 && IsHighSurrogate(utf16[0]) && IsLowSurrogate(utf16[1]);
    const bool isLone = !isPair && (IsHighSurrogate(utf16[0]) || IsLowSurrogate(utf16[0]));
    const std::u16string_view character = isLone ? u"\uFFFD" : utf16.substr(0, isPair ? 2 : 1);
    utf8::unchecked::utf16to8(character.begin(), character.end(), std::back_inserter(utf8));
    utf16.remove_prefix(character.size());
  }
  return utf8;
}

std::string WithoutByteOrderMark(std::string bytes) {
  if (utf8::starts_with_bom(bytes)) bytes.erase(0, std::size(utf8::bom));
  return bytes;
}

}  // namespace Platform
