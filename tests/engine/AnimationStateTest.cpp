/*
 * Checks skeleton animation by feeding it time by hand: tracks that play, queue, loop and mix
 * animations, the pose they give a skeleton, and the parsing of skeleton data. The fixture builds
 * one small skeleton from inline JSON, and its state moves only through Update, called directly or
 * by Run. Callbacks push words into a shared list, so a test can compare both which events came
 * and their order. Tests that read the Fighter assets set the asset root themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/AnimatorSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::skeleton;

namespace {

// The timing checks rest on these lengths: idle 1 s, attack 0.5 s, win 2 s. The hat slot starts
// without an attachment, so the gold skin both replaces one attachment and adds one.
const char* kHero = R"({
    "slots": [{"name": "body", "attachment": "body"}, {"name": "hat"}],
    "skins": [{"name": "gold", "attachments": {"body": "body_gold", "hat": "crown"}}],
    "animations": [{"name": "idle", "duration": 1.0}, {"name": "attack", "duration": 0.5},
                   {"name": "win", "duration": 2.0}]})";

class AnimationStateTest : public testing_support::EngineTest {
protected:
    // Must stay above state, whose initializer uses it: members are initialized in the order they
    // are declared.
    std::shared_ptr<const SkeletonData> data = SkeletonData::FromJson(Json::parse(kHero), "hero.json");
    AnimationState state{data};
    std::vector<std::string> events;
    // Small steps, as frames are.
    void Run(float seconds) {
        // Ends 1e-4 short of the target, so rounding built up in t does not add a step: Run(0.5f)
        // makes 50 updates.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) state.Update(0.01f);
    }
};

TEST_F(AnimationStateTest, CompletionComesAtTheEndOfEveryLoopAndOnceOtherwise) {
    state.SetAnimation(0, "idle", true).OnStart([&] { events.push_back("start idle"); }).OnComplete([&] {
        events.push_back("idle done");
    });
    state.SetAnimation(1, "attack", false).OnComplete([&] { events.push_back("attack done"); });
    EXPECT_TRUE(events.empty());  // nothing fires before the state moves
    state.Update(0);
    EXPECT_EQ(events, std::vector<std::string>{"start idle"});
    // 2.55 s covers the end of the attack at 0.5 s and the loop ends of idle at 1 s and 2 s. The
    // third loop end, at 3 s, falls into the next Run.
    Run(2.55f);
    EXPECT_EQ(events, (std::vector<std::string>{"start idle", "attack done", "idle done", "idle done"}));

    // An action may replace its own entry; the old entry's actions go with it.
    TrackEntry old = state.GetCurrent(0);
    old.OnComplete([&] { state.SetAnimation(0, "win", false); });
    Run(0.5f);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "win");
    EXPECT_FALSE(old.IsValid());
    // Registering an action on an entry that is no longer valid does not throw and has no effect.
    // The 3 s that follow outlast the 2 s of win, so a completion has had time to come.
    old.OnComplete([&] { events.push_back("never"); });
    Run(3.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "never"), 0);
}

TEST_F(AnimationStateTest, QueuedAnimationsWaitForTheirDelay) {
    state.SetAnimation(0, "attack", false);
    TrackEntry afterEnd = state.AddAnimation(0, "idle", true, 0);     // at the end of the attack
    TrackEntry delayed = state.AddAnimation(0, "win", false, 0.25f);  // 0.25 s after idle starts
    // The delay of 0 passed in has become the length of the attack, 0.5 s.
    EXPECT_FLOAT_EQ(afterEnd.Delay(), 0.5f);
    EXPECT_EQ(state.QueuedCount(0), 2);
    afterEnd.OnStart([&] { events.push_back("idle"); });
    delayed.OnStart([&] { events.push_back("win"); });
    // The checks fall at 0.45, 0.55, 0.7 and 0.8 s. Idle starts at 0.5 s and win 0.25 s later, at
    // 0.75 s, so each change is looked at from both sides.
    Run(0.45f);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "attack");
    Run(0.1f);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "idle");
    Run(0.15f);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "idle");
    Run(0.1f);
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "win");
    EXPECT_EQ(events, (std::vector<std::string>{"idle", "win"}));

    // On an empty track a queued animation waits for its delay before it starts.
    TrackEntry late = state.AddAnimation(2, "idle", false, 0.3f);
    // The checks at 0.2 s and 0.4 s lie on either side of the 0.3 s delay.
    Run(0.2f);
    EXPECT_FALSE(late.IsStarted());
    Run(0.2f);
    EXPECT_TRUE(late.IsStarted());
}

TEST_F(AnimationStateTest, EmptyAnimationsMixTracksOut) {
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(1, "attack", true);
    Run(0.1f);
    // The empty animation becomes the current entry at once, while the attack moves to the
    // mixing-from place and fades there over 0.333 s.
    state.SetEmptyAnimation(1, 0.333f);
    EXPECT_TRUE(state.GetCurrent(1).IsEmptyAnimation());
    EXPECT_EQ(state.GetMixingFrom(1).AnimationName(), "attack");
    Skeleton skeleton(data);
    Run(0.2f);
    state.Apply(skeleton);
    ASSERT_EQ(skeleton.Pose().size(), 2u);
    EXPECT_EQ(skeleton.Pose()[1].animation, "attack");
    // 0.2 s into a mix of 0.333 s the attack has lost about 0.6 of its weight, so about 0.4 is
    // left. The tolerance of 0.05 allows for a little over one step of 0.01 s.
    EXPECT_NEAR(skeleton.Pose()[1].alpha, 1 - 0.2f / 0.333f, 0.05f);
    // Now 0.4 s have passed, more than the mix lasts: the attack is gone, and a track holding only
    // the empty animation adds nothing to the pose.
    Run(0.2f);
    EXPECT_FALSE(state.GetMixingFrom(1).IsValid());
    EXPECT_EQ(state.GetCurrent(0).AnimationName(), "idle");
    state.Apply(skeleton);
    ASSERT_EQ(skeleton.Pose().size(), 1u);
    EXPECT_EQ(skeleton.Pose()[0].animation, "idle");

    state.SetEmptyAnimations(0.333f);
    EXPECT_TRUE(state.GetCurrent(0).IsEmptyAnimation());
    EXPECT_EQ(state.TrackCount(), 2);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreRejectedByThrowing) {
    EXPECT_THROW(state.SetAnimation(0, "dance", true), std::invalid_argument);
    EXPECT_THROW(state.AddAnimation(0, "dance", true, 0), std::invalid_argument);
    EXPECT_THROW(state.SetAnimation(-1, "idle", true), std::invalid_argument);
    Skeleton skeleton(data);
    EXPECT_THROW(skeleton.SetSkin("silver"), std::invalid_argument);
    skeleton.SetSkin("gold");
    EXPECT_EQ(skeleton.AttachmentOf("body"), "body");  // the slots change at the setup pose
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.AttachmentOf("body"), "body_gold");
    EXPECT_EQ(skeleton.AttachmentOf("hat"), "crown");
}

TEST_F(AnimationStateTest, BadSkeletonDataNamesTheEntry) {
    struct Bad {
        const char* json;
        const char* entry;
    };
    // A duplicate is reported at its second appearance, animations[1]. Unknown keys such as
    // "loop", "colour" or "animation" are errors too, so a misspelt key cannot be passed over in
    // silence.
    const std::vector<Bad> cases = {
        {R"({})", "animations"},
        {R"({"animations": [{"name": "idle"}]})", "animations[0].duration"},
        {R"({"animations": [{"name": "idle", "duration": -1}]})", "animations[0].duration"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 1}]})", "animations[1]"},
        {R"({"skins": [{"name": "gold", "attachments": {"cape": "red"}}], "animations": []})",
         "skins[0].attachments"},
        {R"({"animations": [{"name": "die", "duration": 1e9}]})", "animations[0].duration"},
        {R"({"animations": [{"name": "idle", "duration": 1, "loop": true}]})", "animations[0].loop"},
        {R"({"slots": [{"name": "body", "colour": [1, 0, 0]}], "animations": []})", "slots[0].colour"},
        {R"({"skins": [{"name": "gold", "attachment": {}}], "animations": []})", "skins[0].attachment"},
        {R"({"animation": [], "animations": []})", "animation"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SkeletonData::FromJson(Json::parse(c.json), "bad.json");
            // Reached only when the parser throws nothing, which would otherwise let a bad case
            // pass.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.Entry(), c.entry) << e.what();
        }
    }
    AssetFiles::SetRoot(MB_ASSET_DIR);
    auto fighter = SkeletonDataAsset::LoadByName("Fighter");
    for (const char* name : {"idle", "run", "attack", "die", "win"})
        EXPECT_TRUE(fighter->GetSkeletonData()->FindAnimation(name)) << name;
    fighter->Clear();
    EXPECT_FALSE(fighter->IsLoaded());
    EXPECT_TRUE(fighter->GetSkeletonData());  // read again
}

TEST_F(AnimationStateTest, AnAnimatorPosesItsSkeletonWithTheCurrentStateClip) {
    AssetFiles::SetRoot(MB_ASSET_DIR);
    GameObject* body = GameObject::Create("body");
    auto* animator = body->AddComponent<Animator>();
    auto* skin = body->AddComponent<AnimatorSkeleton>();
    animator->SetController(AnimatorController::LoadByName("Fighter"));
    skin->SetSkeletonDataAsset(SkeletonDataAsset::LoadByName("Fighter"));
    skin->Initialize(true);
    animator->SetBool("run", true);
    // Gives the animator frames in which to take the transition to run and pass its clip on to the
    // skeleton.
    World::Current().RunFor(0.1);
    ASSERT_EQ(skin->GetSkeleton()->Pose().size(), 1u);
    EXPECT_EQ(skin->GetSkeleton()->Pose()[0].animation, "run");
    // Here the animator chooses the clip, so the component has no AnimationState of its own.
    EXPECT_EQ(skin->GetAnimationState(), nullptr);
}

}  // namespace
