#pragma once

#include <gtest/gtest.h>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"

namespace testing_support {

// A fresh world (with its in-memory preferences store), a captured log, a seeded generator and a
// fixed date for every test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr engine::Date kToday{2026, 3, 14};
    void SetUp() override;
    void TearDown() override;
    // World::Reset, then the log capture, seed and date again: a test's fresh start in the middle.
    void ResetWorld();
    engine::CapturingLogSink& LogSink() { return capture_->Sink(); }

private:
    std::unique_ptr<engine::ScopedLogCapture> capture_;
};

}  // namespace testing_support
