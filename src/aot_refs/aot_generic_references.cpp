#include "aot_refs/aot_generic_references.h"

namespace AotRefs {

AOTGenericReferences::~AOTGenericReferences() = default;

}  // namespace AotRefs
