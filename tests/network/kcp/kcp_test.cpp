/*
 * Checks the wrappers around the native KCP library in two ways. Most tests first load a spy
 * library that records each call as text, and compare this with the entry, handle and arguments
 * expected. The last test loads no spy and sends a message from one real control block to another
 * through a byte vector. Between them they fix the order in a wrapper: the handle is checked
 * first, then the range, and only then is the library called.
 */
#include "network/kcp/kcp.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "tests/support/matchers.h"

namespace {

using Game::Network::Kcp;
using Testing::ThrowsAbout;

template <class Pointee>
std::string Address(Pointee* pointer) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(pointer));
}

// Matches the library's output callback. user is the pointer given to KcpCreate, so it must be a
// byte vector that lives as long as packets can be sent.
std::int32_t Collect(const std::uint8_t* buf, std::int32_t len, void* /*kcp*/, void* user) {
  auto& wire = *static_cast<std::vector<std::uint8_t>*>(user);
  wire.insert(wire.end(), buf, buf + len);
  return 0;
}

class KcpTest : public testing::Test {
 protected:
  // Call this before the first wrapper, so that the spy is already in the process when a library
  // entry is needed.
  void UseSpy(const std::string& name) {
    _spy = dlopen((BUILD_DIR "/tests/network/kcp/" + name + "/libkcp.so").c_str(), RTLD_NOW);
    ASSERT_NE(_spy, nullptr) << dlerror();
  }

  std::string TakeCalls() const {
    std::string calls;
    // The symbol is looked up without any type check, so the cast must match the spy's function
    // exactly. Taking the calls also clears them, which lets each case compare a single entry.
    reinterpret_cast<void (*)(std::string&)>(dlsym(_spy, "TakeCalls"))(calls);
    return calls;
  }

  void* const handle = this;
  std::array<std::uint8_t, 8> bytes{};

 private:
  void* _spy = nullptr;
};

TEST_F(KcpTest, EveryWrapperRefusesAZeroHandleAndOtherwisePassesAllThrough) {
  UseSpy("complete");
  // The spy answers -7, and read as an unsigned 32-bit number that is 4294967289, or UINT32_MAX -
  // 6.
  constexpr std::uint32_t Answer = UINT32_MAX - 6;
  const struct {
    std::function<void(void*)> call;
    std::string entry;
    // The arguments after the handle, each with a space before it. An offset shows up as a moved
    // address, as in &bytes[3], while an absent array is passed as 0 whatever the offset.
    std::string rest{};
  } cases[]{
      {Kcp::KcpRelease, "ikcp_release"},
      {[](void* k) { Kcp::KcpSetoutput(k, Collect); }, "ikcp_setoutput", ' ' + Address(Collect)},
      {[](void* k) { Kcp::KcpSetoutput(k, nullptr); }, "ikcp_setoutput", " 0"},
      {[&](void* k) { EXPECT_EQ(Kcp::KcpInput(k, bytes, 3, 5), -7); }, "ikcp_input", ' ' + Address(&bytes[3]) + " 5"},
      {[&](void* k) { Kcp::KcpInput(k, bytes, 0, -1); }, "ikcp_input", ' ' + Address(bytes.data()) + " -1"},
      {[](void* k) { Kcp::KcpInput(k, std::nullopt, 2, 3); }, "ikcp_input", " 0 3"},
      {[&](void* k) { EXPECT_EQ(Kcp::KcpSend(k, bytes, 8), -7); }, "ikcp_send", ' ' + Address(bytes.data()) + " 8"},
      {[](void* k) { Kcp::KcpSend(k, std::nullopt, 1); }, "ikcp_send", " 0 1"},
      {[&](void* k) { EXPECT_EQ(Kcp::KcpRecv(k, bytes, -8), -7); }, "ikcp_recv", ' ' + Address(bytes.data()) + " -8"},
      {[](void* k) { Kcp::KcpRecv(k, std::nullopt, 1); }, "ikcp_recv", " 0 1"},
      {[](void* k) { Kcp::KcpUpdate(k, UINT32_MAX); }, "ikcp_update", " 4294967295"},
      {[&](void* k) { EXPECT_EQ(Kcp::KcpCheck(k, 1), Answer); }, "ikcp_check", " 1"},
      {Kcp::KcpFlush, "ikcp_flush"},
      {[](void* k) { EXPECT_EQ(Kcp::KcpPeeksize(k), -7); }, "ikcp_peeksize"},
      {[](void* k) { EXPECT_EQ(Kcp::KcpSetmtu(k, 1), -7); }, "ikcp_setmtu", " 1"},
      {[](void* k) { EXPECT_EQ(Kcp::KcpWndsize(k, 1, 2), -7); }, "ikcp_wndsize", " 1 2"},
      {[](void* k) { EXPECT_EQ(Kcp::KcpWaitsnd(k), -7); }, "ikcp_waitsnd"},
      {[](void* k) { EXPECT_EQ(Kcp::KcpNodelay(k, 1, 2, 3, 4), -7); }, "ikcp_nodelay", " 1 2 3 4"},
      {[&](void* k) { EXPECT_EQ(Kcp::KcpGetconv(k), Answer); }, "ikcp_getconv"},
      {[](void* k) { Kcp::KcpSetminrto(k, 1); }, "ikcp_setminrto", " 1"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { test.call(nullptr); }, Testing::ThrowsExactly<std::exception>("kcp error, kcp point is zero"));
    test.call(handle);
    // Also shows that the refused call with a null handle never reached the spy, since only one
    // entry is recorded.
    EXPECT_EQ(TakeCalls(), test.entry + ' ' + Address(handle) + test.rest);
  }
  EXPECT_EQ(Kcp::KcpCreate(UINT32_MAX, nullptr), nullptr);
  EXPECT_EQ(TakeCalls(), "ikcp_create 4294967295 0");
}

TEST_F(KcpTest, ARangeThatLeavesItsArrayNeverReachesTheLibrary) {
  UseSpy("complete");
  // The array has 8 bytes. Offset 9 lies outside it whatever the length, and 4 + 5 ends one past
  // it. 1 + INT32_MAX would overflow in 32 bits, and so would negating INT32_MIN. For receiving,
  // the magnitude of a negative length counts: -9 is refused here, while -8 is passed through in
  // the test above.
  const std::vector<std::function<void(void*)>> cases{
      [&](void* k) { Kcp::KcpInput(k, bytes, -1, 1); },
      [&](void* k) { Kcp::KcpInput(k, bytes, 9, -1); },
      [&](void* k) { Kcp::KcpInput(k, bytes, 4, 5); },
      [&](void* k) { Kcp::KcpInput(k, bytes, 1, INT32_MAX); },
      [&](void* k) { Kcp::KcpSend(k, bytes, 9); },
      [&](void* k) { Kcp::KcpSend(k, std::vector<std::uint8_t>(), 1); },
      [&](void* k) { Kcp::KcpRecv(k, bytes, 9); },
      [&](void* k) { Kcp::KcpRecv(k, bytes, -9); },
      [&](void* k) { Kcp::KcpRecv(k, bytes, INT32_MIN); },
  };
  for (const auto& call : cases) {
    EXPECT_THROW(call(handle), Platform::ArgumentError);
    // With both a null handle and a bad range, the handle's error is the one reported.
    EXPECT_THAT([&] { call(nullptr); }, ThrowsAbout<std::exception>("point is zero"));
  }
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(KcpTest, AMissingEntryFailsEveryTimeAndAlone) {
  UseSpy("older");
  // The second round shows that a failed lookup is reported again, and that the entries the
  // library does have go on working.
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT([&] { Kcp::KcpSetminrto(handle, 1); }, ThrowsAbout<Platform::NativeCallError>("ikcp_setminrto"));
    EXPECT_EQ(Kcp::KcpWaitsnd(handle), -7);
  }
}

TEST_F(KcpTest, AMessageTravelsThroughTheLibraryOnTheSearchPath) {
  // The wire begins with two bytes of the game's own, which the offset skips.
  std::vector<std::uint8_t> wire{0xAA, 0xBB};
  void* sender = Kcp::KcpCreate(9, &wire);
  void* receiver = Kcp::KcpCreate(9, nullptr);
  Kcp::KcpSetoutput(sender, Collect);
  Kcp::KcpSend(sender, std::array<std::uint8_t, 3>{1, 2, 3}, 3);
  EXPECT_EQ(Kcp::KcpWaitsnd(sender), 1);

  // Nothing leaves before a whole interval has passed since the first update, here across the clock's wrap.
  Kcp::KcpFlush(sender);
  Kcp::KcpUpdate(sender, UINT32_MAX - 49);
  // The unsigned clock went from 4294967246 to 49, which is 99 ticks and one short of the default
  // interval of 100.
  Kcp::KcpUpdate(sender, 49);
  EXPECT_EQ(wire.size(), 2U);
  // KcpCheck returns the time at which the next update is due, so this update sends the packet.
  Kcp::KcpUpdate(sender, Kcp::KcpCheck(sender, 49));

  // This call reads the conversation number from the start of a packet and not from a control
  // block, hence the pointer past the two extra bytes.
  EXPECT_EQ(Kcp::KcpGetconv(&wire.at(2)), 9U);
  EXPECT_EQ(Kcp::KcpInput(receiver, wire, 2, static_cast<std::int32_t>(wire.size()) - 2), 0);
  EXPECT_EQ(Kcp::KcpRecv(receiver, bytes, 8), 3);
  EXPECT_THAT(bytes, testing::ElementsAre(1, 2, 3, 0, 0, 0, 0, 0));
  Kcp::KcpRelease(sender);
  Kcp::KcpRelease(receiver);
}

}  // namespace
