#pragma once

#include <sodium.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace Platform {

/// Either half of an Ed25519 pair: the public key, or the seed of the private one. Its file holds it in hexadecimal.
struct SigningKey {
  static_assert(crypto_sign_PUBLICKEYBYTES == crypto_sign_SEEDBYTES);
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> bytes{};

  static std::optional<SigningKey> Parse(std::string_view text) {
    const std::string_view digits = Trim(text);
    SigningKey key;
    if (digits.size() != 2 * key.bytes.size() ||
        sodium_hex2bin(key.bytes.data(), key.bytes.size(), digits.data(), digits.size(), nullptr, nullptr, nullptr)) {
      return std::nullopt;
    }
    return key;
  }

  std::string ToString() const {
    std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
  }
};

}  // namespace Platform
