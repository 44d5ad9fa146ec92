#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/RunnerData.h"
#include "game/runner/managers/CrowdManager.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A runner-like object carrying the crowd as the runner does (its pool built at creation), with a
// recorder of the crowd's notifications.
class CrowdTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the runner object and builds the pool; data as given.
    Runner::Managers::CrowdManager* MakeCrowd(const RunnerData& data);
    Runner::Managers::CrowdManager* MakeCrowd(int pool);
    // Shows count members and lets the regroup that follows end, with nothing recorded.
    void Settle(int count);
    void ClearRecord();

    static void RunFrames(int frames);
    static void RunSeconds(double seconds);

    engine::GameObject* runner_ = nullptr;
    Runner::Managers::CrowdManager* crowd_ = nullptr;
    // What the notifications reported, in order.
    std::vector<int> notified_;
    int lastDied_ = 0;
    int enabled_ = 0;
    // When set, runs on every member the template makes.
    std::function<void(engine::GameObject*)> decorateMember_;

private:
    std::string previousRoot_;
    bool rootSaved_ = false;
};

}  // namespace testing_support
