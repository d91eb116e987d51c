#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/export.h"

namespace Game::Network {

/// Receives one outgoing packet, which is good only during the call, with the handle of the object that sends it and
/// the value given when that object was created.
using KcpOutput = std::int32_t (*)(const std::uint8_t* buf, std::int32_t len, void* kcp, void* user);

/// The binding to the native library "kcp". The library owns its objects; the binding keeps nothing, copies nothing and
/// takes no lock. A call whose entry point cannot be found throws NativeCallError.
class BRENMOOR_API Kcp {
 public:
  /// A null array reaches the library as a null pointer.
  using Bytes = std::optional<std::span<const std::uint8_t>>;
  using Buffer = std::optional<std::span<std::uint8_t>>;

  // The library's own entry points, with no check at all.
  static void* ikcp_create(std::uint32_t conv, void* user);
  static void ikcp_release(void* kcp);
  static void ikcp_setoutput(void* kcp, KcpOutput output);
  static std::int32_t ikcp_input(void* kcp, const std::uint8_t* data, std::int64_t size);
  static std::int32_t ikcp_send(void* kcp, const std::uint8_t* buffer, std::int32_t len);
  static std::int32_t ikcp_recv(void* kcp, std::uint8_t* buffer, std::int32_t len);
  static void ikcp_update(void* kcp, std::uint32_t current);
  static std::uint32_t ikcp_check(void* kcp, std::uint32_t current);
  static void ikcp_flush(void* kcp);
  static std::int32_t ikcp_peeksize(void* kcp);
  static std::int32_t ikcp_setmtu(void* kcp, std::int32_t mtu);
  static std::int32_t ikcp_wndsize(void* kcp, std::int32_t sndwnd, std::int32_t rcvwnd);
  static std::int32_t ikcp_waitsnd(void* kcp);
  static std::int32_t ikcp_nodelay(void* kcp, std::int32_t nodelay, std::int32_t interval, std::int32_t resend,
                                   std::int32_t nc);
  static std::uint32_t ikcp_getconv(const void* ptr);
  static void ikcp_setminrto(void* ptr, std::int32_t minrto);

  // The same, checked before the library is called: a null handle is an InvalidOperationError, and a range that leaves
  // its array an ArgumentError. Results are the library's, negative ones included.
  static void* KcpCreate(std::uint32_t conv, void* user);
  static void KcpRelease(void* kcp);
  static void KcpSetoutput(void* kcp, KcpOutput output);
  static std::int32_t KcpInput(void* kcp, Bytes data, std::int32_t offset, std::int32_t size);
  static std::int32_t KcpSend(void* kcp, Bytes buffer, std::int32_t len);
  static std::int32_t KcpRecv(void* kcp, Buffer buffer, std::int32_t len);
  static void KcpUpdate(void* kcp, std::uint32_t current);
  static std::uint32_t KcpCheck(void* kcp, std::uint32_t current);
  static void KcpFlush(void* kcp);
  static std::int32_t KcpPeeksize(void* kcp);
  static std::int32_t KcpSetmtu(void* kcp, std::int32_t mtu);
  static std::int32_t KcpWndsize(void* kcp, std::int32_t sndwnd, std::int32_t rcvwnd);
  static std::int32_t KcpWaitsnd(void* kcp);
  static std::int32_t KcpNodelay(void* kcp, std::int32_t nodelay, std::int32_t interval, std::int32_t resend,
                                 std::int32_t nc);
  static std::uint32_t KcpGetconv(const void* ptr);
  static void KcpSetminrto(void* kcp, std::int32_t minrto);
};

}  // namespace Game::Network
