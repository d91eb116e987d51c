// Stands in for the library "kcp" on the desktop. It has the same entry points and is not the KCP protocol: a packet is
// the conversation's number followed by one whole message, and nothing is acknowledged or sent again. It is as slow to
// send as the real one, though: nothing leaves on an object's first update, nor more often than once in an interval.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint8_t;

using Bytes = std::vector<uint8_t>;
using Output = int32_t (*)(const uint8_t* buf, int32_t len, void* kcp, void* user);

constexpr int32_t HeaderSize = sizeof(uint32_t);

struct Endpoint {
  uint32_t conv;
  void* user;
  Output output = nullptr;
  int32_t mtu = 1400;
  uint32_t interval = 100;
  /// Unset until the first update.
  std::optional<uint32_t> nextFlush{};
  std::deque<Bytes> outgoingPackets{};
  std::deque<Bytes> incomingMessages{};
};

Endpoint& At(void* kcp) { return *static_cast<Endpoint*>(kcp); }
int32_t SizeOf(const auto& container) { return static_cast<int32_t>(container.size()); }

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

void* ikcp_create(uint32_t conv, void* user) { return new Endpoint{conv, user}; }
void ikcp_release(void* kcp) { delete &At(kcp); }
void ikcp_setoutput(void* kcp, Output output) { At(kcp).output = output; }

uint32_t ikcp_getconv(const void* packet) {
  uint32_t conv = 0;
  std::memcpy(&conv, packet, HeaderSize);
  return conv;
}

int32_t ikcp_send(void* kcp, const uint8_t* buffer, int32_t len) {
  Endpoint& endpoint = At(kcp);
  if (len < 0 || len > endpoint.mtu - HeaderSize) return -1;
  Bytes& packet = endpoint.outgoingPackets.emplace_back(static_cast<std::size_t>(HeaderSize + len));
  std::memcpy(packet.data(), &endpoint.conv, HeaderSize);
  if (buffer != nullptr) std::copy_n(buffer, len, packet.begin() + HeaderSize);
  return 0;
}

void ikcp_flush(void* kcp) {
  Endpoint& endpoint = At(kcp);
  if (endpoint.output == nullptr || !endpoint.nextFlush) return;
  for (const Bytes& packet : std::exchange(endpoint.outgoingPackets, {})) {
    endpoint.output(packet.data(), SizeOf(packet), kcp, endpoint.user);
  }
}

int32_t ikcp_input(void* kcp, const uint8_t* data, int64_t size) {
  if (data == nullptr || size < HeaderSize || ikcp_getconv(data) != At(kcp).conv) return -1;
  At(kcp).incomingMessages.emplace_back(data + HeaderSize, data + size);
  return 0;
}

int32_t ikcp_peeksize(void* kcp) {
  const auto& messages = At(kcp).incomingMessages;
  return messages.empty() ? -1 : SizeOf(messages.front());
}

/// A negative length leaves the message in the queue.
int32_t ikcp_recv(void* kcp, uint8_t* buffer, int32_t len) {
  const int32_t size = ikcp_peeksize(kcp);
  if (size < 0 || size > std::abs(int64_t{len})) return -1;
  auto& messages = At(kcp).incomingMessages;
  if (buffer != nullptr) std::ranges::copy(messages.front(), buffer);
  if (len >= 0) messages.pop_front();
  return size;
}

int32_t ikcp_setmtu(void* kcp, int32_t mtu) {
  if (mtu <= HeaderSize) return -1;
  At(kcp).mtu = mtu;
  return 0;
}

int32_t ikcp_waitsnd(void* kcp) { return SizeOf(At(kcp).outgoingPackets); }

/// When the next update is due. The clock wraps around.
uint32_t ikcp_check(void* kcp, uint32_t current) {
  const uint32_t due = At(kcp).nextFlush.value_or(current);
  return static_cast<int32_t>(due - current) > 0 ? due : current;
}

void ikcp_update(void* kcp, uint32_t current) {
  if (ikcp_check(kcp, current) != current) return;
  ikcp_flush(kcp);
  At(kcp).nextFlush = current + At(kcp).interval;
}

int32_t ikcp_nodelay(void* kcp, int32_t /*nodelay*/, int32_t interval, int32_t /*resend*/, int32_t /*nc*/) {
  if (interval >= 0) At(kcp).interval = static_cast<uint32_t>(interval);
  return 0;
}

// With no windows and no retransmission, there is nothing else to tune.
int32_t ikcp_wndsize(void* /*kcp*/, int32_t /*sndwnd*/, int32_t /*rcvwnd*/) { return 0; }
void ikcp_setminrto(void* /*kcp*/, int32_t /*minrto*/) {}

}  // extern "C"
#pragma GCC visibility pop
