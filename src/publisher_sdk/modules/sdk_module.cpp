/*
 * Passes a module's calls to the platform bridge under the module's name. Members are gathered
 * into one JSON object, which lives on the stack only for the length of the call. Errors are not
 * caught here.
 */
#include "publisher_sdk/modules/sdk_module.h"

#include "publisher_sdk/base/platform_util.h"

namespace QuorSDK {

QuorSDKJsonData MakeObject(RequestMembers members) {
  QuorSDKJsonData object;
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Platform::Text SdkModule::Send(const char* funcName) const {
  // A null pointer and not an empty request, since an object without members would be written as
  // null.
  return PlatformUtil::CallFunc(SdkName(), funcName, nullptr);
}

Platform::Text SdkModule::Send(const char* funcName, RequestMembers members) const {
  const QuorSDKJsonData request = MakeObject(members);
  return PlatformUtil::CallFunc(SdkName(), funcName, &request);
}

void SdkModule::SendInit(const char* funcName) const { PlatformUtil::CallFunc_Init(SdkName(), funcName, nullptr); }

void SdkModule::SendInit(const char* funcName, RequestMembers members) const {
  const QuorSDKJsonData request = MakeObject(members);
  PlatformUtil::CallFunc_Init(SdkName(), funcName, &request);
}

void SdkModule::RegisterVersion() const {
  PlatformUtil::RegistModule(_names.versionPath, SdkName(), "registVersion", _names.defaultModuleName);
}

}  // namespace QuorSDK
