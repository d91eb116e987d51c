// A "kcp" library that writes down each call, with every argument as a number, and answers -7.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint8_t;

using Output = int32_t (*)(const uint8_t*, int32_t, void*, void*);

// Entry points append here with no lock and no separator after a record, so two calls made at once
// would race. The text grows until TakeCalls empties it.
std::string calls;

template <class Argument>
std::string Number(Argument argument) {
  // std::to_string has no overload for pointers, so object and function pointers alike go through
  // an integer as wide as an address.
  if constexpr (std::is_pointer_v<Argument>) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(argument));
  } else {
    return std::to_string(argument);
  }
}

// The fold puts a space before an argument and nothing after the last: ikcp_update with handle 16
// and time 5 adds "ikcp_update 16 5". Callers pass their own __func__, so the exported name is
// what gets written.
int32_t Record(const char* name, auto... arguments) {
  calls += (name + ... + (' ' + Number(arguments)));
  return -7;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

// Leaves the log empty, so the next take holds only later calls.
void TakeCalls(std::string& taken) { taken = std::exchange(calls, {}); }

// The handle is the caller's own user pointer instead of -7, so a test chooses the number that
// later records show for kcp.
void* ikcp_create(uint32_t conv, void* user) {
  Record(__func__, conv, user);
  return user;
}
void ikcp_release(void* kcp) { Record(__func__, kcp); }
void ikcp_setoutput(void* kcp, Output output) { Record(__func__, kcp, output); }
int32_t ikcp_input(void* kcp, const uint8_t* data, int64_t size) { return Record(__func__, kcp, data, size); }
int32_t ikcp_send(void* kcp, const uint8_t* buffer, int32_t len) { return Record(__func__, kcp, buffer, len); }
int32_t ikcp_recv(void* kcp, uint8_t* buffer, int32_t len) { return Record(__func__, kcp, buffer, len); }
void ikcp_update(void* kcp, uint32_t current) { Record(__func__, kcp, current); }
// The cast turns -7 into 4294967289.
uint32_t ikcp_check(void* kcp, uint32_t current) { return static_cast<uint32_t>(Record(__func__, kcp, current)); }
void ikcp_flush(void* kcp) { Record(__func__, kcp); }
int32_t ikcp_peeksize(void* kcp) { return Record(__func__, kcp); }
int32_t ikcp_setmtu(void* kcp, int32_t mtu) { return Record(__func__, kcp, mtu); }
int32_t ikcp_wndsize(void* kcp, int32_t send, int32_t receive) { return Record(__func__, kcp, send, receive); }
int32_t ikcp_waitsnd(void* kcp) { return Record(__func__, kcp); }
int32_t ikcp_nodelay(void* kcp, int32_t a, int32_t b, int32_t c, int32_t d) {
  return Record(__func__, kcp, a, b, c, d);
}
uint32_t ikcp_getconv(const void* ptr) { return static_cast<uint32_t>(Record(__func__, ptr)); }
#ifdef WITH_SETMINRTO
void ikcp_setminrto(void* kcp, int32_t minrto) { Record(__func__, kcp, minrto); }
#endif

}  // extern "C"
#pragma GCC visibility pop
