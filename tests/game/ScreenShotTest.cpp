// The development screenshot aid: a picture per press into its folder, reported once it is saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "game/battle/ScreenShot.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

using testing_support::UiDriver;

namespace {

// Captures are never written to disk here: the tests take the queued requests and call their
// completion callbacks themselves.
class ScreenShotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The request queue is static and outlives a test, so leftovers are drained before and
        // after each one; otherwise the pending counts would be wrong.
        engine::ScreenCapture::TakeRequests();
        // A fixed stamp makes the file name predictable: "Screenshot_" plus the stamp plus ".png".
        ScreenShot::TimeStamp = [] { return std::string("20260314_101500"); };
    }
    void TearDown() override {
        ScreenShot::TimeStamp = nullptr;
        engine::ScreenCapture::TakeRequests();
        EngineTest::TearDown();
    }
    // The folder is assigned after the component is added but before its first frame, which is
    // when the aid prepares the directory or warns that none is set.
    ScreenShot* Make(const std::filesystem::path& folder) {
        auto* aid = engine::GameObject::Create("[ScreenShot]")->AddComponent<ScreenShot>();
        aid->screenshotFolder = folder.string();
        UiDriver::RunFrames(1);
        return aid;
    }
    test::TempDirectory dir_;
};

TEST_F(ScreenShotTest, EachPressAsksForAPictureInTheFolderAndReportsTheOutcome) {
    // Two missing levels, so creating only the last directory would not be enough.
    const auto folder = dir_.Path() / "shots" / "today";
    Make(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(engine::ScreenCapture::PendingCount(), 0u);

    UiDriver::TapAt({100, 100});
    auto requests = engine::ScreenCapture::TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string path = (folder / "Screenshot_20260314_101500.png").string();
    EXPECT_EQ(requests[0].path, path);
    EXPECT_FALSE(LogSink().Contains(engine::LogLevel::Info, "Screenshot saved"));

    // Calling the callback stands for the end of the save. The success line must appear only now,
    // not at the press.
    requests[0].done(true, "");
    std::string saved = "Screenshot saved to: ";
    saved += path;
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, saved));

    // A picture that could not be written is no success.
    UiDriver::TapAt({100, 100});
    requests = engine::ScreenCapture::TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    requests[0].done(false, "disk full");
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "disk full"));
}

TEST_F(ScreenShotTest, WithoutAFolderItStaysOff) {
    // An empty folder is reported once the first frame has run, and the tap after it queues no
    // request.
    Make("");
    UiDriver::TapAt({100, 100});
    EXPECT_EQ(engine::ScreenCapture::PendingCount(), 0u);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "no folder"));
}

}  // namespace
