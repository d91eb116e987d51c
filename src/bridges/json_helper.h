#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/engine/record_serializer.h"

namespace Game::Utils {

/// Lists in the form that the push bridge speaks: {"Items":[...]}.
class JsonHelper {
 public:
  /// A null array is written as an empty one.
  template <class T>
  static std::string ToJson(std::optional<std::span<const T>> array, bool prettyPrint = false) {
    Wrapper<T> wrapper;
    if (array) wrapper.Items.emplace(array->begin(), array->end());
    return Platform::RecordSerializer::ToJson(wrapper, prettyPrint);
  }

  /// A null list is a NullReferenceError.
  template <class T>
  static std::string ToJson(const std::optional<std::vector<T>>& list) {
    return ToJson<T>(std::span<const T>(Platform::Dereference(list, "the list")));
  }

  /// Null when the object has no such array. Throws FormatError for a text that is no JSON object.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    return Platform::RecordSerializer::FromJson<Wrapper<T>>(json).Items;
  }

 private:
  template <class T>
  struct Wrapper {
    Platform::RecordSerializer::Array<T> Items;

    static void VisitFields(auto& record, auto visit) { visit("Items", record.Items); }
  };
};

}  // namespace Game::Utils
