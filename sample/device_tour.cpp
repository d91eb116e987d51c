#include "sample/device_tour.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridges/jpush_helper.h"
#include "bridges/rangers_helper.h"
#include "bridges/sobot_helper.h"
#include "bridges/tracking_api.h"
#include "network/kcp/kcp.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Sample {
namespace {

using Game::Network::Kcp;
using Platform::GetEngine;

using KcpObject = std::unique_ptr<void, decltype(&Kcp::KcpRelease)>;

constexpr std::uint32_t Conversation = 7;
constexpr std::uint32_t TickMilliseconds = 10;
constexpr std::uint32_t PatienceMilliseconds = 5000;

/// A game would hand the packet to a socket.
std::int32_t DeliverToPeer(const std::uint8_t* packet, std::int32_t size, void* /*kcp*/, void* peer) {
  return Kcp::KcpInput(static_cast<KcpObject*>(peer)->get(), std::span(packet, packet + size), 0, size);
}

}  // namespace

void ExchangeKcpMessage() {
  KcpObject receiver(nullptr, Kcp::KcpRelease);
  KcpObject sender(Kcp::KcpCreate(Conversation, &receiver), Kcp::KcpRelease);
  receiver.reset(Kcp::KcpCreate(Conversation, &sender));
  // The receiver has packets to send too: its acknowledgements.
  for (void* end : {sender.get(), receiver.get()}) Kcp::KcpSetoutput(end, DeliverToPeer);

  constexpr std::string_view Message = "hello from the other end";
  Kcp::KcpSend(sender.get(), std::vector<std::uint8_t>(Message.begin(), Message.end()), Message.size());

  // Packets leave only as time passes. A game would update both ends in every frame, with the real time.
  for (std::uint32_t now = 0; now < PatienceMilliseconds && Kcp::KcpPeeksize(receiver.get()) < 0;
       now += TickMilliseconds) {
    for (void* end : {sender.get(), receiver.get()}) Kcp::KcpUpdate(end, now);
  }

  const std::int32_t size = Kcp::KcpPeeksize(receiver.get());
  if (size < 0) throw std::runtime_error("the KCP message did not arrive");
  std::vector<std::uint8_t> received(static_cast<std::size_t>(size));
  Kcp::KcpRecv(receiver.get(), received, size);
  GetEngine().Log("KCP: " + std::string(received.begin(), received.end()));
}

void CallDeviceBridges() {
  using Game::Bridge::RangersHelper;
  using Game::Bridge::SobotHelper;
  using Game::Bridge::TrackingApi;
  using Game::Utils::JPushHelper;

  JPushHelper::Init("Tour");
  GetEngine().Log("Push: registered as " + JPushHelper::GetRegistrationId().value());

  RangersHelper::Init("sample-app", "Sample", "desktop", /*enableLog=*/false, /*heartBeat=*/false);
  RangersHelper::Register("desktop", /*isSuccess=*/true);
  GetEngine().Log("Analytics: registration reported");

  SobotHelper::Init("Sample", "sample-chat-key", "chat.example");
  SobotHelper::OpenZCChat("Hello", "1.0", "desktop", "player-1", "Player", "0");
  GetEngine().Log("Chat: opened");

  TrackingApi::Init("sample-tracking-key", "desktop");
  GetEngine().Log("Tracking: this device is " + TrackingApi::GetDeviceId().value());
}

}  // namespace Sample
