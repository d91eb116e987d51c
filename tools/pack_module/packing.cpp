#include "tools/pack_module/packing.h"

#include <lzma.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "launcher/module_container.h"

namespace Packing {
namespace {

using Platform::SigningKey;

void InitializeSodium() {
  if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

/// What libsodium derives from a private key's seed.
struct ExpandedKey {
  explicit ExpandedKey(const SigningKey& seed) {
    crypto_sign_seed_keypair(publicKey.bytes.data(), secret.data(), seed.bytes.data());
  }

  SigningKey publicKey;
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret{};
};

const std::uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

}  // namespace

KeyPair GenerateKeyPair() {
  InitializeSodium();
  SigningKey seed;
  randombytes_buf(seed.bytes.data(), seed.bytes.size());
  return {seed, ExpandedKey(seed).publicKey};
}

std::string Sign(std::string_view object, const SigningKey& privateKey) {
  InitializeSodium();
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_detached(signature.data(), nullptr, Bytes(object), object.size(), ExpandedKey(privateKey).secret.data());
  return std::string(object).append(signature.begin(), signature.end());
}

std::string Compress(std::string_view image) {
  if (image.size() > Game::MaxUnpackedSize) throw std::runtime_error("the shell loads no module above 256 MiB");

  lzma_options_lzma options{};
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  // Every start allocates the dictionary, and one larger than the module gains nothing.
  options.dict_size = std::clamp(static_cast<std::uint32_t>(image.size()), LZMA_DICT_SIZE_MIN, options.dict_size);

  lzma_stream stream{};
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> release(&stream, lzma_end);
  lzma_ret status = lzma_alone_encoder(&stream, &options);
  stream.next_in = Bytes(image);
  stream.avail_in = image.size();

  std::string container;
  std::array<std::uint8_t, 16384> block{};
  while (status == LZMA_OK) {
    stream.next_out = block.data();
    stream.avail_out = block.size();
    status = lzma_code(&stream, LZMA_FINISH);
    container.append(block.data(), stream.next_out);
  }
  if (status != LZMA_STREAM_END) throw std::runtime_error("liblzma failed with error " + std::to_string(status));
  return container;
}

}  // namespace Packing
