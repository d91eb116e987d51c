/*
 * Forwards calls to the native library in two layers. The ikcp_ functions look up the entry point
 * that bears their own name and pass their arguments on unchanged. The Kcp functions first test a
 * given handle for null, turn an array with its offset and length into a pointer, and then call
 * the matching ikcp_ function.
 */
#include "network/kcp/kcp.h"

#include <cstdlib>
#include <string>

#include "platform/base/errors.h"
#include "platform/native/native_function.h"

namespace Game::Network {
namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint8_t;

constexpr const char* KcpDLL = "kcp";

// `Declaration` is the calling wrapper, given at compile time, and `name` is the symbol to look
// up.
template <auto Declaration>
auto Entry(const char* name) {
  return Platform::NativeFunction<Declaration>(KcpDLL, name);
}

// Returns the handle so that the check fits inside a call's argument. `Pointee` may be const, as
// KcpGetconv needs.
template <class Pointee>
Pointee* Checked(Pointee* handle) {
  if (handle == nullptr) throw Platform::InvalidOperationError("kcp error, kcp point is zero");
  return handle;
}

/// Where `length` bytes at `offset` begin. A negative length reaches nothing, and is left to the library to refuse.
template <class Byte>
Byte* Locate(const std::optional<std::span<Byte>>& array, int64_t offset, int64_t length) {
  if (!array) return nullptr;
  const int64_t size = std::ssize(*array);
  // The length is compared with what is left after the offset, so no sum can overflow. In an array
  // of 10 bytes, offset 4 allows 6 bytes, and offset 10 allows none.
  if (offset < 0 || offset > size || length > size - offset) {
    throw Platform::ArgumentError("kcp error, " + std::to_string(length) + " bytes at offset " +
                                  std::to_string(offset) + " do not lie in an array of " + std::to_string(size));
  }
  return array->data() + offset;
}

}  // namespace

// In these wrappers __func__ is the symbol's name, so renaming one changes what is looked up in
// the library.
void* Kcp::ikcp_create(uint32_t conv, void* user) { return Entry<ikcp_create>(__func__)(conv, user); }
void Kcp::ikcp_release(void* kcp) { Entry<ikcp_release>(__func__)(kcp); }
void Kcp::ikcp_setoutput(void* kcp, KcpOutput output) { Entry<ikcp_setoutput>(__func__)(kcp, output); }
int32_t Kcp::ikcp_input(void* kcp, const uint8_t* data, int64_t size) {
  return Entry<ikcp_input>(__func__)(kcp, data, size);
}
int32_t Kcp::ikcp_send(void* kcp, const uint8_t* buffer, int32_t len) {
  return Entry<ikcp_send>(__func__)(kcp, buffer, len);
}
int32_t Kcp::ikcp_recv(void* kcp, uint8_t* buffer, int32_t len) { return Entry<ikcp_recv>(__func__)(kcp, buffer, len); }
void Kcp::ikcp_update(void* kcp, uint32_t current) { Entry<ikcp_update>(__func__)(kcp, current); }
uint32_t Kcp::ikcp_check(void* kcp, uint32_t current) { return Entry<ikcp_check>(__func__)(kcp, current); }
void Kcp::ikcp_flush(void* kcp) { Entry<ikcp_flush>(__func__)(kcp); }
int32_t Kcp::ikcp_peeksize(void* kcp) { return Entry<ikcp_peeksize>(__func__)(kcp); }
int32_t Kcp::ikcp_setmtu(void* kcp, int32_t mtu) { return Entry<ikcp_setmtu>(__func__)(kcp, mtu); }
int32_t Kcp::ikcp_wndsize(void* kcp, int32_t sndwnd, int32_t rcvwnd) {
  return Entry<ikcp_wndsize>(__func__)(kcp, sndwnd, rcvwnd);
}
int32_t Kcp::ikcp_waitsnd(void* kcp) { return Entry<ikcp_waitsnd>(__func__)(kcp); }
int32_t Kcp::ikcp_nodelay(void* kcp, int32_t nodelay, int32_t interval, int32_t resend, int32_t nc) {
  return Entry<ikcp_nodelay>(__func__)(kcp, nodelay, interval, resend, nc);
}
uint32_t Kcp::ikcp_getconv(const void* ptr) { return Entry<ikcp_getconv>(__func__)(ptr); }
void Kcp::ikcp_setminrto(void* ptr, int32_t minrto) { Entry<ikcp_setminrto>(__func__)(ptr, minrto); }

// There is no handle to check yet. A null result is returned as it is, and the next checked call
// reports it.
void* Kcp::KcpCreate(uint32_t conv, void* user) { return ikcp_create(conv, user); }
void Kcp::KcpRelease(void* kcp) { ikcp_release(Checked(kcp)); }
void Kcp::KcpSetoutput(void* kcp, KcpOutput output) { ikcp_setoutput(Checked(kcp), output); }

int32_t Kcp::KcpInput(void* kcp, Bytes data, int32_t offset, int32_t size) {
  // A statement of its own, so that a null handle is reported before a bad range: the order in
  // which arguments are evaluated is not fixed.
  Checked(kcp);
  return ikcp_input(kcp, Locate(data, offset, size), size);
}

int32_t Kcp::KcpSend(void* kcp, Bytes buffer, int32_t len) {
  Checked(kcp);
  return ikcp_send(kcp, Locate(buffer, 0, len), len);
}

// `len` is widened before std::abs because -2^31 has no positive counterpart in 32 bits. A `len`
// of -100 needs room for 100 bytes, just as 100 does.
int32_t Kcp::KcpRecv(void* kcp, Buffer buffer, int32_t len) {
  Checked(kcp);
  // Here a negative length asks for a peek, which writes as many bytes.
  return ikcp_recv(kcp, Locate(buffer, 0, std::abs(int64_t{len})), len);
}

void Kcp::KcpUpdate(void* kcp, uint32_t current) { ikcp_update(Checked(kcp), current); }
uint32_t Kcp::KcpCheck(void* kcp, uint32_t current) { return ikcp_check(Checked(kcp), current); }
void Kcp::KcpFlush(void* kcp) { ikcp_flush(Checked(kcp)); }
int32_t Kcp::KcpPeeksize(void* kcp) { return ikcp_peeksize(Checked(kcp)); }
int32_t Kcp::KcpSetmtu(void* kcp, int32_t mtu) { return ikcp_setmtu(Checked(kcp), mtu); }
int32_t Kcp::KcpWndsize(void* kcp, int32_t sndwnd, int32_t rcvwnd) {
  return ikcp_wndsize(Checked(kcp), sndwnd, rcvwnd);
}
int32_t Kcp::KcpWaitsnd(void* kcp) { return ikcp_waitsnd(Checked(kcp)); }
int32_t Kcp::KcpNodelay(void* kcp, int32_t nodelay, int32_t interval, int32_t resend, int32_t nc) {
  return ikcp_nodelay(Checked(kcp), nodelay, interval, resend, nc);
}
// In KCP this pointer is the start of a packet, not a handle, and four readable bytes are needed
// there.
uint32_t Kcp::KcpGetconv(const void* ptr) { return ikcp_getconv(Checked(ptr)); }
void Kcp::KcpSetminrto(void* kcp, int32_t minrto) { ikcp_setminrto(Checked(kcp), minrto); }

}  // namespace Game::Network
