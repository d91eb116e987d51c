#pragma once

#include <initializer_list>

#include "platform/base/text.h"
#include "publisher_sdk/base/quor_sdk_json_data.h"

namespace QuorSDK {

struct RequestMember {
  const char* key;
  QuorSDKJsonData value;
};
using RequestMembers = std::initializer_list<RequestMember>;

/// An object of these members, in their order. With none it stays unset, and is written as null.
QuorSDKJsonData MakeObject(RequestMembers members);

/// The outgoing side of a module. Where a call takes no members, the SDK receives the empty text.
class SdkModule {
 protected:
  struct Names {
    const char* sdkName;
    const char* versionPath;
    const char* defaultModuleName;
  };

  explicit SdkModule(Names names) : _names(names) {}

  const char* SdkName() const { return _names.sdkName; }

  Platform::Text Send(const char* funcName) const;
  Platform::Text Send(const char* funcName, RequestMembers members) const;

  /// Through the bridge's entry for initialisation.
  void SendInit(const char* funcName) const;
  void SendInit(const char* funcName, RequestMembers members) const;

  void RegisterVersion() const;

 private:
  Names _names;
};

}  // namespace QuorSDK
