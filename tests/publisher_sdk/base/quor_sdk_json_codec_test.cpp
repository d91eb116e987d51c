/*
 * Pins down the codec's dialect: what its reader accepts, turns to null or refuses, and how its
 * writer spells each kind of value. Most reading tests send text through Rewrite, which reads and
 * writes it again, or through ExpectReads, which also fixes the number type. Further tests cover
 * locale, broken Unicode and the nesting limit. At the end, random documents are compared with
 * what the nlohmann parser makes of the rewritten text.
 */
#include "publisher_sdk/base/quor_sdk_json_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace {

using namespace std::string_literals;
using nlohmann::ordered_json;
using Platform::FormatError;
using QuorSDK::PlainDictionary;
using QuorSDK::PlainList;
using QuorSDK::PlainValue;
using Codec = QuorSDK::QuorSDKJsonCodec;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

constexpr double Infinity = std::numeric_limits<double>::infinity();

std::string Rewrite(const std::string& json) { return Codec::Serialize(Codec::Deserialize(json)); }

// GetIf gives a null pointer for any other type and Pointee fails on null, so a case checks the
// type as well as the value.
template <class Type>
void ExpectReads(const std::vector<std::pair<std::string, Type>>& cases) {
  for (const auto& [json, expected] : cases) {
    EXPECT_THAT(Codec::Deserialize(json).template GetIf<Type>(), testing::Pointee(expected)) << json;
  }
}

TEST(JsonCodec, ReadsTheLenientDialect) {
  EXPECT_TRUE(Codec::Deserialize(std::nullopt).IsNull());
  // Reading stops after the first complete value, so "5 6" gives 5. The first character of a key
  // is taken for its quote, whatever it is, so {12":3} has the key "2". A repeated key keeps its
  // first place but takes the last value. An unknown escape is dropped, and a string may end with
  // the text.
  const TextPairs cases{
      {" \t\n\v\f\r\u0085\u00A0\u2003\u3000[true\u2028false]", "[true,false]"},
      {"5 6", "5"},
      {"{}]x", "{}"},
      {"[,1,,2 3,]", "[1,2,3]"},
      {R"({,"a":1 "b":2,,"a":3,})", R"({"a":3,"b":2})"},
      {R"({12":3})", R"({"2":3})"},
      {R"({"a":oops,"b":null})", R"({"a":null,"b":null})"},
      {"[}]", "[null]"},
      {"[[x,1]", "[null,1]"},
      {"[[:,1]", "[null,1]"},
      {"\"a\nb", R"("a\nb")"},
      {R"("a\qb\)", R"("ab")"},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(Rewrite(json), expected) << json;
}

TEST(JsonCodec, ReadsMostMalformedTextAsNull) {
  // A blank decides between null and an error: "[1 " gives null here, while "[1" without it throws
  // in the next test.
  for (const char* json : {" ", "null", "tru", "truex", "True", "+1", "]", "}", ":", ",", "[1,x]", "[:]", "[1:2]",
                           "[1 ", R"({"a" 1})", R"({"a":1 )", "{a:1}", "\u200B1"}) {
    EXPECT_TRUE(Codec::Deserialize(json).IsNull()) << json;
  }
}

TEST(JsonCodec, FailsOnATextThatEndsTooSoonOrHasABadEscape) {
  for (const char* json : {"", "[", "{", "[1", "[1,", R"({"a")", R"({"a":)", R"({"a": )", R"({"a":1)",
                           R"({"a":{"b":1 )", "{1:2}", R"("\u00)", R"("\uzz")"}) {
    EXPECT_THROW(Codec::Deserialize(json), Platform::OverflowError) << json;
  }
  for (const char* json : {R"("\uzzzz")", R"("\u12"})", R"("\u-123")", R"("\u12😀)"}) {
    EXPECT_THROW(Codec::Deserialize(json), FormatError) << json;
  }
}

// One past the int32 range moves to int64, and one past the int64 range to double. A point or an
// exponent makes a double even of a whole number, as in 1e5.
TEST(JsonCodec, ReadsEachNumberAsTheNarrowestTypeThatHoldsIt) {
  ExpectReads<std::int32_t>({{"007", 7}, {"-0", 0}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}});
  ExpectReads<std::int64_t>({{"2147483648", 2147483648}, {"-9223372036854775808", INT64_MIN}});
  ExpectReads<double>({{"1.5e3", 1500},
                       {"1.", 1},
                       {"-.5", -0.5},
                       {"1e5", 1e5},
                       {"-2E-1", -0.2},
                       {"9223372036854775808", 0x1p63},
                       {"1e999", Infinity},
                       {"-1.0e999", -Infinity}});
}

// The zero still has a type: a double if the text holds a point, otherwise an int64, even for "1e"
// and "01e5".
TEST(JsonCodec, ReadsAMalformedNumberAsZero) {
  ExpectReads<std::int64_t>({{"0x10", 0}, {"-", 0}, {"1e", 0}, {"01e5", 0}, {"-inf", 0}, {"-nan", 0}, {"1２", 0}});
  ExpectReads<double>({{"1.2.3", 0}, {"1.5f", 0}, {"-.", 0}});
}

TEST(JsonCodec, WritesEveryKindOfPlainValue) {
  struct Member final : QuorSDK::OtherObject {
    Platform::Text ToString() const override { return "levelUp"; }
  };
  // A double takes 17 digits only when fewer would read back as another value, so 0.1 stays short
  // and 0.1 + 0.2 doesn't. 1e15 switches to exponent form, yet the longer 12345678901234568 stays
  // plain. The s suffix keeps the text from ending at its \0.
  const std::vector<std::pair<PlainValue, std::string>> cases{
      {PlainDictionary{{"b", PlainList{}}, {"é", PlainDictionary{}}}, R"({"b":[],"\u00e9":{}})"},
      {"\b\t\n\f\r\"\\/ ~\v\x7F\0勇😀"s, R"("\b\t\n\f\r\"\\/ ~\u000b\u007f\u0000\u52c7\ud83d\ude00")"},
      {PlainList{u'x', nullptr, std::int8_t{-8}, std::uint8_t{200}, UINT64_MAX},
       R"(["x",null,-8,200,18446744073709551615])"},
      {PlainList{1.0, -0.0, 0.1, 0.1 + 0.2, 0.0001, 0.00001}, "[1,0,0.1,0.30000000000000004,0.0001,1E-05]"},
      {PlainList{1e14, 1e15, 12345678901234568.0, -1.5e300}, "[100000000000000,1E+15,12345678901234568,-1.5E+300]"},
      {PlainList{0.1F, 1e7F, 16777216.0F, 1.0F / 3}, "[0.1,1E+07,16777216,0.333333343]"},
      {PlainList{Platform::Decimal(-600, 2), Platform::Decimal(1) / Platform::Decimal(3)}, "[-6,0.33333333333333331]"},
      {PlainList{std::nan(""), Infinity, -Infinity}, "[NaN,Infinity,-Infinity]"},
      {PlainValue(std::make_shared<Member>()), R"("levelUp")"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Codec::Serialize(value), expected);
}

TEST(JsonCodec, NumbersIgnoreTheLocale) {
  struct DecimalComma final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet. The checks before the restore are EXPECT, since a
  // failed ASSERT would return and leave the decimal comma to later tests.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  EXPECT_EQ(Rewrite("[1.5,-1234.25,1000000]"), "[1.5,-1234.25,1000000]");
  std::locale::global(previous);
}

TEST(JsonCodec, KeepsEveryUtf16UnitAndReplacesInvalidUtf8) {
  // The stray byte and the three-byte encoded surrogate become one replacement character each, and
  // so does a sequence cut off by the end of the text.
  ExpectReads<std::string>({{R"("\u00E9\ud83d\ude00\/\u0000")", "é😀/\0"s},
                            {"\"a\xFF\xED\xA0\x80!\"", "a\uFFFD\uFFFD!"},
                            {"\"\xF0\x9F", "\uFFFD"}});
  // An unpaired surrogate must survive reading and writing as its own escape, also in a key and
  // right before a valid pair.
  for (const char* json : {R"("\ud83d")", R"("a\ude00\ud83db")", R"({"\ud83d\ud83d\ude00":1})"}) {
    EXPECT_EQ(Rewrite(json), json);
  }
  EXPECT_EQ(Codec::Serialize("a\x80-\xED\xA0"), R"("a\ufffd-\ufffd")");
}

TEST(JsonCodec, NestsTo512LevelsAndNoFurther) {
  const std::string deepest = std::string(512, '[') + std::string(512, ']');
  EXPECT_EQ(Rewrite(deepest), deepest);
  // The object adds level 513. The reader and the writer share the limit but throw different
  // errors.
  EXPECT_THROW(Codec::Deserialize("{\"a\":" + deepest + '}'), FormatError);
  // A million open brackets must meet the limit before the nesting can exhaust the stack.
  EXPECT_THROW(Codec::Deserialize(std::string(1'000'000, '[')), FormatError);
  EXPECT_THROW(Codec::Serialize(PlainDictionary{{"a", Codec::Deserialize(deepest)}}), Platform::InvalidOperationError);
}

// Kinds 5 and 6 are the containers, and they can only be drawn while depth is above 0, which ends
// the recursion.
ordered_json RandomDocument(std::mt19937_64& random, int depth) {
  const auto text = [&] {
    static const std::vector<std::string> pieces{"a", "\"", "\\", "/", "\n", "\x01", "é", "\u3000", "😀", "}", ":"};
    std::string result;
    for (auto length = random() % 4; length > 0; --length) result += pieces[random() % pieces.size()];
    return result;
  };
  const auto kind = random() % (depth > 0 ? 7 : 5);
  if (kind == 0) return nullptr;
  if (kind == 1) return random() % 2 == 0;
  // The random shift spreads the sizes from full 64-bit numbers down to 0 and -1.
  if (kind == 2) return static_cast<std::int64_t>(random()) >> (random() % 64);
  // Clearing bit 52, the lowest of the exponent, keeps the exponent from being all ones.
  if (kind == 3) return std::bit_cast<double>(random() & ~(std::uint64_t{1} << 52));  // Never infinite or NaN.
  if (kind == 4) return text();

  auto container = kind == 5 ? ordered_json::array() : ordered_json::object();
  // The right side of an assignment is evaluated first, so the nested document is finished before
  // the container grows. In an object, a repeated key overwrites the earlier member.
  for (auto count = random() % 30; count > 0; --count) {
    (kind == 5 ? container.emplace_back() : container[text()]) = RandomDocument(random, depth - 1);
  }
  return container;
}

TEST(JsonCodec, AgreesWithAStrictParserOnValidDocuments) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 500; ++i) {
    const ordered_json document = RandomDocument(random, 3);
    // The indent runs through -1, 0 and 1, that is compact, line breaks only and indented, and
    // every other document has its non-ASCII text escaped. The fixed seed makes a failure
    // repeatable.
    const std::string json = document.dump(i % 3 - 1, ' ', /*ensure_ascii=*/i % 2 == 0);
    ASSERT_EQ(ordered_json::parse(Rewrite(json)), document) << json;
  }
}

}  // namespace
