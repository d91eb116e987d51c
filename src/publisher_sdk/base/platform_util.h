#pragma once

#include <string>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace QuorSDK {

class QuorSDKJsonData;

/// The one place that talks to the publisher's Java bridge. Every call waits for Java, and lets its JavaError through.
class PlatformUtil {
 public:
  BRENMOOR_API static std::string PLATFORM();
  BRENMOOR_API static bool ShouldShowRequestPermissionRationaleForAndroid(const Platform::Text& permission);

  // The rest is for the SDK's modules, and is not exported. A null `info` goes out as the empty text.

  static Platform::Text CallFunc(const char* sdkName, const char* funcName, const QuorSDKJsonData* info);
  static Platform::Text CallFunc_Android(const char* sdkName, const char* funcName, const QuorSDKJsonData* info);

  /// The function's name is not passed on.
  static void CallFunc_Init(const char* sdkName, const char* funcName, const QuorSDKJsonData* info);

  /// Calls nothing on this platform, and answers the empty text.
  static Platform::Text CallFunc_IOS(const char* sdkName, const char* funcName, const QuorSDKJsonData* info);

  /// Sends the module, version and language that the text resource `versionPath` names. Throws, and sends nothing, when
  /// the resource is missing or is not a JSON object, or when one of the three is null.
  static void RegistModule(const char* versionPath, const char* sdkName, const char* registFunc,
                           const char* defaultModuleName);
};

}  // namespace QuorSDK
