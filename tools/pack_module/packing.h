#pragma once

#include <string>
#include <string_view>

#include "platform/module_runtime/signing_key.h"

/// The steps from a shared object to a container. Failures are std::runtime_errors.
namespace Packing {

struct KeyPair {
  Platform::SigningKey privateKey;
  Platform::SigningKey publicKey;
};

KeyPair GenerateKeyPair();

/// The image that the module runtime loads: the object followed by its signature.
std::string Sign(std::string_view object, const Platform::SigningKey& privateKey);

/// The container that the loader unpacks.
std::string Compress(std::string_view image);

}  // namespace Packing
