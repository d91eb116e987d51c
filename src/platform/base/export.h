#pragma once

/// Marks what the library exports. Everything else is hidden from the logic module.
#define BRENMOOR_API __attribute__((visibility("default")))
