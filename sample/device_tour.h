#pragma once

namespace Sample {

/// Sends a message from one KCP object to another, and logs what arrives. Throws when nothing does.
void ExchangeKcpMessage();

/// Initialises each device bridge, makes one call on it and logs a line.
void CallDeviceBridges();

}  // namespace Sample
