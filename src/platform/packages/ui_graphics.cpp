#include "platform/packages/ui_graphics.h"

namespace Platform {

IMeshFactory::~IMeshFactory() = default;

std::vector<Vector2> RectangleMesh::Outline(Vector2 size) const { return {{0, 0}, {size.x, 0}, size, {0, size.y}}; }

}  // namespace Platform
