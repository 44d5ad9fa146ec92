#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using Clock = app::FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacerTest, NextFrameIsOnePeriodLaterUnlessTheLoopFellBehind) {
    const Clock::time_point t0{};
    const auto period = app::FramePacer::Period(60);
    EXPECT_NEAR(std::chrono::duration<double>(period).count(), 1.0 / 60.0, 1e-9);
    EXPECT_EQ(app::FramePacer::Period(0), period);  // no target set: 60 a second
    EXPECT_EQ(app::FramePacer::Period(-1), period);

    struct Case {
        Clock::time_point now;
        Clock::time_point expected;
    };
    const std::vector<Case> cases{
        {t0 + milliseconds(5), t0 + period},               // early: wait for the slot
        {t0 + period + milliseconds(3), t0 + period},      // a little late: due at once, keep the rhythm
        {t0 + milliseconds(100), t0 + milliseconds(100)},  // far behind: start afresh, no burst of frames
    };
    for (const Case& c : cases) EXPECT_EQ(app::FramePacer::NextDeadline(t0, c.now, period), c.expected);
}

}  // namespace
