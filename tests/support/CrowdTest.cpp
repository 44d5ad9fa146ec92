/*
 * Builds a runner object with a crowd for tests and records what the crowd reports. SetUp points
 * the asset root at the test assets and TearDown puts it back. In between, MakeCrowd registers the
 * member template, builds the pool and then subscribes the recorders, so they miss whatever is
 * reported during initialization.
 */
#include "tests/support/CrowdTest.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/RunnerCrowdBuilder.h"
#include "game/runner/interfaces/IInitializable.h"

namespace testing_support {

void CrowdTest::SetUp() {
    EngineTest::SetUp();
    // Table tests set up again per case; the root to go back to is the one before the first.
    if (!rootSaved_) previousRoot_ = engine::AssetFiles::Root();
    // Without this flag a second SetUp would save MB_ASSET_DIR as the root to go back to.
    rootSaved_ = true;
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
}

void CrowdTest::TearDown() {
    engine::AssetFiles::SetRoot(previousRoot_);
    EngineTest::TearDown();
}

Runner::Managers::CrowdManager* CrowdTest::MakeCrowd(const RunnerData& data) {
    CrowdMemberTemplate::Register(data.Member);
    // decorateMember_ must be set before MakeCrowd, as it is tested just once, here. The template
    // keeps its own copy of data but reaches the decorator through this fixture.
    if (decorateMember_)
        engine::Resources::RegisterTemplate(
            CrowdMemberTemplate::kName, [this, data](engine::Transform* parent) {
                engine::GameObject* member = CrowdMemberTemplate::Build(parent, data.Member);
                decorateMember_(member);
                return member;
            });
    runner_ = engine::GameObject::Create("Runner");
    crowd_ = RunnerCrowdBuilder::Add(runner_, data);
    // As the runner does when it is created: the pool first, then whatever sets itself up from it.
    crowd_->Initialize();
    for (const auto& component : runner_->Components())
        if (auto* initializable = dynamic_cast<Runner::Interfaces::IInitializable*>(component.get()))
            initializable->Initialize(crowd_);
    crowd_->PopulationChanged.Add(*runner_, [this](int count) { notified_.push_back(count); });
    crowd_->OnLastEntityDied.Add(*runner_, [this] { ++lastDied_; });
    crowd_->PopulatedEntityEnabled.Add(*runner_, [this](Runner::Entity::PopulatedEntity*) { ++enabled_; });
    return crowd_;
}

Runner::Managers::CrowdManager* CrowdTest::MakeCrowd(int pool) {
    RunnerData data;
    data.Crowd.maxPopulationCount = pool;
    return MakeCrowd(data);
}

// The record is cleared last, so a test sees only what its own later steps cause.
void CrowdTest::Settle(int count) {
    crowd_->AddPopulation(count);
    RunSeconds(1.2);
    ClearRecord();
}

void CrowdTest::ClearRecord() {
    notified_.clear();
    lastDied_ = 0;
    enabled_ = 0;
}

void CrowdTest::RunFrames(int frames) {
    engine::World::Current().RunFrames(frames);
}

void CrowdTest::RunSeconds(double seconds) {
    engine::World::Current().RunFor(seconds);
}

}  // namespace testing_support
