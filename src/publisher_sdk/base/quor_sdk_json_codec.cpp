#include "publisher_sdk/base/quor_sdk_json_codec.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/base/errors.h"
#include "publisher_sdk/base/number_text.h"

namespace QuorSDK {
namespace {

using Platform::IsHighSurrogate;
using Platform::IsLowSurrogate;

// Each letter, after a backslash, stands for the unit at its position.
constexpr std::u16string_view EscapeLetters = u"\"\\bfnrt/";
constexpr std::u16string_view EscapedUnits = u"\"\\\b\f\n\r\t/";

/// Makes one visitor of several lambdas.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Unicode's White_Space property.
constexpr bool IsWhiteSpace(char16_t c) {
  if (c <= u' ') return c == u' ' || (c >= u'\t' && c <= u'\r');
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

/// Like Platform::ToUtf8, but a lone surrogate is kept.
std::string FromUnits(std::u16string_view units) {
  if (std::ranges::all_of(units, [](char16_t unit) { return unit < 0x80; })) return {units.begin(), units.end()};
  std::string text;
  while (!units.empty()) {
    const bool isPair = units.size() > 1 && IsHighSurrogate(units[0]) && IsLowSurrogate(units[1]);
    if (isPair) {
      utf8::unchecked::utf16to8(units.begin(), units.begin() + 2, std::back_inserter(text));
    } else {
      utf8::unchecked::append(units[0], std::back_inserter(text));
    }
    units.remove_prefix(isPair ? 2 : 1);
  }
  return text;
}

bool StartsWithSurrogate(std::string_view text) {
  return text.size() >= 3 && text[0] == '\xED' && (text[1] & 0xE0) == 0xA0 && (text[2] & 0xC0) == 0x80;
}

/// The way back.
std::u16string ToUnits(std::string_view text) {
  std::u16string units;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsWithSurrogate(text.substr(i))) continue;
    units += Platform::ToUtf16(text.substr(start, i - start));
    units += static_cast<char16_t>(utf8::unchecked::peek_next(text.begin() + i));
    start = i + 3;
  }
  return units + Platform::ToUtf16(text.substr(start));
}

}  // namespace

class QuorSDKJsonCodec::Parser {
 public:
  static PlainValue Parse(std::string_view jsonString) {
    const std::u16string units = Platform::ToUtf16(jsonString);
    return Parser(units).ParseValue();
  }

 private:
  // The last three would be TRUE, FALSE and NULL, were those not macros.
  enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE_WORD,
    FALSE_WORD,
    NULL_WORD,
  };
  using enum TOKEN;

  static constexpr std::u16string_view WORD_BREAK = u"{}[],:\"";

  explicit Parser(std::u16string_view units) : json(units) {}

  static bool IsWordBreak(char16_t c) { return IsWhiteSpace(c) || WORD_BREAK.find(c) != std::u16string_view::npos; }

  char16_t PeekChar() const {
    if (json.empty()) throw Platform::OverflowError("the JSON text ends too soon");
    return json.front();
  }

  char16_t NextChar() {
    const char16_t c = PeekChar();
    json.remove_prefix(1);
    return c;
  }

  /// Throws when it starts at the end, but not when it runs into it.
  void EatWhitespace() {
    while (IsWhiteSpace(PeekChar())) {
      NextChar();
      if (json.empty()) return;
    }
  }

  std::u16string_view TakeUntil(std::predicate<char16_t> auto isEnd) {
    const std::u16string_view taken(json.begin(), std::ranges::find_if(json, isEnd));
    json.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view NextWord() { return TakeUntil(IsWordBreak); }

  TOKEN Consume(TOKEN token) {
    NextChar();
    return token;
  }

  TOKEN NextToken() {
    EatWhitespace();
    if (json.empty()) return NONE;

    const char16_t c = PeekChar();
    if (c == u'"') return STRING;
    if (c == u':') return COLON;
    if (c == u',') return Consume(COMMA);
    if (c == u'{') return CURLY_OPEN;
    if (c == u'}') return Consume(CURLY_CLOSE);
    if (c == u'[') return SQUARED_OPEN;
    if (c == u']') return Consume(SQUARED_CLOSE);
    if (c == u'-' || (c >= u'0' && c <= u'9')) return NUMBER;

    const std::u16string_view word = NextWord();
    if (word == u"false") return FALSE_WORD;
    if (word == u"true") return TRUE_WORD;
    return word == u"null" ? NULL_WORD : NONE;
  }

  PlainValue ParseValue() { return ParseByToken(NextToken()); }

  PlainValue ParseByToken(TOKEN token) {
    switch (token) {
      case STRING:
        return ParseString();
      case NUMBER:
        return ParseNumber();
      case CURLY_OPEN:
        return Descend(&Parser::ParseObject);
      case SQUARED_OPEN:
        return Descend(&Parser::ParseArray);
      case TRUE_WORD:
        return true;
      case FALSE_WORD:
        return false;
      default:
        return nullptr;
    }
  }

  PlainValue Descend(PlainValue (Parser::*parse)()) {
    if (++_depth > MaxJsonDepth) throw Platform::FormatError("the JSON text nests too deeply");
    PlainValue container = (this->*parse)();
    --_depth;
    return container;
  }

  PlainValue ParseObject() {
    NextChar();
    PlainDictionary members;
    for (TOKEN token = NextToken(); token != CURLY_CLOSE; token = NextToken()) {
      if (token == COMMA) continue;
      if (token == NONE) return nullptr;
      std::string key = ParseString();
      if (NextToken() != COLON) return nullptr;
      NextChar();
      members.Set(std::move(key), ParseValue());
    }
    return members;
  }

  PlainValue ParseArray() {
    NextChar();
    PlainList elements;
    for (TOKEN token = NextToken(); token != SQUARED_CLOSE; token = NextToken()) {
      if (token == COMMA) continue;
      // Nothing else would ever consume a colon here, so it goes the way of an unrecognised word.
      if (token == COLON) token = Consume(NONE);
      if (token == NONE) return nullptr;
      elements.push_back(ParseByToken(token));
    }
    return elements;
  }

  /// Takes whatever comes first for the opening quote, and the end of the text for the closing one.
  std::string ParseString() {
    NextChar();
    std::u16string units;
    while (true) {
      const std::u16string_view run = TakeUntil([](char16_t c) { return c == u'"' || c == u'\\'; });
      // Most strings have no escape, and need no buffer.
      if (json.empty() || NextChar() == u'"') return FromUnits(units.empty() ? run : units.append(run));
      units += run;
      if (const auto unit = ParseEscape()) units += *unit;
    }
  }

  /// An unknown letter is dropped with its backslash.
  std::optional<char16_t> ParseEscape() {
    if (json.empty()) return std::nullopt;
    const char16_t letter = NextChar();
    if (letter == u'u') return ParseHexUnit();
    const std::size_t position = EscapeLetters.find(letter);
    if (position == std::u16string_view::npos) return std::nullopt;
    return EscapedUnits[position];
  }

  char16_t ParseHexUnit() {
    const std::string digits = FromUnits(std::u16string{NextChar(), NextChar(), NextChar(), NextChar()});
    const char* end = digits.data() + digits.size();
    std::uint16_t unit = 0;
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end) {
      throw Platform::FormatError("the JSON text has a \\u escape without four hexadecimal digits");
    }
    return unit;
  }

  PlainValue ParseNumber() { return ParseNumberWord(FromUnits(NextWord())); }

  /// What is still to be read.
  std::u16string_view json;
  int _depth = 0;
};

class QuorSDKJsonCodec::Serializer {
 public:
  static std::string Serialize(const PlainValue& obj) {
    Serializer serializer;
    serializer.SerializeValue(obj);
    return std::move(serializer.builder);
  }

 private:
  void SerializeValue(const PlainValue& value) {
    std::visit(Overloaded{
                   [&](std::nullptr_t) { builder += "null"; },
                   [&](const std::string& text) { SerializeString(ToUnits(text)); },
                   [&](bool flag) { builder += flag ? "true" : "false"; },
                   [&](const PlainList& elements) { SerializeArray(elements); },
                   [&](const PlainDictionary& members) { SerializeObject(members); },
                   [&](char16_t character) { SerializeString({&character, 1}); },
                   [&](const auto& other) { SerializeOther(other); },
               },
               value.value());
  }

  void SerializeArray(const PlainList& elements) {
    builder += '[';
    const char* separator = "";
    for (const PlainValue& element : elements) {
      builder += std::exchange(separator, ",");
      SerializeValue(element);
    }
    builder += ']';
  }

  void SerializeObject(const PlainDictionary& members) {
    builder += '{';
    const char* separator = "";
    for (const auto& [key, value] : members.entries()) {
      builder += std::exchange(separator, ",");
      SerializeString(ToUnits(key));
      builder += ':';
      SerializeValue(value);
    }
    builder += '}';
  }

  void SerializeString(std::u16string_view units) {
    builder += '"';
    for (const char16_t unit : units) {
      if (unit >= u' ' && unit <= u'~' && unit != u'"' && unit != u'\\') {
        builder += static_cast<char>(unit);
      } else if (const auto position = EscapedUnits.find(unit); position != std::u16string_view::npos) {
        builder += {'\\', static_cast<char>(EscapeLetters[position])};
      } else {
        builder += "\\u";
        for (const int shift : {12, 8, 4, 0}) builder += "0123456789abcdef"[(unit >> shift) & 0xF];
      }
    }
    builder += '"';
  }

  void SerializeOther(std::integral auto number) { builder += std::to_string(number); }
  void SerializeOther(std::floating_point auto number) { builder += ToRoundTripText(number); }
  void SerializeOther(Platform::Decimal number) { builder += ToRoundTripText(number); }
  void SerializeOther(const std::shared_ptr<OtherObject>& object) { SerializeValue(object->ToString()); }

  std::string builder;
};

PlainValue QuorSDKJsonCodec::Deserialize(const Platform::Text& json) { return json ? Parser::Parse(*json) : nullptr; }

std::string QuorSDKJsonCodec::Serialize(const PlainValue& obj) { return Serializer::Serialize(obj); }

}  // namespace QuorSDK
