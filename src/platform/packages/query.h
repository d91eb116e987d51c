/*
 * Runs standard algorithms over vectors and answers new values; only ReverseInPlace changes what
 * it is given. Many overloads with a predicate or selector first build a smaller or converted
 * vector and pass it to the plain overload, which then makes the check for emptiness or range.
 * Delegates go to the algorithms through std::cref, which spares copying the function and its
 * captures. A null delegate fails only when it is called, so an empty source does not reveal it.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/collections.h"
#include "platform/packages/delegate.h"
#include "platform/packages/object.h"

namespace Platform {

/// Operators over sequences. Each does its work at once. One that must answer an element and has none throws
/// InvalidOperationError, and a number that leaves 32 bits is an OverflowError. Objects are ordered by address.
class BRENMOOR_API Query {
 public:
  static std::vector<std::int32_t> Range(std::int32_t start, std::int32_t count);

  template <class T>
  BRENMOOR_HELD static T Aggregate(const std::vector<T>& source, const Delegate<T(T, T)>& accumulate) {
    RequireElements(source.size());
    // The first element is the seed, so a single element is answered without a call. Subtracting
    // over 1, 2, 3 gives (1 - 2) - 3 = -4.
    return std::accumulate(source.begin() + 1, source.end(), source.front(), std::cref(accumulate));
  }

  template <class T, class Result>
  BRENMOOR_HELD static Result Aggregate(const std::vector<T>& source, Result seed,
                                        const Delegate<Result(Result, T)>& accumulate) {
    // An empty source answers the seed, so no check is needed here.
    return std::accumulate(source.begin(), source.end(), std::move(seed), std::cref(accumulate));
  }

  template <class T>
  BRENMOOR_HELD static bool All(const std::vector<T>& source, const Predicate<T>& matches) {
    // True for an empty source. Stops at the first element that does not match.
    return std::all_of(source.begin(), source.end(), std::cref(matches));
  }

  template <class T>
  BRENMOOR_HELD static bool Any(const std::vector<T>& source) {
    return !source.empty();
  }

  template <class T>
  BRENMOOR_HELD static bool Any(const std::vector<T>& source, const Predicate<T>& matches) {
    return std::any_of(source.begin(), source.end(), std::cref(matches));
  }

  template <class T>
  BRENMOOR_HELD static bool Contains(const std::vector<T>& source, const T& value) {
    return std::find(source.begin(), source.end(), value) != source.end();
  }

  template <class T>
  BRENMOOR_HELD static std::int32_t Count(const std::vector<T>& source) {
    // The size is taken as a signed 64-bit number, so one too large for the answer throws rather
    // than wraps.
    return Narrow(std::ssize(source));
  }

  template <class T>
  BRENMOOR_HELD static std::int32_t Count(const std::vector<T>& source, const Predicate<T>& matches) {
    // Copies the matching elements just to count them, which matters for large elements.
    return Count(Where(source, matches));
  }

  template <class T>
  BRENMOOR_HELD static T First(const std::vector<T>& source) {
    RequireElements(source.size());
    return source.front();
  }

  template <class T>
  BRENMOOR_HELD static T First(const std::vector<T>& source, const Predicate<T>& matches) {
    // FirstMatch leaves nothing when no element matches, and First turns that into its error.
    return First(FirstMatch(source, matches));
  }

  template <class T>
  BRENMOOR_HELD static T FirstOrDefault(const std::vector<T>& source) {
    // T() is zero for a number and null for an object, so the answer alone does not tell an empty
    // source from one that begins with such a value.
    return source.empty() ? T() : source.front();
  }

  template <class T>
  BRENMOOR_HELD static T FirstOrDefault(const std::vector<T>& source, const Predicate<T>& matches) {
    return FirstOrDefault(FirstMatch(source, matches));
  }

  template <class T>
  BRENMOOR_HELD static T Last(const std::vector<T>& source) {
    RequireElements(source.size());
    return source.back();
  }

  template <class T>
  BRENMOOR_HELD static T Last(const std::vector<T>& source, const Predicate<T>& matches) {
    // Asks the predicate about every element, unlike First, which stops at its match.
    return Last(Where(source, matches));
  }

  template <class T>
  BRENMOOR_HELD static T Min(const std::vector<T>& source) {
    RequireElements(source.size());
    return *std::min_element(source.begin(), source.end());
  }

  template <class T>
  BRENMOOR_HELD static std::int32_t Min(const std::vector<T>& source, const Delegate<std::int32_t(T)>& select) {
    // Answers the smallest selected number, not the element it came from.
    return Min(Select(source, select));
  }

  static std::int32_t Sum(const std::vector<std::int32_t>& source);

  template <class T>
  BRENMOOR_HELD static std::int32_t Sum(const std::vector<T>& source, const Delegate<std::int32_t(T)>& select) {
    return Sum(Select(source, select));
  }

  /// Ascending. Elements with equal keys keep their order.
  template <class T, class Key>
  BRENMOOR_HELD static std::vector<T> OrderBy(const std::vector<T>& source, const Delegate<Key(T)>& key) {
    // A multimap inserts an equal key after those already there, which keeps the order: keys 2, 1,
    // 2 give the elements at positions 1, 0, 2. It holds pointers into the source, so each element
    // is copied only once, and the key delegate must not change the source.
    std::multimap<Key, const T*> byKey;
    for (const T& element : source) byKey.emplace(key(element), &element);
    std::vector<T> result;
    result.reserve(source.size());
    for (const auto& entry : byKey) result.push_back(*entry.second);
    return result;
  }

  template <class T>
  BRENMOOR_HELD static std::vector<T> Reverse(const std::vector<T>& source) {
    return {source.rbegin(), source.rend()};
  }

  template <class T>
  BRENMOOR_HELD static void ReverseInPlace(std::vector<T>& array) {
    std::reverse(array.begin(), array.end());
  }

  template <class T, class Result>
  BRENMOOR_HELD static std::vector<Result> Select(const std::vector<T>& source, const Delegate<Result(T)>& select) {
    std::vector<Result> result;
    std::transform(source.begin(), source.end(), std::back_inserter(result), std::cref(select));
    return result;
  }

  template <class T>
  BRENMOOR_HELD static std::vector<T> Where(const std::vector<T>& source, const Predicate<T>& matches) {
    std::vector<T> result;
    std::copy_if(source.begin(), source.end(), std::back_inserter(result), std::cref(matches));
    return result;
  }

  /// The predicate is also given the element's position.
  template <class T>
  BRENMOOR_HELD static std::vector<T> Where(const std::vector<T>& source,
                                            const Delegate<bool(T, std::int32_t)>& matches) {
    // Captured by reference below, which works because Where has finished with the predicate
    // before this function returns. It counts in 64 bits so that Narrow can catch a position that
    // no longer fits.
    std::int64_t position = 0;
    return Where(source, Predicate<T>([&](const T& element) { return matches(element, Narrow(position++)); }));
  }

  template <class T>
  BRENMOOR_HELD static std::vector<T> Take(const std::vector<T>& source, std::int32_t count) {
    // Without the clamp the iterator could leave the vector. From three elements, a count of -1
    // takes none and 5 takes all.
    return {source.begin(), source.begin() + std::clamp(count, 0, Count(source))};
  }

  template <class T>
  BRENMOOR_HELD static std::vector<T> TakeWhile(const std::vector<T>& source, const Predicate<T>& matches) {
    // Ends at the first failure, even if later elements match: 1, 2, 5, 1 with "below 3" gives 1,
    // 2.
    return {source.begin(), std::find_if_not(source.begin(), source.end(), std::cref(matches))};
  }

  template <class T>
  BRENMOOR_HELD static std::vector<T> Skip(const std::vector<T>& source, std::int32_t count) {
    // Clamped as in Take, so for one count the two results together make up the source.
    return {source.begin() + std::clamp(count, 0, Count(source)), source.end()};
  }

  template <class T>
  BRENMOOR_HELD static List<T> ToList(const std::vector<T>& source) {
    return List<T>(source);
  }

  /// Both throw ArgumentError when two elements have the same key.
  template <class T, class Key, class Value>
  BRENMOOR_HELD static Dictionary<Key, Value> ToDictionary(const std::vector<T>& source, const Delegate<Key(T)>& key,
                                                           const Delegate<Value(T)>& value) {
    Dictionary<Key, Value> result;
    for (const T& element : source) {
      // Both delegates run before the key is looked up, so they are called for a duplicate as
      // well, and in no fixed order.
      if (!result.emplace(key(element), value(element)).second) throw ArgumentError("two elements have the same key");
    }
    return result;
  }

  template <class T, class Key>
  BRENMOOR_HELD static Dictionary<Key, T> ToDictionary(const std::vector<T>& source, const Delegate<Key(T)>& key) {
    return ToDictionary(source, key, Delegate<T(T)>([](T element) { return element; }));
  }

  /// Joins integers, enumerations or objects. An enumeration is written as its number.
  template <class T>
  BRENMOOR_HELD static std::string Join(std::string_view separator, const std::vector<T>& source) {
    std::string text;
    for (const T& element : source) {
      // The loop refers to the vector's own elements, so only the first has the address of data().
      // That puts separators between elements and none at the ends.
      if (&element != source.data()) text += separator;
      if constexpr (std::is_enum_v<T>) {
        // An enumeration is not an integral type to the traits, so without this branch it would be
        // treated as an object.
        text += std::to_string(static_cast<std::underlying_type_t<T>>(element));
      } else if constexpr (std::is_integral_v<T>) {
        text += std::to_string(element);
      } else {
        // A null object adds no text but keeps its separator, so two separators can stand side by
        // side.
        text += Objects::ToString(element);
      }
    }
    return text;
  }

  template <class T>
  BRENMOOR_HELD static std::string Join(char separator, const std::vector<T>& source) {
    // The view points at the parameter, which lives until the inner Join has returned its text.
    return Join(std::string_view(&separator, 1), source);
  }

 private:
  /// One element or none. The predicate is asked about nothing after it.
  template <class T>
  static std::vector<T> FirstMatch(const std::vector<T>& source, const Predicate<T>& matches) {
    const auto match = std::find_if(source.begin(), source.end(), std::cref(matches));
    // The end iterator must not be advanced, so without a match both bounds are the end and the
    // vector is empty.
    return {match, match == source.end() ? match : match + 1};
  }

  static void RequireElements(std::size_t count);
  static std::int32_t Narrow(std::int64_t number);
};

}  // namespace Platform
