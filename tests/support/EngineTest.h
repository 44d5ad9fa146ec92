#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace testing_support {

// A fresh world, an in-memory preferences store and a captured log for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    engine::CapturingLogSink& LogSink() { return capture_->Sink(); }

private:
    std::unique_ptr<engine::ScopedLogCapture> capture_;
};

}  // namespace testing_support
