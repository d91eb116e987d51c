#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/services.h"
#include "tests/support/recording_engine.h"

namespace Testing {

/// For tests that need an engine and no other service.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture() { Platform::Install({.engine = engine}); }

  const std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
};

}  // namespace Testing
