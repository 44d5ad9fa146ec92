// The animation relays: the runner's locomotion reaches every pooled member, hidden ones included,
// and a member switched on again or given a new model resumes the right motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/runner/genericmodifiers/AnimationModifier.h"
#include "game/runner/genericmodifiers/AnimatorModifier.h"
#include "game/runner/interfaces/ITransformator.h"
#include "tests/support/CrowdTest.h"

using Runner::GenericModifiers::AnimationModifier;
using Runner::GenericModifiers::AnimatorModifier;
using Runner::Modifiables::AnimationModifiable;
using Runner::Modifiables::AnimatorModifiable;

namespace {

// A model swap as a member might carry one: a second figure it switches to.
class ModelSwap : public engine::Component, public Runner::Interfaces::ITransformator {
public:
    // Hands out the event itself, so that listeners can attach to it and Swap can reach them.
    Runner::OwnedEvent<engine::GameObject*>& Transformed() override { return transformed_; }
    bool WantsFrameCallbacks() const override { return false; }
    // Only announces the model. It neither hides the old figure nor shows the new one, so what the
    // tests see afterwards is the receivers' own reaction.
    void Swap(engine::GameObject* model) { transformed_.Invoke(model); }

private:
    Runner::OwnedEvent<engine::GameObject*> transformed_;
};

class AnimationRelayTest : public testing_support::CrowdTest {
protected:
    // Builds the crowd and then fetches both relays from the runner. Call it first in a test;
    // decorateMember_ has to be set before it if the members need extra parts.
    void Make(int pool = 6) {
        MakeCrowd(pool);
        clips_ = runner_->GetComponent<AnimationModifier>();
        animators_ = runner_->GetComponent<AnimatorModifier>();
    }
    // Reads through ActiveAnimation, so after a model swap it reports the new figure's clip.
    static std::string Clip(const AnimationModifiable* m) { return m->ActiveAnimation()->CurrentClipName(); }
    static bool Moving(const AnimatorModifiable* m) { return m->ActiveAnimator()->GetBool("IsMoving"); }

    // Null until Make has run. Both point at components on the runner, which are not this
    // fixture's to delete.
    AnimationModifier* clips_ = nullptr;
    AnimatorModifier* animators_ = nullptr;
};

TEST_F(AnimationRelayTest, EveryPooledMemberIsAReceiverInPoolOrder) {
    Make(6);
    ASSERT_EQ(clips_->EffectReceivers.size(), 6u);
    ASSERT_EQ(animators_->EffectReceivers.size(), 6u);
    // Taken before any AddPopulation call, while the members are still hidden, so the list gives
    // the pool's order to compare with.
    const auto& hidden = crowd_->HiddenPopulatedEntities();
    for (size_t i = 0; i < hidden.size(); ++i) {
        EXPECT_EQ(clips_->EffectReceivers[i]->GetGameObject(), hidden[i]->GetGameObject());
        EXPECT_EQ(animators_->EffectReceivers[i]->GetGameObject(), hidden[i]->GetGameObject());
    }
}

TEST_F(AnimationRelayTest, ThresholdsOfBothRelays) {
    Make();
    crowd_->AddPopulation(3);
    struct Case {
        float motion;
        const char* clip;
        bool moving;
    };
    // The two relays switch at different points. The clip turns to running only above 0.2, so 0.2
    // itself still idles and 0.21 runs. The animator counts as moving for anything above 0, so
    // 0.01 already sets its flag. Between the two, a member idles by clip while its animator says
    // moving; a negative motion is idle for both.
    for (const Case c :
         {Case{0, "IdleLegacy", false}, Case{0.2f, "IdleLegacy", true}, Case{0.21f, "RunLegacy", true},
          Case{0.01f, "IdleLegacy", true}, Case{1, "RunLegacy", true}, Case{-1, "IdleLegacy", false}}) {
        SCOPED_TRACE(c.motion);
        clips_->PlayLocomotion(c.motion);
        animators_->PlayLocomotion(c.motion);
        // The receivers include the three members still hidden, so the relay must not skip them.
        for (const auto& m : clips_->EffectReceivers) EXPECT_EQ(Clip(m.Get()), c.clip);
        for (const auto& m : animators_->EffectReceivers) {
            EXPECT_EQ(Moving(m.Get()), c.moving);
            // The stored value is a plain on or off, not the motion passed in: 0.21 is kept as 1.
            EXPECT_EQ(m->MoveValue(), c.moving ? 1.0f : 0.0f);
            EXPECT_EQ(m->AnimState(), "IsMoving");
        }
    }
}

TEST_F(AnimationRelayTest, AMemberHiddenWhileRunningRunsAgainWhenShown) {
    Make();
    crowd_->AddPopulation(3);
    clips_->PlayLocomotion(1);
    animators_->PlayLocomotion(1);
    RunFrames(2);
    // The last shown member is the one that AddPopulation(-1) takes away, so the test can follow
    // it through hiding and return.
    auto* member = crowd_->ShownPopulatedEntities().back().Get();
    crowd_->AddPopulation(-1);
    // Leaving takes some time; the assertion below makes sure the member is really switched off
    // before the test goes on.
    RunSeconds(0.6);
    ASSERT_FALSE(member->GetGameObject()->ActiveSelf());
    // Someone stopped its clip while it was away; the remembered one comes back with it.
    member->GetComponent<AnimationModifiable>()->ActiveAnimation()->Stop();
    crowd_->AddPopulation(1);
    // The rest of the test depends on the pool handing back this same member and not another one.
    ASSERT_EQ(crowd_->ShownPopulatedEntities().back().Get(), member);
    EXPECT_EQ(Clip(member->GetComponent<AnimationModifiable>()), "RunLegacy");
    EXPECT_TRUE(member->GetComponent<AnimationModifiable>()->ActiveAnimation()->IsPlaying());
    // The clip was right as soon as the member was shown, but the animator gets frames to move
    // from its parameter to the Run state.
    RunFrames(2);
    EXPECT_EQ(member->GetComponent<AnimatorModifiable>()->ActiveAnimator()->CurrentStateName(), "Run");

    // A hidden member already holds what the crowd does when it comes back.
    crowd_->AddPopulation(-1);
    RunSeconds(0.6);
    // Sent while the member is hidden. It must be remembered, or the member would come back still
    // running as it was when it left.
    clips_->PlayLocomotion(0);
    animators_->PlayLocomotion(0);
    crowd_->AddPopulation(1);
    RunFrames(2);
    EXPECT_EQ(Clip(member->GetComponent<AnimationModifiable>()), "IdleLegacy");
    EXPECT_EQ(member->GetComponent<AnimatorModifiable>()->ActiveAnimator()->CurrentStateName(), "Idle");
}

TEST_F(AnimationRelayTest, ANewModelTakesOverTheRememberedMotion) {
    // Gives each member a second figure with its own clips and controller, loaded from the same
    // sources the member template names, so that it can play the same motions.
    decorateMember_ = [](engine::GameObject* member) {
        member->AddComponent<ModelSwap>();
        engine::GameObject* model = engine::GameObject::Create("Model2", member->GetTransform());
        auto* animation = model->AddComponent<engine::Animation>();
        animation->AddClips(engine::AnimationClip::LoadList(CrowdMemberTemplate::kClipsFile));
        model->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::LoadByName(CrowdMemberTemplate::kControllerName));
    };
    Make(3);
    crowd_->AddPopulation(2);
    clips_->PlayLocomotion(1);
    animators_->PlayLocomotion(1);
    auto* member = crowd_->ShownPopulatedEntities().front().Get();
    engine::GameObject* model = member->GetTransform()->Find("Model2")->GetGameObject();
    // No PlayLocomotion call comes between the swap and the checks below, so the running motion on
    // the new figure can only come from what the receivers remembered.
    member->GetComponent<ModelSwap>()->Swap(model);

    auto* clip = member->GetComponent<AnimationModifiable>();
    auto* animator = member->GetComponent<AnimatorModifiable>();
    EXPECT_EQ(clip->ActiveAnimation(), model->GetComponent<engine::Animation>());
    EXPECT_EQ(Clip(clip), "RunLegacy");
    EXPECT_EQ(animator->ActiveAnimator(), model->GetComponent<engine::Animator>());
    EXPECT_TRUE(Moving(animator));
    // The relays now drive the new model.
    clips_->PlayLocomotion(0);
    // Looks at the model's own components instead of going through the receivers, which shows that
    // the commands really arrive there.
    animators_->PlayLocomotion(0);
    EXPECT_EQ(model->GetComponent<engine::Animation>()->CurrentClipName(), "IdleLegacy");
    EXPECT_FALSE(model->GetComponent<engine::Animator>()->GetBool("IsMoving"));
}

// The move parameter is set by its id where the controller has it; where it does not (or the model has
// no controller) the warning still names the parameter, and a model with another controller is driven.
TEST_F(AnimationRelayTest, AMoveParameterTheControllerLacksIsWarnedByName) {
    Make(2);
    crowd_->AddPopulation(1);
    // Renamed on the live relay, so the new name has to be picked up by the next PlayLocomotion
    // call.
    animators_->_moveParameterName = "IsFlying";
    animators_->PlayLocomotion(1);
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "no parameter 'IsFlying'"));
    // The name is recorded even though the controller has no such parameter.
    for (const auto& m : animators_->EffectReceivers) EXPECT_EQ(m->AnimState(), "IsFlying");

    animators_->_moveParameterName = "IsMoving";
    animators_->PlayLocomotion(1);
    for (const auto& m : animators_->EffectReceivers) EXPECT_TRUE(Moving(m.Get()));
    // A controller swapped in under the same receiver is checked again.
    auto* animator = animators_->EffectReceivers.front()->ActiveAnimator();
    // The Animator object stays the same while its controller goes. A parameter lookup remembered
    // for the animator alone would be out of date here, and again when the controller returns
    // below.
    animator->SetController(nullptr);
    animators_->PlayLocomotion(0);
    EXPECT_TRUE(
        LogSink().Contains(engine::LogLevel::Warning, "has no controller; cannot set parameter 'IsMoving'"));
    animator->SetController(engine::AnimatorController::LoadByName(CrowdMemberTemplate::kControllerName));
    animators_->PlayLocomotion(1);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
}

TEST_F(AnimationRelayTest, JumpsReachOnlyMembersInTheSceneOrEveryAnimator) {
    Make(4);
    crowd_->AddPopulation(2);
    clips_->PlayLocomotion(1);
    // Two of the four members are shown. Those two switch to the jump clip, while the hidden two
    // keep RunLegacy from the call before.
    clips_->Jump();
    for (const auto& m : clips_->EffectReceivers)
        EXPECT_EQ(Clip(m.Get()), m->GetGameObject()->ActiveInHierarchy() ? "JumpLegacy" : "RunLegacy");
    animators_->PlayJump();
    const int jump = engine::Animator::StringToHash("Jump");
    // Unlike the clips, the trigger is set on hidden members as well. It is read before any frame
    // runs.
    for (const auto& m : animators_->EffectReceivers) EXPECT_TRUE(m->ActiveAnimator()->IsTriggerSet(jump));
}

}  // namespace
