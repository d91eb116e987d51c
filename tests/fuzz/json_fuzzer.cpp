#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/base/errors.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"

namespace {

using nlohmann::ordered_json;
using QuorSDK::QuorSDKJsonMapper;

/// The text as the writer gives it back. Any other error than the reader's two is a finding.
std::optional<std::string> TryRewrite(const std::string& json) {
  try {
    const QuorSDK::JsonSlot value = QuorSDKJsonMapper::ToObject(json);
    return value ? value->ToJson() : "null";
  } catch (const Platform::OverflowError&) {
    return std::nullopt;
  } catch (const Platform::FormatError&) {
    return std::nullopt;
  }
}

/// What a strict parser reads, if the text is standard JSON within the depth limit. That parser skips a byte-order
/// mark and stops at a NUL, neither of which is standard, and it has integers beyond our widest.
std::optional<ordered_json> TryParseStrictly(const std::string& json) {
  if (json.starts_with("\uFEFF") || json.find('\0') != std::string::npos) return std::nullopt;
  bool isTooDeep = false;
  const auto watch = [&](int depth, ordered_json::parse_event_t, ordered_json& value) {
    isTooDeep |= depth >= QuorSDK::MaxJsonDepth;
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) value = value.get<double>();
    return true;
  };
  const auto document = ordered_json::parse(json, watch, /*allow_exceptions=*/false);
  if (document.is_discarded() || isTooDeep) return std::nullopt;
  return std::make_optional(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(data, data + size);
  const auto written = TryRewrite(input);

  const auto strict = TryParseStrictly(input);
  if (strict && (!written || TryParseStrictly(*written) != strict)) std::abort();

  // An infinity is the one value that is written as a word that does not read back.
  if (written && written->find("Infinity") == std::string::npos && TryRewrite(*written) != written) std::abort();
  return 0;
}
