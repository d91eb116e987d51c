/*
 * Checks the JSON value type itself: how an unset value gets its kind, how members are ordered and
 * found, and which conversions and comparisons hold. Copies share their content, so a change made
 * through one handle shows up in each container that holds the value. Many tests therefore build a
 * value, change it through another handle and compare ToJson(). The last ones cover what sharing
 * brings with it: very deep values, cycles, and members that outlive their container.
 */
#include "publisher_sdk/base/quor_sdk_json_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "publisher_sdk/base/json_views.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"
#include "tests/support/matchers.h"

namespace {

using Platform::ArgumentError;
using Platform::ArgumentOutOfRangeError;
using Platform::InvalidCastError;
using Platform::InvalidOperationError;
using Platform::Text;
using QuorSDK::PlainDictionary;
using QuorSDK::PlainList;
using QuorSDK::PlainValue;
using Testing::ThrowsExactly;
using Json = QuorSDK::QuorSDKJsonData;
using Mapper = QuorSDK::QuorSDKJsonMapper;

Json Parse(const char* json) { return Mapper::ToObject(json).value(); }

TEST(JsonData, AnUnsetValueTakesItsKindFromItsFirstAccess) {
  Json value;
  // Clear, GetList and a failed read by index all leave the value unset, as the two checks after
  // them show.
  value.Clear();
  EXPECT_EQ(value.GetList(), nullptr);
  EXPECT_THAT([&] { value[0]; },
              ThrowsExactly<InvalidOperationError>("The JsonData instance has to be initialized first"));
  EXPECT_TRUE(Json::IsNull(value));
  EXPECT_EQ(value.ToJson(), "null");

  // Access by a text key settles the kind as an object, so the Add that follows is refused. The
  // missing key reads as empty text and isn't added, which leaves {}.
  EXPECT_EQ(value["missing"]->AsText(), "");
  EXPECT_THAT([&] { value.Add(1); }, ThrowsExactly<InvalidOperationError>("Instance of JsonData is not a list"));
  EXPECT_EQ(value.ToJson(), "{}");

  Json list;
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add(nullptr), 1);
  EXPECT_THAT([&] { list["a"]; }, ThrowsExactly<InvalidOperationError>("Instance of JsonData is not a dictionary"));
  EXPECT_EQ(list.ToJson(), R"(["a",null])");
}

TEST(JsonData, MembersKeepTheOrderOfTheirFirstWrite) {
  Json object;
  object.Set("z", 1);
  object.Set("a", Json());
  object.Set("m", Json(Text()));
  // A second write changes the value but keeps the first place.
  object.Set("z", true);
  EXPECT_EQ(object.ToJson(), R"({"z":true,"a":null,"m":null})");

  // An index addresses members by position, so this overwrites "a". With three members, 3 is the
  // first index out of range, and Set can't append by index.
  object.Set(1, 2.5);
  EXPECT_EQ(object["a"]->AsDouble(), 2.5);
  EXPECT_TRUE(object[0]->AsBool());
  EXPECT_THROW(object[3], ArgumentOutOfRangeError);
  EXPECT_THROW(object.Set(-1, 0), ArgumentOutOfRangeError);

  object.Clear();
  EXPECT_FALSE(object.Contains("z"));
  EXPECT_EQ(object.ToJson(), "{}");
}

TEST(JsonData, TellsANullMemberFromAMissingOne) {
  const Json object = Parse(R"({"1":null})");
  EXPECT_TRUE(object.Contains("1"));
  // A null member reads as no value, while a missing one reads as empty text. The number 1 isn't
  // turned into the key "1".
  EXPECT_FALSE(object["1"].has_value());
  EXPECT_FALSE(object.Contains(1));
  EXPECT_THROW(object.Contains(nullptr), Platform::ArgumentNullError);
  for (const Text& json : {Text(), Text("null"), Text("  ")}) EXPECT_FALSE(Mapper::ToObject(json).has_value());
}

TEST(JsonData, ANullPointerIsWrittenAsNull) {
  // Unlike nullptr, this pointer has the type of a text, and it must be caught early because a
  // std::string can't be built from a null pointer.
  const char* const unset = nullptr;
  Json array;
  array.Add(unset);
  Json object;
  object.Set("a", nullptr);
  object.Set("b", unset);
  object.Set("c", array);
  EXPECT_EQ(object.ToJson(), R"({"a":null,"b":null,"c":[null]})");
}

// Assigning to a temporary of class type normally compiles, so object["k"] = 1 could change a
// passing copy and be lost. The two forms cover the returned object and what it points to; the
// assertions below make sure that neither compiles and that writers have to use Set.
template <class Container, class Key>
concept TakesALostWrite = requires(Container container, Key key) { container[key] = 1; } ||
                          requires(Container container, Key key) { *container[key] = 1; };
static_assert(!TakesALostWrite<Json, const char*> && !TakesALostWrite<Json, int>);
static_assert(!TakesALostWrite<QuorSDK::JsonListView, int>);
static_assert(!TakesALostWrite<QuorSDK::JsonDictionaryView, const char*>);

TEST(JsonData, AMemberThatIsReadIsTheMemberItself) {
  const Json object = Parse(R"({"list":[],"map":{}})");
  object["list"]->Add(1);
  object["map"]->Set("k", 2);
  EXPECT_EQ(object.ToJson(), R"({"list":[1],"map":{"k":2}})");
}

// Not even a widening conversion is allowed: 42 is held as an int, so AsLong throws. 4294967296 is
// two to the power of 32 and thus a long.
TEST(JsonData, ConvertsOnlyToItsExactKind) {
  const Json number = Parse("42");
  const Json wide = Parse("4294967296");
  EXPECT_EQ(number.AsInt(), 42);
  EXPECT_EQ(wide.AsLong(), 4294967296);
  EXPECT_THAT([&] { wide.AsInt(); }, ThrowsExactly<InvalidCastError>("Instance of JsonData doesn't hold an int"));
  EXPECT_THAT([&] { number.AsLong(); }, ThrowsExactly<InvalidCastError>("Instance of JsonData doesn't hold a long"));
  EXPECT_THAT([&] { number.AsDouble(); },
              ThrowsExactly<InvalidCastError>("Instance of JsonData doesn't hold a double"));
  EXPECT_THAT([&] { number.AsText(); }, ThrowsExactly<InvalidCastError>("Instance of JsonData doesn't hold a string"));
  EXPECT_THROW(number.AsBool(), InvalidCastError);
}

TEST(JsonData, EachKindHasItsTextForm) {
  // This form is for display: 0.1 + 0.2 is rounded to 0.3, and a null text has no text form at
  // all.
  const std::vector<std::pair<Json, Text>> cases{
      {Json(), "Uninitialized JsonData"},
      {Parse("{}"), "JsonData object"},
      {Parse("[]"), "JsonData array"},
      {Json(Text()), std::nullopt},
      {-5, "-5"},
      {INT64_MIN, "-9223372036854775808"},
      {0.1 + 0.2, "0.3"},
      {1e15, "1E+15"},
      {true, "True"},
      {false, "False"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(JsonData, ScalarsAreEqualByValueAndContainersByIdentity) {
  // No two entries are equal, so only i == j may match: int 1, long 1, 1.0 and true all differ,
  // and NaN equals itself. Building the list twice rules out a match by identity.
  const auto scalars = [] {
    return std::vector<Json>{Json(), "a", "b", 1, 2, std::int64_t{1}, std::int64_t{2}, 1.0, std::nan(""), true, false};
  };
  const auto left = scalars();
  const auto right = scalars();
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = 0; j < right.size(); ++j) EXPECT_EQ(left[i].Equals(right[j]), i == j) << i << ' ' << j;
  }
  const Json array = Parse("[]");
  EXPECT_TRUE(array.Equals(array));
  EXPECT_FALSE(array.Equals(Parse("[]")));
  EXPECT_FALSE(Json().Equals(std::nullopt));
}

TEST(JsonData, WrappingSharesJsonValuesAndRefusesOtherTypes) {
  Json shared;
  // The same unset value is wrapped in two places, so the later Add(1) must appear in both.
  const Json array(PlainList{"a", shared, PlainDictionary{{"k", shared}}});
  shared.Add(1);
  array.GetList()->emplace_back(false);
  EXPECT_EQ(array.ToJson(), R"(["a",[1],{"k":[1]},false])");

  // The last case shows that the types are checked inside a list too.
  for (const PlainValue& value : PlainList{nullptr, 1.5F, u'x', 1U, PlainList{std::int16_t{1}}}) {
    EXPECT_THAT([&] { Json{value}; }, ThrowsExactly<ArgumentError>("Unable to wrap the given object with JsonData"));
  }
  EXPECT_THROW(Json(PlainDictionary{{"k", 1}, {"k", 2}}), ArgumentError);
}

// Wraps a number in lists and objects by turns. The writer accepts 512 levels and refuses 513, and
// at the end 200,000 levels must be released without a nested call for each, which could exhaust
// the stack.
TEST(JsonData, ADeepValueIsRefusedByTheWriterAndStillDestroyed) {
  Json value = 0;
  for (int depth = 1; depth <= 200'000; ++depth) {
    Json outer;
    // Add returns an index, so the cast to void gives both branches one type.
    depth % 2 == 0 ? outer.Set("k", value) : void(outer.Add(value));
    value = outer;
    if (depth == 512) {
      EXPECT_NO_THROW(value.ToJson());
    } else if (depth == 513 || depth == 200'000) {
      EXPECT_THROW(value.ToJson(), InvalidOperationError);
    }
  }
}

TEST(JsonData, AValueThatContainsItselfIsRefusedByTheWriter) {
  Json array;
  // Containing itself twice doubles the paths at each level, so the writer has to stop at its
  // first error instead of trying them all.
  array.Add(array);
  array.Add(array);
  EXPECT_THROW(array.ToJson(), InvalidOperationError);
  // Breaks the cycle; otherwise the array would go on holding itself and never be released.
  array.Clear();
}

TEST(JsonData, AMemberOutlivesItsContainerWhole) {
  // The parsed container is gone after this line, and its release must not take apart a member
  // that is still held.
  const auto inner = Parse(R"({"a":{"b":[[1]]}})")["a"];
  EXPECT_EQ(inner->ToJson(), R"({"b":[[1]]})");
}

}  // namespace
