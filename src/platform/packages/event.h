#pragma once

#include <memory>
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

  BRENMOOR_HELD void AddListener(EventCallback<Arguments...> listener) {
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  BRENMOOR_HELD void Invoke(const Arguments&... arguments) const {
    // The list is copied, because a listener may add another. The listeners are not, so each keeps its state.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) (*listener)(arguments...);
  }

 private:
  using Listener = EventCallback<Arguments...>;

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Platform
