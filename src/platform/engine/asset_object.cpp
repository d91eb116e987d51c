#include "platform/engine/asset_object.h"

namespace Platform {

AssetObject::~AssetObject() = default;

}  // namespace Platform
