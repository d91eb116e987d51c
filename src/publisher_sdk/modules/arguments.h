#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "platform/base/text.h"

/// What the logic module hands to the SDK's modules.
namespace QuorSDK {

/// What a reply calls, on the main thread; it may be empty. It keeps its state from reply to reply, and may replace or
/// clear its own callback while it runs.
template <class... Arguments>
using Action = std::function<void(Arguments...)>;

/// A list for the length of one call: elements in braces, a container that it borrows, or std::nullopt for no list.
template <class Element>
class ListArgument : public std::optional<std::span<const Element>> {
 public:
  ListArgument(std::nullopt_t) {}
  ListArgument(std::initializer_list<Element> elements) { this->emplace(elements.begin(), elements.size()); }
  ListArgument(const std::convertible_to<std::span<const Element>> auto& elements) { this->emplace(elements); }
};

using TextList = ListArgument<Platform::Text>;

/// Keys with their values. They go out in this order.
using TextPair = std::pair<Platform::Text, Platform::Text>;
using TextPairList = ListArgument<TextPair>;

}  // namespace QuorSDK
