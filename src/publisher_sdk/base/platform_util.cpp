#include "publisher_sdk/base/platform_util.h"

#include "platform/base/errors.h"
#include "platform/engine/engine.h"
#include "platform/java/java.h"
#include "platform/services.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"

namespace QuorSDK {
namespace {

using Platform::Dereference;
using Platform::Text;

constexpr const char* platform = "Android";
constexpr const char* DefaultLanguage = "Brenmoor_C++";

const Platform::JavaClass& Bridge() {
  // Never released: by the time statics are destroyed, the JVM may be gone.
  static const auto& jc = *new Platform::JavaClass("com.lumetra.bridge.QuorSDKBridge");
  return jc;
}

std::string ToArgument(const QuorSDKJsonData* info) { return info ? info->ToJson() : ""; }

}  // namespace

std::string PlatformUtil::PLATFORM() { return platform; }

bool PlatformUtil::ShouldShowRequestPermissionRationaleForAndroid(const Text& permission) {
  return Bridge().CallStatic<bool>("shouldShowRequestPermissionRationale", {permission});
}

Text PlatformUtil::CallFunc(const char* sdkName, const char* funcName, const QuorSDKJsonData* info) {
  return CallFunc_Android(sdkName, funcName, info);
}

Text PlatformUtil::CallFunc_Android(const char* sdkName, const char* funcName, const QuorSDKJsonData* info) {
  return Bridge().CallStatic<Text>("QuorSDKBridgeCallFunc", {sdkName, funcName, ToArgument(info)});
}

void PlatformUtil::CallFunc_Init(const char* sdkName, const char* /*funcName*/, const QuorSDKJsonData* info) {
  Bridge().CallStatic("QuorSDKBridgeDoInit", {sdkName, ToArgument(info)});
}

Text PlatformUtil::CallFunc_IOS(const char* /*sdkName*/, const char* /*funcName*/, const QuorSDKJsonData* /*info*/) {
  return "";
}

void PlatformUtil::RegistModule(const char* versionPath, const char* sdkName, const char* registFunc,
                                const char* defaultModuleName) {
  const std::string resource = std::string("the text resource ") + versionPath;
  const JsonSlot parsed = QuorSDKJsonMapper::ToObject(Platform::GetEngine().LoadTextResource(versionPath));
  const QuorSDKJsonData& version = Dereference(parsed, resource.c_str());

  QuorSDKJsonData request;
  const auto copy = [&](const std::string& key, const char* fallback) {
    const std::string text =
        Dereference(version[key], ('"' + key + "\" in " + resource).c_str()).ToString().value_or("");
    request.Set(key, text.empty() ? fallback : text);
  };
  copy("module", defaultModuleName);
  copy("version", "Version Error");
  copy("language", DefaultLanguage);
  CallFunc(sdkName, registFunc, &request);
}

}  // namespace QuorSDK
