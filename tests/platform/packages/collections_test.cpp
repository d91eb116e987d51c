/*
 * Tests the collections, their concurrent variants and the query operators, mostly with small
 * integer sequences whose order shows in the result. Walk reads a collection through its
 * enumerator and also checks the enumerator's limits. The failure cases matter as much as the
 * results: empty input, duplicate keys, overflow and missing delegates each have their own error.
 */
#include "platform/packages/collections.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "platform/packages/concurrent_collections.h"
#include "platform/packages/query.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// An enumerator starts before the first element and ends after the last, and Current throws in
// both places. Current has to return a value, since a vector can't hold references.
auto Walk(const auto& collection) {
  auto enumerator = collection.GetEnumerator();
  EXPECT_THROW(enumerator.Current(), InvalidOperationError);
  std::vector<decltype(enumerator.Current())> elements;
  while (enumerator.MoveNext()) elements.push_back(enumerator.Current());
  EXPECT_THROW(enumerator.Current(), InvalidOperationError);
  return elements;
}

TEST(Collections, AreEnumeratedInTheirOwnOrder) {
  Queue<int> queue;
  Stack<int> stack;
  HashSet<std::tuple<int, int>> set;
  SortedDictionary<int, int> map;
  ConcurrentQueue<int> concurrentQueue;
  ConcurrentStack<int> concurrentStack;
  for (const int n : {2, 1, 3}) {
    queue.push(n);
    stack.push(n);
    // 1 and 3 both give (1, 0), so the set ends with two elements. Its order isn't fixed, which is
    // why only the size is checked.
    set.emplace(n % 2, 0);
    map[n] = -n;
    concurrentQueue.Add(n);
    concurrentStack.Add(n);
  }
  EXPECT_THAT(Walk(queue), ElementsAre(2, 1, 3));
  EXPECT_THAT(Walk(stack), ElementsAre(3, 1, 2));
  EXPECT_EQ(Walk(concurrentQueue), Walk(queue));
  EXPECT_EQ(Walk(concurrentStack), Walk(stack));
  EXPECT_EQ(Walk(set).size(), 2U);
  EXPECT_THAT(Walk(map), ElementsAre(Pair(1, -1), Pair(2, -2), Pair(3, -3)));
  EXPECT_THAT(Walk(map.Keys()), ElementsAre(1, 2, 3));
  EXPECT_THAT(Walk(map.Values()), ElementsAre(-1, -2, -3));
}

TEST(ConcurrentCollections, LoseNothingBetweenThreads) {
  ConcurrentQueue<int> queue;
  ConcurrentDictionary<int, int, int> map;
  std::vector<std::thread> threads(4);
  for (auto& thread : threads) {
    thread = std::thread([&] {
      for (int i = 0; i < 5000; ++i) {
        // A thread adds before it takes, so a take never finds the queue empty. A lost element
        // would count as 0 and leave the sum below 4 * 5000 = 20000.
        queue.Add(1);
        map.AddOrUpdate(0, {[](int, int n) { return n; }}, {[](int, int sum, int n) { return sum + n; }},
                        queue.TryTake().value_or(0));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(queue.TryTake(), std::nullopt);
  EXPECT_FALSE(map.TryAdd(0, 1));
  // The key exists, so the empty factory mustn't be called. After the removal below, the last
  // lookup does need its factory and gets 9.
  EXPECT_EQ(map.GetOrAdd(0, {}, 0), 20000);
  EXPECT_EQ(map.Remove(0), 20000);
  EXPECT_EQ(map.GetValueOrDefault(0, 7), 7);
  EXPECT_EQ(map.GetOrAdd(0, {[](int, int n) { return n; }}, 9), 9);
}

TEST(Query, EachOperatorDoesWhatItsNameSays) {
  const std::vector numbers{4, 3, 2, 5, 6};
  const Predicate<int> isOdd([](int n) { return n % 2 == 1; });
  const Delegate<int(int)> parity([](int n) { return n % 2; });
  const Delegate<int(int)> negated([](int n) { return -n; });
  // Builds a number digit by digit, so the result shows the order of the calls; a seed of 1 ends
  // up in front.
  const Delegate<int(int, int)> append([](int digits, int n) { return digits * 10 + n; });

  EXPECT_EQ(Query::Aggregate(numbers, append), 43256);
  EXPECT_EQ(Query::Aggregate(numbers, 1, append), 143256);
  EXPECT_TRUE(Query::Any(numbers) && Query::Any(numbers, isOdd) && !Query::All(numbers, isOdd));
  EXPECT_TRUE(Query::Contains(numbers, 2) && !Query::Contains(numbers, 1));
  EXPECT_EQ(Query::Count(numbers, isOdd), 2);
  EXPECT_EQ(Query::First(numbers, isOdd), 3);
  EXPECT_EQ(Query::FirstOrDefault(numbers, isOdd), 3);
  EXPECT_EQ(Query::Last(numbers, isOdd), 5);
  EXPECT_EQ(Query::Min(numbers, negated), -6);
  EXPECT_EQ(Query::Sum(numbers, negated), -20);
  // The sort is stable: 4, 2, 6 share key 0 and keep their order, as do 3 and 5.
  EXPECT_THAT(Query::OrderBy(numbers, parity), ElementsAre(4, 2, 6, 3, 5));
  // The second argument is the index, and only 2 stands at its own index.
  EXPECT_THAT(Query::Where(numbers, Delegate<bool(int, int)>(std::equal_to())), ElementsAre(2));
  EXPECT_THAT(Query::TakeWhile(numbers, {[](int n) { return n > 2; }}), ElementsAre(4, 3));
  EXPECT_THAT(Query::ToDictionary(Query::Take(numbers, 2), parity), UnorderedElementsAre(Pair(0, 4), Pair(1, 3)));
  // Range takes a start and a count, giving 1 to 4 here; dropping the 1 and reversing leaves 4, 3,
  // 2.
  EXPECT_EQ(Query::Join(", ", Query::Reverse(Query::Skip(Query::Range(1, 4), 1))), "4, 3, 2");
  // Null objects join as empty texts, so three of them leave two separators.
  EXPECT_EQ(Query::Join(',', std::vector<Object>(3)), ",,");
  EXPECT_EQ(Query::Take(numbers, 9), Query::Skip(numbers, -1));

  const std::vector<int> none;
  EXPECT_EQ(Query::FirstOrDefault(none), 0);
  EXPECT_THROW(Query::Aggregate(none, append), InvalidOperationError);
  EXPECT_THROW(Query::First(none), InvalidOperationError);
  EXPECT_THROW(Query::Last(none), InvalidOperationError);
  EXPECT_THROW(Query::Min(none), InvalidOperationError);
  // 4 and 2 both have parity 0, and a duplicate key is refused rather than overwritten.
  EXPECT_THROW(Query::ToDictionary(numbers, parity), ArgumentError);
  EXPECT_THROW(Query::Sum({INT_MAX, 1}), OverflowError);
  EXPECT_THROW(Query::All(numbers, {}), NullReferenceError);
}

TEST(Query, FirstAsksNoFurtherThanTheFirstMatch) {
  std::vector<int> asked;
  // Records the number before judging it, so asked lists the elements actually examined. 3 and 6
  // must be missing from it, as they follow a match.
  const Predicate<int> isEven([&](int n) { return asked.emplace_back(n) % 2 == 0; });
  EXPECT_EQ(Query::First({1, 2, 3}, isEven), 2);
  EXPECT_EQ(Query::FirstOrDefault({4, 6}, isEven), 4);
  EXPECT_EQ(Query::FirstOrDefault({5}, isEven), 0);
  EXPECT_THROW(Query::First({7}, isEven), InvalidOperationError);
  EXPECT_THAT(asked, ElementsAre(1, 2, 4, 5, 7));
}

}  // namespace
}  // namespace Platform
