/*
 * Takes the anti-addiction replies as JSON text, reads them into records and runs the matching
 * action. The constructor ties the message names to static handlers, and a handler fetches the
 * module and looks at its callback only when the reply arrives. A callback assigned after the
 * request therefore still counts, and a reply whose holder is unset is dropped.
 */
#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction_bridge_callback.h"

#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction.h"
#include "publisher_sdk/modules/reply.h"

namespace QuorAntiAddiction {
namespace {

using QuorSDK::Invoke;
using QuorSDK::Reply;

// Makes the module if nothing has asked for it yet.
IQuorAntiAddiction& Module() { return QuorAntiAddictionBridge::Instance(); }

}  // namespace

// The handlers are private and nothing else here calls them, so one left out of this list would
// never run.
QuorAntiAddictionBridgeCallback::QuorAntiAddictionBridgeCallback()
    : ReplyReceiver({
          {"QuorANAntiAddictionCallback", QuorANAntiAddictionCallback},
          {"QuorANTimeOutCallback", QuorANTimeOutCallback},
          {"QuorANLimitPayCallback", QuorANLimitPayCallback},
          {"QuorANRealNameCallback", QuorANRealNameCallback},
      }) {}

void QuorAntiAddictionBridgeCallback::QuorANAntiAddictionCallback(const Text& infoJson) {
  QuorSDK::InvokeWithSuccess(Module().QuorANAntiAddictionCallback, infoJson);
}

void QuorAntiAddictionBridgeCallback::QuorANTimeOutCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  const Reply data = reply.Take("data");
  // Status and message come from the top level of the reply, the times from its "data" member. The
  // values go in by position, in the order of the record's fields.
  const TimeOutInfo time{info.status, info.message, data.Read("total_time"), data.Read("remain_time")};
  // A reference to the module's own holder, not a copy. The action may replace or clear that
  // holder while it runs, so nothing may use it after Invoke.
  auto& holder = Module().QuorANTimeOutCallback;
  // The question was whether the time is up, so here "0" is the bad news.
  if (holder) Invoke(info.status == "0" ? holder->timeOutCallback : holder->timeNotUpCallback, time);
}

void QuorAntiAddictionBridgeCallback::QuorANLimitPayCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  const Reply data = reply.Take("data");
  const LimitPayInfo limit{info.status,          info.message,        data.Read("player_id"), data.Read("server_id"),
                           data.Read("open_id"), data.Read("amount"), data.Read("extra")};
  auto& holder = Module().QuorANLimitPayCallback;
  // The comparison is by text: "0" runs the success action, and any other status, such as "1",
  // runs the limited one.
  if (holder) Invoke(info.status == "0" ? holder->successCallback : holder->limitedCallback, limit);
}

void QuorAntiAddictionBridgeCallback::QuorANRealNameCallback(const Text& infoJson) {
  // This reply has no further members to read, so the common info alone goes to either action.
  const CommonInfo info = Reply::Parse(infoJson).ReadCommonInfo();
  auto& holder = Module().QuorANRealNameCallback;
  if (holder) Invoke(info.status == "0" ? holder->successCallback : holder->failureCallback, info);
}

}  // namespace QuorAntiAddiction
