#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Platform {

/// Writes and reads plain records whose fields are arrays. A record names its fields in
/// `static void VisitFields(auto& record, auto visit)`, by calling `visit(name, record.field)` for each.
class RecordSerializer {
 public:
  template <class Element>
  using Array = std::optional<std::vector<Element>>;

  /// A null array is written as an empty one.
  template <class Record>
  static std::string ToJson(const Record& record, bool prettyPrint) {
    OrderedJson object = OrderedJson::object();
    Record::VisitFields(record, [&](const char* name, const auto& field) {
      OrderedJson& array = object[name] = OrderedJson::array();
      if (!field) return;
      for (const auto& element : *field) array.push_back(Write(element));
    });
    return object.dump(prettyPrint ? 4 : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  }

  /// A field for which the text has no array stays null. Throws FormatError unless the text is a JSON object whose
  /// arrays hold the right elements.
  template <class Record>
  static Record FromJson(std::string_view json) {
    const Json object = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw FormatError("the text is not a valid JSON object");

    Record record;
    Record::VisitFields(record, [&](const char* name, auto& field) {
      const auto array = object.find(name);
      if (array == object.end() || !array->is_array()) return;
      field.emplace();
      try {
        for (const Json& element : *array) Read(element, field->emplace_back());
      } catch (const Json::type_error& error) {
        throw FormatError(std::string(name) + " holds an element of another type: " + error.what());
      }
    });
    return record;
  }

 private:
  using Json = nlohmann::json;
  /// For writing only: as it grows it copies its members, by a recursion as deep as a text cares to nest them.
  using OrderedJson = nlohmann::ordered_json;

  static OrderedJson Write(const auto& element) { return element; }
  static OrderedJson Write(const Text& text) { return text ? OrderedJson(*text) : OrderedJson(); }

  static void Read(const Json& json, auto& element) { json.get_to(element); }
  static void Read(const Json& json, Text& text) {
    if (!json.is_null()) text = json.get<std::string>();
  }
};

}  // namespace Platform
