#pragma once

#include <utility>
#include <vector>

#include "platform/base/export.h"
#include "platform/packages/delegate.h"

namespace Platform {

template <class... Arguments>
using EventCallback = Action<Arguments...>;

/// Calls its listeners in the order in which they were added.
template <class... Arguments>
class BRENMOOR_API Event {
 public:
  BRENMOOR_HELD Event() {}

  BRENMOOR_HELD void AddListener(EventCallback<Arguments...> listener) { _listeners.push_back(std::move(listener)); }

  BRENMOOR_HELD void Invoke(const Arguments&... arguments) const {
    // Copied first: a listener may add another.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) listener(arguments...);
  }

 private:
  std::vector<EventCallback<Arguments...>> _listeners;
};

}  // namespace Platform
