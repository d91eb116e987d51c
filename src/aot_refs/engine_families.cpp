#include <vector>

#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/asset_object.h"
#include "platform/engine/scene_object.h"
#include "platform/java/java.h"

namespace AotRefs {

using namespace Platform;

namespace {

void LookUp(const ComponentFinder& finder) {
  finder.GetComponent<void>();
  finder.GetComponentInParent<void>();
  finder.GetComponentInChildren<void>();
  finder.GetComponentsInChildren<void>();
  finder.GetComponentsInChildren<void>(true);
}

}  // namespace

// The one reference type that crosses to Java is its own proxy.
void RefTypes::RefJavaObject() {
  using Values = Types<uint8_t, int32_t, JavaObject>;
  const JavaObject object = JavaClass("").New();
  const JavaClass type = object.Class();
  const std::vector<JavaObject> noObjects;

  Types<int32_t, JavaObject>::ForEach([&]<class T> { object.Call<T>("", {}); });
  object.Call<JavaObject>("", noObjects);
  Values::ForEach([&]<class T> { type.CallStatic<T>(""); });
  type.CallStatic<JavaObject>("", noObjects);
  Values::ForEach([&]<class T> { object.Get<T>(""); });
  Values::ForEach([&]<class T> { type.GetStatic<T>(""); });
  Values::ForEach([&]<class T> { type.SetStatic("", T()); });
}

void RefTypes::Start() {
  constexpr Quaternion Zero{.w = 0};
  SceneObject::Copy(nullptr);
  SceneObject::Copy(nullptr, nullptr);
  SceneObject::Copy(nullptr, nullptr, false);
  SceneObject::Copy(nullptr, Vector3(), Zero);
  SceneObject::Copy(nullptr, Vector3(), Zero, nullptr);
  LookUp(*this);
  owner().AddComponent<Component>();
  LookUp(owner());
  AssetObject::Create<AssetObject>();
}

}  // namespace AotRefs
