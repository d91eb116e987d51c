#include "host/desktop_engine.h"

#include <algorithm>
#include <iostream>

#include "platform/base/errors.h"
#include "platform/engine/file_system.h"

namespace Host {

using Platform::Component;

bool DesktopEngine::RunFrame() {
  ++_frameCount;
  bool succeeded = true;
  const auto contain = [&](const auto& call) {
    try {
      call();
    } catch (...) {
      LogException(std::current_exception());
      succeeded = false;
    }
  };

  for (const Message& message : TakeMessages()) contain([&] { Deliver(message); });

  // Gathered before any hook runs, because a hook may add objects and components. Those wait for the next frame.
  std::vector<Component*> starting;
  std::vector<Component*> updating;
  for (auto& [object, startedComponents] : _scene) {
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i >= startedComponents) starting.push_back(components[i].get());
      updating.push_back(components[i].get());
    }
    startedComponents = components.size();
  }
  for (Component* component : starting) contain([&] { component->Start(); });
  for (Component* component : updating) contain([&] { component->Update(); });
  return succeeded;
}

void DesktopEngine::ChangeScene() {
  std::erase_if(_scene, [](const Resident& resident) { return !resident.object->SurvivesSceneChanges(); });
}

std::string DesktopEngine::DataPath() const {
  return _settings.data.has_filename() ? _settings.data : _settings.data.parent_path();
}

Platform::Text DesktopEngine::LoadTextResource(std::string_view name) {
  Platform::FileSystem files;
  const std::string path = _settings.assets / "Resources" / (std::string(name) + ".txt");
  if (!files.Exists(path)) return std::nullopt;
  return files.ReadAllText(path);
}

std::shared_ptr<Platform::SceneObject> DesktopEngine::CreateObject(std::string name) {
  _scene.push_back({std::make_shared<Platform::SceneObject>(std::move(name))});
  return _scene.back().object;
}

void DesktopEngine::PostMessage(std::string objectName, std::string handlerName, Platform::Text message) {
  const std::scoped_lock lock(_messagesMutex);
  _messages.push_back({std::move(objectName), std::move(handlerName), std::move(message)});
}

void DesktopEngine::Log(std::string_view message) {
  const std::scoped_lock lock(_logMutex);
  std::cout << message << '\n' << std::flush;
}

void DesktopEngine::LogException(const std::exception_ptr& error) {
  const std::scoped_lock lock(_logMutex);
  std::cerr << "error: " + Platform::Describe(error) + '\n';
}

std::vector<DesktopEngine::Message> DesktopEngine::TakeMessages() {
  const std::scoped_lock lock(_messagesMutex);
  return std::exchange(_messages, {});
}

void DesktopEngine::Deliver(const Message& message) {
  const auto addressee =
      std::ranges::find(_scene, message.objectName, [](const Resident& resident) { return resident.object->name(); });
  bool isHandled = false;
  if (addressee != _scene.end()) {
    // Copied first: a handler may add components.
    const auto components = addressee->object->components();
    for (const auto& component : components) isHandled |= component->Receive(message.handlerName, message.text);
  }
  // The text stays out of the error: it may hold a token.
  if (!isHandled) {
    throw Platform::InvalidOperationError("nothing handles the message " + message.handlerName + " to the object " +
                                          message.objectName);
  }
}

}  // namespace Host
