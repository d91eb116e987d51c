#include "publisher_sdk/base/ordered_map.h"

#include <sodium.h>

#include <array>
#include <bit>

namespace QuorSDK {

std::uint32_t HashKey(std::string_view key) {
  static const auto secret = [] {
    if (sodium_init() < 0) throw Platform::InvalidOperationError("cannot initialise libsodium");
    std::array<unsigned char, crypto_shorthash_KEYBYTES> bytes{};
    crypto_shorthash_keygen(bytes.data());
    return bytes;
  }();
  std::array<unsigned char, crypto_shorthash_BYTES> hash{};
  crypto_shorthash(hash.data(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), secret.data());
  return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(hash));
}

}  // namespace QuorSDK
