/*
 * Sends the consent requests and sets up the way back for the answer. The lists are first turned
 * into JSON arrays, a null list into an empty one. The reply reaches the receiver, which calls the
 * callback kept on the single instance.
 */
#include "publisher_sdk/modules/privacy/quor_privacy.h"

#include "publisher_sdk/modules/privacy/quor_privacy_bridge_callback.h"
#include "publisher_sdk/modules/sdk_module.h"

namespace QuorPrivacy {
namespace {

using QuorSDK::PlainList;
using QuorSDK::QuorSDKJsonData;

QuorSDKJsonData ToTitleArray(const TextList& titles) {
  return QuorSDKJsonData(titles ? PlainList(titles->begin(), titles->end()) : PlainList());
}

QuorSDKJsonData ToPermissionArray(const TextPairList& permissions) {
  // Built from an empty list, so it is an array even if nothing is added.
  QuorSDKJsonData array(PlainList{});
  if (!permissions) return array;
  for (const auto& [type, desc] : *permissions) {
    array.Add(QuorSDK::MakeObject({{"type", type.value_or("")}, {"desc", desc.value_or("")}}));
  }
  return array;
}

class QuorPrivacy final : public IQuorPrivacy, private QuorSDK::SdkModule {
 public:
  QuorPrivacy() : SdkModule({"QuorPrivacy", "QuorPrivacy_Bridge_Version", "privacy"}) {}

  void Start(TextList protocolTitles, TextPairList permissionInfos, const Text& appId, const Text& appKey) override {
    SendInit("start", {{"protocolTitles", ToTitleArray(protocolTitles)},
                       {"permissionInfos", ToPermissionArray(permissionInfos)},
                       {"appid", appId},
                       {"appKey", appKey}});
    RegisterVersion();
  }

  void CheckAuth() override { Send("checkAuth"); }
};

}  // namespace

IQuorPrivacy::~IQuorPrivacy() = default;

IQuorPrivacy& QuorPrivacyBridge::Instance() {
  static IQuorPrivacy* instance = nullptr;
  if (instance == nullptr) {
    instance = new QuorPrivacy;
    // Comes after the instance is set, since the receiver's handler calls Instance() again and
    // must find this module and not make a second one.
    QuorSDK::AddReceiver<QuorPrivacyBridgeCallback>("QuorPrivacyBridgeCallback");
  }
  return *instance;
}

}  // namespace QuorPrivacy
