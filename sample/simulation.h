#pragma once

#include <string>

namespace Sample {

/// Runs ten seconds of a seeded flock that chases a beacon around a box, and gives a hash of where it ends up, as 16
/// hexadecimal digits. It is the same on every device.
std::string Simulate();

}  // namespace Sample
