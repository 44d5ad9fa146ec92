/*
 * Tests tweened UI animation from single records up to the asset files. A record is tied to a
 * rectangle by Initialize and started by Play; the asset and the element component each combine a
 * show, a loop and a hide record and keep track of the tween that runs on a target. The loader
 * tests then read such records from JSON, check defaults and refusals, and load the shipped files.
 * Time moves only when a test runs frames, so positions in the middle of a tween can be compared
 * with exact fractions of its duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/ElementUiAnimation.h"
#include "game/framework/ui/UIAnimationLoader.h"
#include "game/framework/ui/UIAnimationSo.h"
#include "game/framework/ui/UIDotweenAnimation.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace com::zelk::ui::runtime;
using Type = UIDotweenAnimation::AnimationType;

namespace {

// Uses linear easing, not the record's default, so that half the duration means half the way. The
// loop, delay and relative settings keep their defaults unless a test changes them.
UIDotweenAnimation Record(Type type, Vector2 from, Vector2 to, float duration) {
    UIDotweenAnimation a;
    a.animationType = type;
    a.From = from;
    a.To = to;
    a.Duration = duration;
    a.Ease = Ease::Linear;
    return a;
}

// The fixture steps the world itself, so durations in the tests are best read as frames: 0.5 s is
// five.
class UIAnimationTest : public testing_support::EngineTest {
protected:
    // Frames of 0.1 s: the tweens here end on frame boundaries.
    static void Run(int frames) { World::Current().RunFrames(frames, 0.1); }
};

TEST_F(UIAnimationTest, DefaultsAndTypeNone) {
    UIDotweenAnimation a;
    EXPECT_EQ(a.animationType, Type::Move);
    EXPECT_EQ(a.Ease, Ease::InQuad);
    EXPECT_EQ(a.Loop, 1);
    EXPECT_FALSE(a.IsLoopLifetime());

    RectTransform* rt = RectTransform::Create("r");
    rt->SetAnchoredPosition({5, 5});
    UIDotweenAnimation none = Record(Type::None, {9, 9}, {1, 1}, 1);
    // For other types, passing true puts From on the rectangle at once; for None it must leave the
    // (5, 5) set above. Play then returns an empty tween, which converts to false.
    none.Initialize(rt, true);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(5, 5));
    EXPECT_FALSE(none.Play());
    UIDotweenAnimation move = Record(Type::Move, {0, 0}, {1, 1}, 1);
    EXPECT_FALSE(move.Play());  // no rectangle given
}

TEST_F(UIAnimationTest, ScaleKeepsDepthOneAndMoveReachesItsEnd) {
    RectTransform* rt = RectTransform::Create("r");
    UIDotweenAnimation scale = Record(Type::Scale, {0, 0}, {1, 1}, 0.5f);
    scale.Initialize(rt, true);
    // From and To have two components, so the depth is supplied as 1. It stays 1 even where the
    // scale itself is 0.
    EXPECT_EQ(rt->GetLocalScale(), Vector3(0, 0, 1));
    ASSERT_TRUE(scale.Play());
    Run(5);
    EXPECT_EQ(rt->GetLocalScale(), Vector3(1, 1, 1));

    UIDotweenAnimation move = Record(Type::Move, {-100, 0}, {100, 50}, 0.5f);
    move.Initialize(rt, true);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(-100, 0));
    move.Play();
    Run(5);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(100, 50));
}

TEST_F(UIAnimationTest, RelativeRotationAddsToTheAnglesItStartsFrom) {
    RectTransform* rt = RectTransform::Create("card");
    UIDotweenAnimation flip = Record(Type::Rotate, {0, 0}, {0, 180}, 0.5f);
    flip.IsRelative = true;
    flip.Initialize(rt, false);
    flip.Play();
    Run(5);
    // A half turn may be read back as 180 or -180; adding 360 before the remainder maps both to
    // 180.
    EXPECT_NEAR(std::fmod(rt->GetLocalEulerAngles().y + 360, 360), 180, 0.1f);
    // Played again without a new Initialize, so the second half turn must build on the angles the
    // first one left.
    flip.Play();
    Run(5);
    const Vector3 e = rt->GetLocalEulerAngles();
    // Back to facing front: 360 degrees turned in all.
    EXPECT_NEAR(Quaternion::Angle(rt->GetLocalRotation(), Quaternion::Identity()), 0, 0.1f) << e.y;

    // IsRelative means nothing to a move.
    UIDotweenAnimation move = Record(Type::Move, {10, 10}, {20, 0}, 0.5f);
    // To stays an absolute position here: a relative move from (10, 10) by (20, 0) would end at
    // (30, 10), not at (20, 0).
    move.IsRelative = true;
    move.Initialize(rt, true);
    move.Play();
    Run(5);
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(20, 0));
}

TEST_F(UIAnimationTest, YoyoLoopsGoThereBackAndThereAgain) {
    RectTransform* rt = RectTransform::Create("r");
    UIDotweenAnimation a = Record(Type::Move, {0, 0}, {100, 0}, 1);
    // Three passes: 0 to 100, back to 0, and to 100 again. With 1 s for each, a pass takes ten
    // frames, and an odd count ends at To.
    a.Loop = 3;
    a.LoopType = LoopType::Yoyo;
    a.Initialize(rt, true);
    a.Play();
    Run(10);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 100, 1e-3f);
    // Frame 15 is halfway through the way back, hence 50.
    Run(5);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 50, 1e-3f);
    Run(5);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 0, 1e-3f);
    Run(10);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 100, 1e-3f);
    Run(10);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 100, 1e-3f);  // done after three passes
}

TEST_F(UIAnimationTest, AssetShowChainsItsLoopAndHideStopsIt) {
    UIDotweenAnimation loop = Record(Type::Scale, {1, 1}, {2, 2}, 1);
    // -1 means without end, so this tween stops only when something stops it.
    loop.Loop = -1;
    // The show ends at scale 1, where the loop begins, so the change from one to the other makes
    // no jump.
    UIAnimationSo asset(Record(Type::Scale, {0, 0}, {1, 1}, 0.5f), loop,
                        Record(Type::Scale, {1, 1}, {0, 0}, 0.5f));
    RectTransform* rt = RectTransform::Create("content");
    Tween show = asset.Show(rt);
    ASSERT_TRUE(show);
    Run(5);
    // After 0.5 s the handle from Show is finished, and the loop runs as a tween of its own. A
    // caller who wants the current one has to ask for it by rectangle.
    EXPECT_FALSE(show.IsActive());
    Tween looping = asset.TweenOf(rt);
    EXPECT_TRUE(looping.IsActive());
    Run(5);
    // Five frames into a 1 s loop from 1 to 2 the scale is near 1.5. The looser bound leaves room
    // for the frame in which the loop takes over.
    EXPECT_GT(rt->GetLocalScale().x, 1.2f);

    // Hide takes effect before any frame is run: the loop is dead and the scale is back at 1 right
    // after the call.
    asset.Hide(rt);
    EXPECT_FALSE(looping.IsActive());
    EXPECT_EQ(rt->GetLocalScale(), Vector3(1, 1, 1));  // the hide starts from its own start value
    Run(5);
    EXPECT_EQ(rt->GetLocalScale(), Vector3(0, 0, 1));

    // No live target: none, and the running tween is left alone.
    Tween again = asset.Show(rt);
    EXPECT_FALSE(asset.Show(nullptr));
    RectTransform* gone = RectTransform::Create("gone");
    // The pointer is kept on purpose after its object is destroyed: the asset must see that the
    // target is gone and return no tween.
    DestroyImmediate(gone->GetGameObject());
    EXPECT_FALSE(asset.Hide(gone));
    EXPECT_TRUE(again.IsActive());
}

TEST_F(UIAnimationTest, OneAssetOnTwoPanelsKeepsOneTweenPerContent) {
    // Both contents share a single asset object, so its tweens have to be kept per rectangle; a
    // single slot would let the second panel's show stop the first one's.
    UIAnimationSo asset(Record(Type::Move, {0, -400}, {0, 0}, 1), std::nullopt, std::nullopt);
    RectTransform* first = RectTransform::Create("firstContent");
    RectTransform* second = RectTransform::Create("secondContent");
    Tween a = asset.Show(first);
    Run(3);
    asset.Show(second);
    EXPECT_TRUE(a.IsActive());  // the first panel's content goes on
    // The first content has then run 13 frames and the second 10, which is just the 1 s both need.
    Run(10);
    EXPECT_EQ(first->GetAnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(second->GetAnchoredPosition(), Vector2(0, 0));

    // A second show on the same content stops the one it runs.
    Tween c = asset.Show(first);
    // Stops partway at 0.3 s of 1 s, so that the tween is still live and its end can be put down
    // to the second show.
    Run(3);
    Tween d = asset.Show(first);
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
}

TEST_F(UIAnimationTest, ElementLoopFollowsItsShowUnlessItsTypeIsNone) {
    RectTransform* rt = RectTransform::Create("badge");
    auto* element = rt->GetGameObject()->AddComponent<ElementUiAnimation>();
    // The target is given before Initialize, which places the show's start value on it, as the
    // zero scale below shows.
    element->SetTarget(rt);
    UIDotweenAnimation loop = Record(Type::Move, {0, 0}, {0, 30}, 0.5f);
    loop.Loop = -1;
    loop.LoopType = LoopType::Yoyo;
    element->SetAnimations(Record(Type::Scale, {0, 0}, {1, 1}, 0.3f), loop, std::nullopt);
    element->Initialize();
    EXPECT_EQ(rt->GetLocalScale(), Vector3(0, 0, 1));
    Tween show = element->Show();
    // Four frames are 0.4 s, one frame more than the show's 0.3 s, so its end does not hang on the
    // rounding of summed frame times.
    Run(4);
    EXPECT_FALSE(show.IsActive());
    EXPECT_TRUE(element->CurrentTween().IsActive());  // the loop
    EXPECT_FALSE(element->Hide());                    // no hide record: none, and the loop is stopped
    EXPECT_FALSE(element->CurrentTween().IsActive());

    // The loop record is still present but has type None. After the same 0.4 s the show has ended
    // and nothing has taken its place.
    loop.animationType = Type::None;
    element->SetAnimations(Record(Type::Scale, {0, 0}, {1, 1}, 0.3f), loop, std::nullopt);
    element->Initialize();
    element->Show();
    Run(4);
    EXPECT_FALSE(element->CurrentTween().IsActive());
}

TEST_F(UIAnimationTest, ElementRefusesAHideThatNeverEnds) {
    auto* element = RectTransform::Create("e")->GetGameObject()->AddComponent<ElementUiAnimation>();
    UIDotweenAnimation hide = Record(Type::Move, {0, 0}, {0, 10}, 0.2f);
    // A caller that waits for an endless hide would wait forever, so the record is turned down
    // when it is set: the error is already logged before Initialize.
    hide.Loop = -1;
    element->SetAnimations(std::nullopt, std::nullopt, hide);
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 1u);
    // A valid target is supplied so that the empty result of Hide comes from the refused record
    // and not from a missing rectangle.
    element->SetTarget(element->GetGameObject()->GetTransformAs<RectTransform>());
    element->Initialize();
    EXPECT_FALSE(element->Hide());
}

TEST_F(UIAnimationTest, LoaderReadsRecordsWithDefaults) {
    // Enumerations may be written as names or as numbers: 3 is read as Rotate and 1 as Linear. The
    // show leaves out Loop and Delay to bring in their defaults, and null stands for a record that
    // is absent on purpose.
    const Json json = Json::parse(R"({
        "_animationShow": {"animationType": "Scale", "Ease": "OutBack", "Duration": 0.3, "From": [0.5, 0.5],
                           "To": [1, 1]},
        "_animationLoop": {"animationType": 3, "Ease": 1, "Duration": 2, "Loop": -1, "LoopType": "Incremental",
                           "To": [0, 360], "IsRelative": true},
        "_animationHide": null
    })");
    auto asset = UIAnimationLoader::Parse(json, "ui/test.json");
    ASSERT_TRUE(asset->AnimationShow());
    EXPECT_EQ(asset->AnimationShow()->animationType, Type::Scale);
    EXPECT_EQ(asset->AnimationShow()->Ease, Ease::OutBack);
    EXPECT_EQ(asset->AnimationShow()->Loop, 1);
    EXPECT_EQ(asset->AnimationShow()->Delay, 0);
    EXPECT_EQ(asset->AnimationShow()->From, Vector2(0.5f, 0.5f));
    ASSERT_TRUE(asset->AnimationLoop());
    EXPECT_EQ(asset->AnimationLoop()->animationType, Type::Rotate);
    EXPECT_EQ(asset->AnimationLoop()->Ease, Ease::Linear);
    EXPECT_EQ(asset->AnimationLoop()->LoopType, LoopType::Incremental);
    // Loop -1 is accepted in this role, while the show and the hide are refused for it in the next
    // test.
    EXPECT_TRUE(asset->AnimationLoop()->IsLoopLifetime());
    EXPECT_TRUE(asset->AnimationLoop()->IsRelative);
    EXPECT_FALSE(asset->AnimationHide());

    // A record with no fields at all takes every default.
    auto bare = UIAnimationLoader::ParseRecord(Json::object(), UIAnimationLoader::Role::Show, "f", "e");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->animationType, Type::Move);
    EXPECT_EQ(bare->Ease, Ease::InQuad);
}

TEST_F(UIAnimationTest, LoaderRejectsBadDataNamingFileEntryAndReason) {
    struct Case {
        const char* json;
        const char* entry;
        const char* reason;
    };
    // Besides types and names, the table covers limits on time. A show or hide may take 5 seconds
    // in all, with its delay and repeats: 2 x 3 = 6 and 4 + 1.5 = 5.5 are both too long although
    // each single value is allowed. Such sums are reported at Loop, even in the second case, which
    // does not write that field. The last case shows that all three keys must be there: null is
    // accepted, leaving one out is not.
    const Case cases[] = {
        {R"({"_animationShow": {"Loop": -1}})", "_animationShow.Loop", "without end"},
        {R"({"_animationHide": {"Loop": -1}})", "_animationHide.Loop", "without end"},
        {R"({"_animationLoop": {"Loop": 0}})", "_animationLoop.Loop", "at least 1"},
        {R"({"_animationLoop": {"Loop": -2}})", "_animationLoop.Loop", "at least 1"},
        {R"({"_animationShow": {"Loop": 1.5}})", "_animationShow.Loop", "whole number"},
        {R"({"_animationShow": {"Duration": -1}})", "_animationShow.Duration", "at least 0"},
        {R"({"_animationShow": {"Delay": "soon"}})", "_animationShow.Delay", "number"},
        {R"({"_animationShow": {"Ease": "Wobbly"}})", "_animationShow.Ease", "Wobbly"},
        {R"({"_animationShow": {"animationType": 7}})", "_animationShow.animationType", "7"},
        {R"({"_animationShow": {"LoopType": true}})", "_animationShow.LoopType", "name or a number"},
        {R"({"_animationShow": {"From": [1]}})", "_animationShow.From", "two numbers"},
        {R"({"_animationShow": {"IsRelative": 1}})", "_animationShow.IsRelative", "true or false"},
        {R"({"_animationShow": {"Durration": 1}})", "_animationShow.Durration", "not a field"},
        {R"({"_animationShow": [1, 2]})", "_animationShow", "object or null"},
        {R"({"_show": {}})", "_show", "not a field"},
        // A popup that takes input only after a show of 1e9 seconds holds the player on it.
        {R"({"_animationShow": {"Duration": 1e9}})", "_animationShow.Duration", "at most 5 seconds"},
        {R"({"_animationLoop": {"Delay": 6}})", "_animationLoop.Delay", "at most 5 seconds"},
        {R"({"_animationShow": {"Duration": 2, "Loop": 3}})", "_animationShow.Loop", "5 seconds in all"},
        {R"({"_animationHide": {"Delay": 4, "Duration": 1.5}})", "_animationHide.Loop", "5 seconds in all"},
        {R"({"_animationLoop": {"Duration": 1, "Loop": 5000}})", "_animationLoop.Loop", "at most 1000"},
        {R"({"_animationShow": null, "_animationHide": null})", "_animationLoop", "is missing"},
    };
    for (const Case& c : cases) {
        try {
            UIAnimationLoader::Parse(Json::parse(c.json), "ui/bad.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "ui/bad.json") << c.json;
            EXPECT_EQ(e.Entry(), c.entry) << c.json;
            // A fragment of the reason is enough, so that messages can be reworded; the file and
            // entry lead to the faulty value and are compared in full.
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.json << ": " << e.Reason();
        }
    }
    // The top level must be an object; an array is refused with the same type of error as a bad
    // field.
    EXPECT_THROW(UIAnimationLoader::Parse(Json::array(), "ui/bad.json"), DataError);
}

TEST_F(UIAnimationTest, ShippedAssetsLoadAndRegisterByName) {
    // Points the file access at the real assets, and has to come before RegisterFolder, which
    // takes its folder relative to that root.
    AssetFiles::SetRoot(MB_ASSET_DIR);
    auto names = UIAnimationLoader::RegisterFolder("ui");
    // Without this check an empty folder would let the loop below pass with nothing tested.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto asset = Resources::LoadAsset<UIAnimationSo>(name);
        // Asserts instead of expecting, because the next lines go through the pointer.
        ASSERT_TRUE(asset) << name;
        // A show and a hide are required of every shipped asset; a loop is optional and so is not
        // checked.
        EXPECT_TRUE(asset->AnimationShow()) << name;
        EXPECT_TRUE(asset->AnimationHide()) << name;
        // Takes the name out again, so that assets registered here do not stay behind for later
        // tests.
        Resources::Unregister(name);
    }
    // A missing folder is an error, not an empty list, so a mistyped path is noticed when the
    // assets are registered.
    EXPECT_THROW(UIAnimationLoader::RegisterFolder("no_such_folder"), DataError);
}

}  // namespace
