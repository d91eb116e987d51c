/*
 * Checks the views that present one JSON value as a list, a dictionary, a collection or a
 * sequence. A view shares the value it is built on, so tests write through the view and then read
 * the result from the value's ToJson(). The first test fixes which error a wrong kind brings, and
 * the others cover identity, member order, enumeration and copying.
 */
#include "publisher_sdk/base/json_views.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"
#include "tests/support/matchers.h"

namespace {

using Platform::ArgumentError;
using Platform::ArgumentNullError;
using Platform::ArgumentOutOfRangeError;
using Platform::InvalidOperationError;
using QuorSDK::JsonCollectionView;
using QuorSDK::JsonDictionaryView;
using QuorSDK::JsonEntry;
using QuorSDK::JsonEnumerableView;
using QuorSDK::JsonListView;
using QuorSDK::JsonSlot;
using testing::ElementsAre;
using Testing::ThrowsExactly;
using Json = QuorSDK::QuorSDKJsonData;

Json Parse(const char* json) { return QuorSDK::QuorSDKJsonMapper::ToObject(json).value(); }

TEST(JsonViews, EveryMemberChecksTheKindFirst) {
  // Type and message must both match, which proves that the kind was refused and not some argument
  // of the call.
  const auto expectAllThrow = [](const char* message, const std::vector<std::function<void()>>& calls) {
    for (const auto& call : calls) EXPECT_THAT(call, ThrowsExactly<InvalidOperationError>(message));
  };
  JsonListView list(Parse(R"({"a":1})"));
  expectAllThrow("Instance of JsonData is not a list",
                 {[&] { list[0]; }, [&] { list.Set(0, 1); }, [&] { list.Clear(); }, [&] { list.Contains(1); },
                  [&] { list.Insert(0, nullptr); }, [&] { list.RemoveAt(0); }, [&] { list.IsReadOnly(); }});

  JsonDictionaryView dictionary(Parse("[1]"));
  expectAllThrow("Instance of JsonData is not a dictionary",
                 {[&] { dictionary["a"]; }, [&] { dictionary.Set("a", 1); }, [&] { dictionary.Keys(); },
                  [&] { dictionary.Add("a", 1); }, [&] { dictionary.Clear(); }, [&] { dictionary.GetEnumerator(); },
                  [&] { dictionary.Remove("a"); }, [&] { dictionary.IsReadOnly(); }});
  // A key that isn't a string is judged before the kind: the value is a list, yet the complaint is
  // about the key.
  EXPECT_THAT([&] { dictionary.Set(1, 1); }, ThrowsExactly<ArgumentError>("The key has to be a string"));

  const Json unset;
  const JsonCollectionView collection(unset);
  expectAllThrow("The JsonData instance has to be initialized first",
                 {[&] { collection.Count(); }, [&] { collection.IsSynchronized(); }, [&] { collection.SyncRoot(); },
                  [&] { collection.CopyTo({}, 0); }, [&] { JsonEnumerableView(unset).GetEnumerator(); }});
  // Asking through a view must not give an unset value a kind, even though every call above
  // failed.
  EXPECT_TRUE(Json::IsNull(unset));
}

// After the three insertions the list is null, a wrapped "a", element. Both texts are equal, but
// only the one at index 2 is element itself, so IndexOf(element) gives 2 and not 1.
TEST(JsonViews, TheListFindsElementsByIdentity) {
  const Json array;
  const Json element = "a";
  JsonListView list(array);
  list.Add("a");
  list.Insert(1, element);
  list.Insert(0, nullptr);
  EXPECT_EQ(list.IndexOf(element), 2);
  EXPECT_EQ(list.IndexOf(nullptr), 0);
  EXPECT_FALSE(list.Contains(Json("a")));
  EXPECT_FALSE(list.Contains("a"));

  // Insert takes no plain text, although Add wraps it. With three elements, 4 is the first index
  // too far for Insert and 3 the first for RemoveAt.
  EXPECT_THROW(list.Insert(0, "a"), ArgumentError);
  EXPECT_THROW(list.Insert(4, element), ArgumentOutOfRangeError);
  EXPECT_THROW(list.RemoveAt(3), ArgumentOutOfRangeError);
  // Plain text matches no element, so this removes nothing. The next line drops the last element,
  // and Set then turns the null into 7.
  list.Remove("a");
  list.Remove(element);
  list.Set(0, 7);
  EXPECT_EQ(list[0]->AsInt(), 7);
  EXPECT_EQ(array.ToJson(), R"([7,"a"])");
}

TEST(JsonViews, TheDictionaryKeepsOrderAndLookupsInStep) {
  const Json object = Parse(R"({"c":1,"a":2})");
  JsonDictionaryView dictionary(object);
  dictionary.Add("b", 3);
  EXPECT_THROW(dictionary.Add("a", 9), ArgumentError);
  EXPECT_THROW(dictionary.Add(1, 9), ArgumentError);
  EXPECT_THROW(dictionary.Add(nullptr, 9), ArgumentNullError);
  EXPECT_THAT(dictionary.Keys(), ElementsAre("c", "a", "b"));

  dictionary.Remove("a");
  dictionary.Remove("missing");
  // A key of the wrong type throws only while there are members to search; after Clear the same
  // call passes.
  EXPECT_THROW(dictionary.Remove(1), Platform::InvalidCastError);
  EXPECT_EQ(dictionary["b"]->AsInt(), 3);
  EXPECT_FALSE(dictionary["a"].has_value());
  EXPECT_FALSE(dictionary[1].has_value());
  EXPECT_THROW(dictionary[nullptr], ArgumentNullError);

  // The earlier removal gave up the old place of "a", so it returns at the end, behind "b", which
  // has moved from index 2 to 1.
  dictionary.Set("a", nullptr);
  EXPECT_EQ(dictionary.Values().at(1)->AsInt(), 3);
  EXPECT_EQ(object.ToJson(), R"({"c":1,"b":3,"a":null})");
  dictionary.Clear();
  EXPECT_NO_THROW(dictionary.Remove(1));
}

TEST(JsonViews, AnEnumeratorWalksInOrderUntilTheValueChanges) {
  Json object = Parse(R"({"c":1,"a":2})");
  auto members = JsonDictionaryView(object).GetEnumerator();
  // An enumerator starts before the first member and ends behind the last, and in neither place is
  // there a member to read.
  EXPECT_THROW(members.Key(), InvalidOperationError);
  std::string seen;
  while (members.MoveNext()) seen += members.Key() + members.Value()->ToJson();
  EXPECT_EQ(seen, "c1a2");
  EXPECT_THROW(members.Entry(), InvalidOperationError);

  members.Reset();
  ASSERT_TRUE(members.MoveNext());
  EXPECT_EQ(members.Key(), "c");
  // Overwriting an existing member changes neither count nor order, yet it still ends the
  // enumerator's use, Reset included.
  object.Set("a", 3);
  EXPECT_THROW(members.MoveNext(), InvalidOperationError);
  EXPECT_THROW(members.Reset(), InvalidOperationError);
}

TEST(JsonViews, CopiesElementsOrMembersWhereThereIsRoom) {
  const JsonCollectionView array(Parse("[1,2]"));
  std::vector<QuorSDK::JsonItem> items(3);
  // Two elements from index 1 fill slots 1 and 2, and the object's one member goes to slot 0.
  array.CopyTo(items, 1);
  JsonCollectionView(Parse(R"({"k":0})")).CopyTo(items, 0);
  // Two elements don't fit from index 2 of three slots. The refused copy must write nothing, or
  // items[2] would hold 1 instead of 2 below.
  EXPECT_THROW(array.CopyTo(items, 2), ArgumentError);
  EXPECT_THROW(array.CopyTo(items, -1), ArgumentOutOfRangeError);
  EXPECT_EQ(std::get<JsonEntry>(items[0]).first, "k");
  EXPECT_EQ(std::get<JsonSlot>(items[2])->AsInt(), 2);
}

}  // namespace
