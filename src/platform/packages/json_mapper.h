#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/object.h"

namespace Platform {

class BRENMOOR_API JsonMapper {
 public:
  /// Whatever nlohmann::json can convert to. An Object refers to the nlohmann::json itself, and is null for the JSON
  /// null. Throws FormatError when the text is not JSON, or not a T.
  template <class T>
  BRENMOOR_HELD static T ToObject(std::string_view text) {
    try {
      const auto value = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
      if constexpr (std::is_same_v<T, Object>) {
        return value->is_null() ? nullptr : value;
      } else {
        return value->template get<T>();
      }
    } catch (const nlohmann::json::exception& error) {
      throw FormatError(error.what());
    }
  }
};

}  // namespace Platform
