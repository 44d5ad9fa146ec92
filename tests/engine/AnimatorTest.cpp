/*
 * Drives animator controllers and clip playback through whole world frames and checks the
 * resulting states, clip times, warnings and data errors. The fixture points the asset root at the
 * real assets; tests load the Fighter and CrowdMember controllers from there or parse small ones
 * from inline JSON. A parameter set between frames moves the state only when the next frame steps,
 * so the tests set, step and then look. The name comparison at the end needs neither a world nor
 * the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AssetFiles::SetRoot(MB_ASSET_DIR);
    }
    // Each call makes a new game object, so one test can hold several animators. A null controller
    // is accepted and gives an animator whose state name is empty.
    Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        GameObject* go = GameObject::Create("fighter");
        auto* a = go->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }
    // Advances the world by 1/60 s, the smallest step in which these tests let a transition
    // happen.
    static void Frame() { World::Current().Step(1.0 / 60.0); }
};

// The state is compared once, after the last frame; states passed through on the way are not
// checked.
struct Case {
    const char* name;
    std::vector<std::function<void(Animator&)>> frames;  // one action per frame, then that frame runs
    const char* expected;
};

// The fighter's graph as the board, the fight and the level flow drive it.
TEST_F(AnimatorTest, FighterParametersAndTriggersDriveTheRightState) {
    const int run = Animator::StringToHash("run");
    const int attack = Animator::StringToHash("attack");
    const int die = Animator::StringToHash("die");
    const int win = Animator::StringToHash("win");
    // There is no idle parameter: a fighter returns to idle when both bools are off. The death and
    // win cases call this in the same frame as their trigger.
    auto idle = [&](Animator& a) {
        a.SetBool(run, false);
        a.SetBool(attack, false);
    };
    // Bools stay on until an action clears them. In "attack while running" run is still true when
    // attack is set, and the attack wins. Two actions mean two frames, so a state must be reached
    // within one frame of its change.
    const std::vector<Case> cases = {
        {"starts idle", {[](Animator&) {}}, "idle"},
        {"run", {[&](Animator& a) { a.SetBool(run, true); }}, "run"},
        {"run then stop", {[&](Animator& a) { a.SetBool(run, true); }, idle}, "idle"},
        {"attack from idle", {[&](Animator& a) { a.SetBool(attack, true); }}, "attack"},
        {"attack while running",
         {[&](Animator& a) { a.SetBool(run, true); }, [&](Animator& a) { a.SetBool(attack, true); }},
         "attack"},
        {"wind-up ends in idle", {[&](Animator& a) { a.SetBool(attack, true); }, idle}, "idle"},
        {"die from a run",
         {[&](Animator& a) { a.SetBool(run, true); },
          [&](Animator& a) {
              idle(a);
              a.SetTrigger(die);
          }},
         "die"},
        {"win from an attack",
         {[&](Animator& a) { a.SetBool(attack, true); },
          [&](Animator& a) {
              idle(a);
              a.SetTrigger(win);
          }},
         "win"},
        {"die beats a bool set in the same frame",
         {[&](Animator& a) {
             // Both values are in place before the frame runs, so the outcome depends on the
             // controller's choice between two open transitions.
             a.SetBool(run, true);
             a.SetTrigger(die);
         }},
         "die"},
        {"a dead fighter stays dead while its bools change",
         {[&](Animator& a) { a.SetTrigger(die); }, [&](Animator& a) { a.SetBool(run, true); },
          [&](Animator& a) { a.SetBool(attack, true); }},
         "die"},
    };
    // The controller is shared, but each case gets its own animator, so bools left on or a dead
    // fighter in one case cannot influence the next.
    auto controller = AnimatorController::LoadByName("Fighter");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = MakeAnimator(controller);
        for (const auto& action : c.frames) {
            action(*a);
            Frame();
        }
        EXPECT_EQ(a->CurrentStateName(), c.expected);
        // Without this the fighters of earlier cases would be stepped along with the later ones.
        Destroy(a->GetGameObject());
    }
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheOneTransitionItFires) {
    // Both transitions wait for the same trigger, so one that outlived its first use would carry
    // the animator from a straight on to c.
    auto controller = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [{"name": "next", "type": "trigger"}],
        "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "c", "length": 1}],
        "transitions": [
            {"from": "a", "to": "b", "conditions": [{"parameter": "next"}]},
            {"from": "b", "to": "c", "conditions": [{"parameter": "next"}]}]})"),
                                                   "chain.json");
    Animator* a = MakeAnimator(controller);
    a->SetTrigger("next");
    a->SetTrigger("next");  // setting twice is still one trigger
    EXPECT_TRUE(a->IsTriggerSet(Animator::StringToHash("next")));
    // Five frames leave ample time to go on to c; staying in b shows that the first transition
    // used the trigger up, although it was set twice.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(a->CurrentStateName(), "b");
    EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("next")));

    // A trigger that no transition of the current state tests waits for one that does.
    a->SetTrigger("next");
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "c");
    // State c has no transition out, so nothing can consume this one: it stays set until
    // ResetTrigger clears it.
    a->SetTrigger("next");
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "c");
    EXPECT_TRUE(a->IsTriggerSet(Animator::StringToHash("next")));
    a->ResetTrigger("next");
    EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("next")));
}

TEST_F(AnimatorTest, ExitTimeNumbersAndSpeedFollowGameTime) {
    // The hit state lasts 0.5 s and does not loop, and exitTime 1 means one full length, so idle
    // follows after 0.5 s. From idle on, the two number conditions decide: speed above 0.5, then
    // combo equal to 3.
    auto controller = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [{"name": "speed", "type": "float"}, {"name": "combo", "type": "int", "default": 2}],
        "defaultState": "hit",
        "states": [{"name": "idle", "length": 1}, {"name": "hit", "length": 0.5, "loop": false},
                   {"name": "fast", "length": 1}, {"name": "combo", "length": 1}],
        "transitions": [
            {"from": "hit", "to": "idle", "hasExitTime": true, "exitTime": 1},
            {"from": "idle", "to": "fast", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.5}]},
            {"from": "fast", "to": "combo", "conditions": [{"parameter": "combo", "mode": "equals", "threshold": 3}]}]})"),
                                                   "exit.json");
    Animator* a = MakeAnimator(controller);
    Time::SetTimeScale(0);
    World::Current().RunFor(1.0);
    EXPECT_EQ(a->CurrentStateName(), "hit");  // game time stands still
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 0);

    Time::SetTimeScale(1);
    World::Current().RunFor(0.25);
    EXPECT_EQ(a->CurrentStateName(), "hit");
    // 0.25 s of a 0.5 s state is half its length. The tolerance of 0.05 is 0.025 s here, one and a
    // half frames.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 0.05f);
    // Makes 0.55 s in all, just past the exit at 0.5 s.
    World::Current().RunFor(0.3);
    EXPECT_EQ(a->CurrentStateName(), "idle");

    // The threshold is 0.5 as well, so this is the exact limit: "greater" must not let equality
    // through.
    a->SetFloat("speed", 0.5f);  // not greater
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "idle");
    a->SetFloat("speed", 0.6f);
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "fast");
    // The default of 2 is what has held the animator in fast, whose way out asks for exactly 3.
    EXPECT_EQ(a->GetInteger("combo"), 2);
    a->SetInteger("combo", 3);
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "combo");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Animator* a = MakeAnimator(AnimatorController::LoadByName("Fighter"));
    a->SetBool("jump", true);
    a->SetFloat("run", 1);
    // The name exists but is a bool in this controller, so the call is refused and no attack
    // starts.
    a->SetTrigger(Animator::StringToHash("attack"));
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "idle");
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no parameter 'jump'"));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "'run' is a bool, not a float"));
    // One warning for each of the three wrong calls; the third, from SetTrigger, is only counted
    // and its text is not checked.
    EXPECT_EQ(LogSink().Count(LogLevel::Warning), 3u);

    // Without a controller there are no parameters to find. Two calls bring a single warning,
    // which takes the count from 3 to 4.
    Animator* bare = MakeAnimator(nullptr);
    bare->SetBool("run", true);
    bare->SetBool("run", false);
    Frame();
    EXPECT_EQ(bare->CurrentStateName(), "");
    EXPECT_EQ(LogSink().Count(LogLevel::Warning), 4u);  // told once per animator
}

TEST_F(AnimatorTest, HiddenAnimatorsHoldTheirParametersAndState) {
    Animator* a = MakeAnimator(AnimatorController::LoadByName("Fighter"));
    a->GetGameObject()->SetActive(false);
    // The value is stored while the object is hidden and takes effect in the first frame after it
    // is shown again.
    a->SetBool("run", true);
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "idle");  // not stepped while hidden
    a->GetGameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(a->CurrentStateName(), "run");
}

TEST_F(AnimatorTest, BadControllerDataNamesTheEntry) {
    // The entry is the path of the offending place, with list positions in brackets:
    // transitions[0].conditions[0].mode is the mode of the first condition of the first
    // transition.
    struct Bad {
        const char* json;
        const char* entry;
    };
    // Beyond lengths and ranges, the parser checks how entries fit together. Transitions must name
    // existing states and parameters, and one with neither a condition nor an exit time is refused
    // as a whole. A bool cannot be tested with "greater", and "less" without a threshold is blamed
    // on the condition itself. Unknown keys such as "loops" or "value" are errors, not ignored.
    const std::vector<Bad> cases = {
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "a", "length": 0}]})", "states[0].length"},
        {R"({"states": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})", "states[1]"},
        {R"({"defaultState": "b", "states": [{"name": "a", "length": 1}]})", "defaultState"},
        {R"({"parameters": [{"name": "p", "type": "text"}], "states": [{"name": "a", "length": 1}]})",
         "parameters[0].type"},
        {R"({"states": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "z", "hasExitTime": true}]})",
         "transitions[0].to"},
        {R"({"states": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "a"}]})",
         "transitions[0]"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "q"}]}]})",
         "transitions[0].conditions[0].parameter"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "mode": "greater"}]}]})",
         "transitions[0].conditions[0].mode"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "mode": "less"}]}]})",
         "transitions[0].conditions[0]"},
        {R"({"states": [{"name": "attack", "length": 1e9}]})", "states[0].length"},
        {R"({"states": [{"name": "a", "length": 1, "speed": 1e9}]})", "states[0].speed"},
        {R"({"states": [{"name": "a", "length": 1, "loops": true}]})", "states[0].loops"},
        {R"({"states": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "a",
             "hasExitTime": true, "exitTime": 1e9}]})",
         "transitions[0].exitTime"},
        {R"({"states": [{"name": "a", "length": 1}], "transitions": [{"from": "a", "to": "a",
             "hasExitTime": true, "duration": 0.2}]})",
         "transitions[0].duration"},
        {R"({"parameters": [{"name": "p", "type": "bool", "value": true}], "states": [{"name": "a", "length": 1}]})",
         "parameters[0].value"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "value": 1}]}]})",
         "transitions[0].conditions[0].value"},
        {R"({"state": [], "states": [{"name": "a", "length": 1}]})", "state"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimatorController::FromJson(Json::parse(c.json), "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            // The file name handed to FromJson comes back in the error, so a message can point at
            // the right file.
            EXPECT_EQ(e.File(), "bad.json");
            EXPECT_EQ(e.Entry(), c.entry) << e.what();
        }
    }
    // A file that does not exist is reported by the same exception type as bad content, not by a
    // null controller.
    EXPECT_THROW(AnimatorController::Load("animation/NoSuchController.json"), DataError);
}

TEST_F(AnimatorTest, ClipAnimationPlaysByNameAndEndsByWrapMode) {
    GameObject* go = GameObject::Create("member");
    auto* anim = go->AddComponent<Animation>();
    // JumpLegacy gives no wrapMode and is expected to play once, as the check after its 0.4 s
    // shows.
    anim->AddClips(AnimationClip::ListFromJson(Json::parse(R"([
        {"name": "IdleLegacy", "length": 1, "wrapMode": "loop"},
        {"name": "RunLegacy", "length": 0.5, "wrapMode": "loop"},
        {"name": "JumpLegacy", "length": 0.4},
        {"name": "Land", "length": 0.2, "wrapMode": "clampForever"}])"),
                                               "clips.json"));
    EXPECT_FALSE(anim->Play("Swim"));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no clip named 'Swim'"));

    ASSERT_TRUE(anim->Play("RunLegacy"));
    World::Current().RunFor(0.3);
    anim->Play("RunLegacy");  // already playing: goes on
    // A restart would have put the time back to 0; about 0.3 s shows that the second Play left the
    // running clip alone.
    EXPECT_GT(anim->GetTime(), 0.2f);
    World::Current().RunFor(1.0);
    EXPECT_TRUE(anim->IsPlaying("RunLegacy"));

    anim->Play("JumpLegacy");
    // Changing to another clip, unlike playing the same one again, starts from 0.
    EXPECT_FLOAT_EQ(anim->GetTime(), 0);
    // 0.5 s is longer than the 0.4 s of the jump, so a clip that plays once is over by now.
    World::Current().RunFor(0.5);
    EXPECT_FALSE(anim->IsPlaying());

    anim->Play("Land");
    World::Current().RunFor(0.5);
    // Land lasts 0.2 s, yet after 0.5 s it still counts as playing: clampForever holds the last
    // position, a normalized time of 1, until something else is played or it is stopped.
    EXPECT_TRUE(anim->IsPlaying("Land"));
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 1);

    EXPECT_THROW(AnimationClip::ListFromJson(Json::parse(R"([{"name": "x", "length": -1}])"), "c.json"),
                 DataError);
}

// Controllers of every size keep each parameter apart, from their defaults on, across a switch of
// controller and a rebind.
TEST_F(AnimatorTest, ParametersOfSmallAndLargeControllersStayApart) {
    // Six parameters cover all four types, with and without defaults. The only transition needs
    // both "last", the final one in the list, and a level above 3, so a mixed-up value would show
    // in the state.
    auto large = AnimatorController::FromJson(Json::parse(R"({
        "parameters": [
            {"name": "a", "type": "bool"}, {"name": "b", "type": "bool", "default": true},
            {"name": "speed", "type": "float", "default": 0.5}, {"name": "level", "type": "int", "default": 3},
            {"name": "hit", "type": "trigger"}, {"name": "last", "type": "bool"}],
        "defaultState": "Rest",
        "states": [{"name": "Rest", "length": 1, "loop": true}, {"name": "Go", "length": 1, "loop": true}],
        "transitions": [{"from": "Rest", "to": "Go", "conditions": [
            {"parameter": "last", "mode": "if"}, {"parameter": "level", "mode": "greater", "threshold": 3}]}]
    })"),
                                              "large.json");
    Animator* animator = MakeAnimator(large);
    EXPECT_FALSE(animator->GetBool("a"));
    EXPECT_TRUE(animator->GetBool("b"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("level"), 3);

    animator->SetBool("last", true);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Rest");  // level is not above 3 yet
    animator->SetInteger("level", 4);
    // No transition tests this trigger, so it must still be set after the frame that moves the
    // state to Go.
    animator->SetTrigger("hit");
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Go");
    // None of these was touched, so they must still hold their defaults after their neighbours
    // changed.
    EXPECT_FALSE(animator->GetBool("a"));
    EXPECT_TRUE(animator->GetBool("b"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("hit")));

    // To a small controller and back: each starts over from its own defaults.
    animator->SetController(AnimatorController::LoadByName("CrowdMember"));
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    animator->SetBool("IsMoving", true);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // Nothing is remembered from the first time this controller was in use: level was 4 then and
    // is 3 again, and the state is back at Rest.
    animator->SetController(large);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    EXPECT_FALSE(animator->GetBool("last"));
    EXPECT_EQ(animator->GetInteger("level"), 3);
    animator->SetFloat("speed", 2);
    // Rebind goes back to the defaults under the same controller: speed falls from 2 to 0.5.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
}

// Replacing the clip that plays (or played last) changes it in place: its new length and mode hold
// from the next step, and it is still the clip that plays.
TEST_F(AnimatorTest, ReplacingThePlayingClipTakesEffectAtOnce) {
    GameObject* go = GameObject::Create("member");
    auto* anim = go->AddComponent<Animation>();
    // Keeps the first clip from starting by itself, so the state before the first Play can be
    // checked.
    anim->SetPlayAutomatically(false);
    anim->AddClip({"Run", 1.0f, WrapMode::Loop});
    anim->AddClip({"Jump", 0.4f, WrapMode::Once});
    EXPECT_EQ(anim->CurrentClipName(), "");
    // Nothing plays yet and the current name is empty, but asking for the empty name must not
    // count as a match.
    EXPECT_FALSE(anim->IsPlaying(""));
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 0);

    ASSERT_TRUE(anim->Play("Run"));
    World::Current().RunFor(0.5);
    // The clip stands at about 0.5 s, already past the new end at 0.25 s. The replacement alone
    // does not stop it; the next step finds the end and does.
    anim->AddClip({"Run", 0.25f, WrapMode::Once});
    EXPECT_TRUE(anim->IsPlaying("Run"));
    Frame();
    EXPECT_FALSE(anim->IsPlaying());  // past the new, shorter end of a clip that no longer loops
    // The name stays after the clip has ended, so the clip that played last can still be asked
    // for.
    EXPECT_EQ(anim->CurrentClipName(), "Run");

    ASSERT_TRUE(anim->Play("Jump"));
    // With its former mode Once the jump would be over after 0.4 s. The new mode keeps it at its
    // end for the whole second.
    anim->AddClip({"Jump", 0.4f, WrapMode::ClampForever});
    World::Current().RunFor(1.0);
    EXPECT_TRUE(anim->IsPlaying("Jump"));
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(), 1);
    anim->Stop("Run");  // not the current clip: nothing happens
    EXPECT_TRUE(anim->IsPlaying());
    anim->Stop("Jump");
    EXPECT_FALSE(anim->IsPlaying());
}

// Names are compared a word at a time: every length from empty past the words' sizes, with one
// differing byte at each place, and names of other lengths sharing a start.
TEST(AnimationNameTest, SameTextOnlyWhenEveryByteAndTheLengthAgree) {
    const std::string base = "AbcdefghijklmnopqrstU";
    // Runs from the empty name to all 21 letters, the full length included.
    for (size_t n = 0; n <= base.size(); ++n) {
        const std::string a = base.substr(0, n);
        std::string b = a;
        EXPECT_TRUE(SameAnimationName(a, b)) << n;
        for (size_t i = 0; i < n; ++i) {
            // The letter '#' does not occur in the base text, so the two names differ at exactly
            // this place.
            b[i] = '#';
            EXPECT_FALSE(SameAnimationName(a, b)) << n << " at " << i;
            // Put back before the next round, so there is only one differing byte at a time.
            b[i] = a[i];
        }
        // The empty name has no shorter one to compare with, and n - 1 would wrap round to a huge
        // unsigned number.
        if (n > 0) {
            EXPECT_FALSE(SameAnimationName(a, a.substr(0, n - 1))) << n;
        }
        // The remainder keeps the index inside the text: at n = 21 it gives 0, and the added
        // letter is 'A'.
        EXPECT_FALSE(SameAnimationName(a, a + base[n % base.size()])) << n;
    }
    // Equal texts in different places, and the views of a longer text.
    const std::string run = "RunLegacy", text = "xxRunLegacyxx";
    // The view covers just "RunLegacy" although more letters follow it in memory, so the
    // comparison must stop at the given length. The second view, "xRunLegac", has the same length
    // but starts one letter early.
    EXPECT_TRUE(SameAnimationName(run, std::string_view(text).substr(2, 9)));
    EXPECT_FALSE(SameAnimationName(run, std::string_view(text).substr(1, 9)));
}

}  // namespace
