#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/services.h"

namespace QuorSDK {

/// The incoming side of a module: a component that hands each message to the handler of that name. The order in which a
/// handler reads its reply and looks for its callback decides which malformed replies fail.
class ReplyReceiver : public Platform::Component {
 public:
  bool Receive(std::string_view handlerName, const Platform::Text& message) final {
    const auto handler = std::ranges::find(_handlers, handlerName, &Handler::name);
    if (handler == _handlers.end()) return false;
    handler->run(message);
    return true;
  }

 protected:
  struct Handler {
    std::string_view name;
    void (*run)(const Platform::Text& infoJson);
  };

  explicit ReplyReceiver(std::initializer_list<Handler> handlers) : _handlers(handlers) {}

 private:
  std::vector<Handler> _handlers;
};

/// Puts a receiver in the scene for the rest of the run, under the name to which the SDK addresses its replies.
template <std::derived_from<ReplyReceiver> Receiver>
void AddReceiver(const char* objectName) {
  const auto object = Platform::GetEngine().CreateObject(objectName);
  object->KeepAcrossSceneChanges();
  object->AddComponent<Receiver>();
}

}  // namespace QuorSDK
