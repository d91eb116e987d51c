/*
 * Takes the account and payment replies as JSON text and runs the matching action on the module.
 * The constructor ties the message names to static handlers. A handler parses the text, takes
 * status and message from the top level and the details from "data", and then chooses an action by
 * comparing the status as text, with "0" for success. Replies that only say whether something
 * succeeded go through InvokeWithSuccess instead. The callback is looked up when the reply
 * arrives, so a later assignment counts.
 */
#include "publisher_sdk/modules/combine/quor_combine_bridge_callback.h"

#include "publisher_sdk/modules/combine/quor_combine.h"
#include "publisher_sdk/modules/reply.h"

namespace QuorCombine {
namespace {

using QuorSDK::Invoke;
using QuorSDK::Reply;

IQuorCombine& Module() { return QuorCombineBridge::Instance(); }

// Status and message come from `info`, the rest from the "data" member. The values follow the
// field order of LoginSuccessInfo, where `uuid` comes first; since the fields are all strings, a
// misplaced one would still compile.
LoginSuccessInfo ReadLogin(const CommonInfo& info, const Reply& data) {
// `uuid` is deprecated for those who read it, and is filled all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return {data.Read("uuid"),
          info.status,
          info.message,
          data.Read("open_id"),
          data.Read("token"),
          data.Read("user_id"),
          data.Read("union_id"),
          data.Read("channel_id"),
          data.Read("identity_birthday"),
          data.Read("identity_age"),
          data.Read("payment_code"),
          data.Read("passport_code")};
#pragma GCC diagnostic pop
}

// Assigns by field name, so the order here need not follow the record, where `desc` comes before
// `price`.
LocalProductInfos::LocalProductInfo ReadProduct(const Reply& element) {
  LocalProductInfos::LocalProductInfo product;
  product.productId = element.Read("product_id");
  product.title = element.Read("title");
  product.price = element.Read("price");
  product.formatPrice = element.Read("format_price");
  product.currencyCode = element.Read("currency_code");
  product.desc = element.Read("desc");
  return product;
}

}  // namespace

// The private handlers are reached only through this list, so a new one must be added here as well
// as declared.
QuorCombineBridgeCallback::QuorCombineBridgeCallback()
    : ReplyReceiver({
          {"QuorCombineInitCallback", QuorCombineInitCallback},
          {"QuorCombineLoginCallback", QuorCombineLoginCallback},
          {"QuorCombineLogoutCallback", QuorCombineLogoutCallback},
          {"QuorCombinePayCallback", QuorCombinePayCallback},
          {"QuorCombinePausePageCallback", QuorCombinePausePageCallback},
          {"QuorCombineExitGameCallback", QuorCombineExitGameCallback},
          {"QuorCombineRealNameCallback", QuorCombineRealNameCallback},
          {"QuorCombineQueryLocalProductsCallback", QuorCombineQueryLocalProductsCallback},
          {"QuorCombineBindCallback", QuorCombineBindCallback},
      }) {}

void QuorCombineBridgeCallback::QuorCombineInitCallback(const Text& infoJson) {
  QuorSDK::InvokeWithSuccess(Module().QuorCombineInitCallback, infoJson);
}

void QuorCombineBridgeCallback::QuorCombineLoginCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  const Reply data = reply.Take("data");
  auto& holder = Module().QuorCombineLoginCallback;
  if (info.status == "0") {
    // Read even when no holder is set; only the call depends on the holder.
    LoginSuccessInfo login = ReadLogin(info, data);
    if (holder) Invoke(holder->successCallback, std::move(login));
  } else if (holder) {
    // "10002" means that the player cancelled. Any other status that gets here, such as "10001",
    // counts as a failure. Both actions get the common info only, without the login data.
    Invoke(info.status == "10002" ? holder->cancelCallback : holder->failedCallback, info);
  }
}

void QuorCombineBridgeCallback::QuorCombineLogoutCallback(const Text& infoJson) {
  QuorSDK::InvokeWithSuccess(Module().QuorCombineLogoutCallback, infoJson);
}

void QuorCombineBridgeCallback::QuorCombinePayCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  const Reply data = reply.Take("data");
  // Built before the status is looked at, because all four outcomes receive the same record.
  const PayInfo pay{info.status, info.message, data.Read("order_id"), data.Read("game_order_id")};
  auto& holder = Module().QuorCombinePayCallback;
  if (!holder) return;
  if (info.status == "0") return Invoke(holder->successCallback, pay);
  if (info.status == "11003") return Invoke(holder->cancelCallback, pay);
  // What is left after "0" and "11003": "11005" runs the unknown action, and anything else, such
  // as "11004", the failed one.
  Invoke(info.status == "11005" ? holder->unknownCallback : holder->failedCallback, pay);
}

// The module has no callback for this message. The handler only keeps the name registered and
// ignores the reply.
void QuorCombineBridgeCallback::QuorCombinePausePageCallback(const Text& /*infoJson*/) {}

void QuorCombineBridgeCallback::QuorCombineExitGameCallback(const Text& infoJson) {
  QuorSDK::InvokeWithSuccess(Module().QuorCombineExitGameCallback, infoJson);
}

void QuorCombineBridgeCallback::QuorCombineRealNameCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  const Reply data = reply.Take("data");
  auto& holder = Module().QuorCombineRealNameCallback;
  // This reply comes unasked, so it may well arrive before the game has assigned a holder.
  if (!holder) return;
  if (info.status == "0") {
    // The braces build a RealNameSuccessInfo by position. The branch for "13001" builds an
    // UnRealNameInfo in the same way, with times in place of the identity.
    Invoke(holder->successCallback,
           {info.status, info.message, data.Read("identity_birthday"), data.Read("identity_age")});
  } else if (info.status == "13001") {
    Invoke(holder->unRealNameCallback, {info.status, info.message, data.Read("total_time"), data.Read("remain_time")});
  } else {
    // "13002" runs the cancel action, and every status not named above it the failed one.
    Invoke(info.status == "13002" ? holder->cancelRealNameCallback : holder->failedCallback, info);
  }
}

void QuorCombineBridgeCallback::QuorCombineQueryLocalProductsCallback(const Text& infoJson) {
  const Reply reply = Reply::Parse(infoJson);
  const CommonInfo info = reply.ReadCommonInfo();
  auto& holder = Module().QuorCombineQueryLocalProductsCallback;
  if (!holder) return;
  // Leaves before the product list is touched, so a failed query reports only status and message.
  if (info.status != "0") return Invoke(holder->failedCallback, info);

  // Starts without products, so a successful reply with an empty list still runs the success
  // action, with an empty vector.
  LocalProductInfos products{info.status, info.message, {}};
  for (const Reply& element : reply.Take("data").Take("local_product_infos").Elements()) {
    products.localProductInfos.push_back(ReadProduct(element));
  }
  // Moved because the record is not needed again, which spares a copy of the list.
  Invoke(holder->successCallback, std::move(products));
}

void QuorCombineBridgeCallback::QuorCombineBindCallback(const Text& infoJson) {
  QuorSDK::InvokeWithSuccess(Module().QuorCombineBindCallback, infoJson);
}

}  // namespace QuorCombine
