/*
 * Checks a wrapper whose calls can be chained and are passed on to a scene skeleton or a canvas
 * skeleton. Make builds a card with either, both or neither of them, sharing one data asset; the
 * tests then chain calls, advance time with Run and read the result from the skeletons themselves.
 * Animation and skin calls go to the scene skeleton while it exists and otherwise to the canvas
 * one, whereas tint and new skeleton data concern the canvas skeleton only. Bad requests end in a
 * warning and leave the chain intact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/spine/SpineAnim.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::skeleton;
using Brov::Runtime::SpineAnim;

namespace {

// The durations of 1, 0.5 and 2 seconds are the basis for the run times in the tests, so changing
// them shifts the expected events. The skin "gold" swaps the attachment of the one slot, which
// makes a skin change visible.
const char* kCard = R"({
    "slots": [{"name": "body", "attachment": "body"}],
    "skins": [{"name": "gold", "attachments": {"body": "body_gold"}}],
    "animations": [{"name": "idle", "duration": 1.0}, {"name": "attack", "duration": 0.5},
                   {"name": "win", "duration": 2.0}]})";

class SpineAnimTest : public testing_support::EngineTest {
  protected:
    // Both skeletons of a card point to this same asset, while each has its own animation state
    // and skin.
    std::shared_ptr<SkeletonDataAsset> data = SkeletonDataAsset::FromJson(Json::parse(kCard), "card.json");

    // A card with the skeletons the template asks for, each on a child of the wrapper's object.
    SpineAnim* Make(bool world, bool ui) {
        GameObject* root = GameObject::Create("card");
        auto* spine = root->AddComponent<SpineAnim>();
        SkeletonAnimation* w = nullptr;
        SkeletonGraphic* g = nullptr;
        if (world) {
            w = GameObject::Create("world", root->GetTransform())->AddComponent<SkeletonAnimation>();
            w->SetSkeletonDataAsset(data);
        }
        if (ui) {
            g = GameObject::Create("ui", root->GetTransform())->AddComponent<SkeletonGraphic>();
            g->SetSkeletonDataAsset(data);
        }
        // A skeleton that was not asked for is passed as null, which is how the missing-skeleton
        // cases are made.
        spine->SetReferences(w, g);
        return spine;
    }
    // The renderer must have an animation state, so don't use this on a skeleton without data.
    static TrackEntry Current(SkeletonRenderer* r, int track = 0) {
        return r->GetAnimationState()->GetCurrent(track);
    }
    static void Run(double seconds) { World::Current().RunFor(seconds); }
};

TEST_F(SpineAnimTest, TheSceneSkeletonIsChosenWhileItExistsThenTheCanvasOne) {
    SpineAnim* spine = Make(true, true);
    SkeletonAnimation* world = spine->GetSkeletonAnimation().Get();
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    spine->SetSpineAnimation("idle", true).AddSpineAnimation("win", false, 0).SetSkin("gold");
    EXPECT_EQ(Current(world).AnimationName(), "idle");
    // "win" waits behind the looping "idle", so it is counted as queued and not as current.
    EXPECT_EQ(world->GetAnimationState()->QueuedCount(0), 1);
    EXPECT_EQ(world->GetSkeleton()->GetSkinName(), "gold");
    EXPECT_FALSE(Current(ui).IsValid());
    EXPECT_EQ(ui->GetSkeleton()->GetSkinName(), "default");
    EXPECT_EQ(spine->GetSkeleton(), world->GetSkeleton());

    // The wrapper's reference turns false at once, and the next call goes to the canvas skeleton
    // without a frame in between.
    DestroyImmediate(world->GetGameObject());
    EXPECT_FALSE(spine->GetSkeletonAnimation());
    spine->SetSpineAnimation("attack", false);
    EXPECT_EQ(Current(ui).AnimationName(), "attack");
    EXPECT_FALSE(Current(ui).GetLoop());
    EXPECT_EQ(spine->GetAnimationState(), ui->GetAnimationState());
}

TEST_F(SpineAnimTest, ACanvasOnlyCardLoopsIdleAndReportsEachCompletion) {
    SpineAnim* spine = Make(false, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    std::vector<std::string> events;
    spine->SetSpineAnimation("idle", true, nullptr);
    EXPECT_EQ(Current(ui).AnimationName(), "idle");
    EXPECT_TRUE(Current(ui).GetLoop());
    Run(2.5);  // an empty action is bound and does nothing

    spine->SetSpineAnimation(
        "idle", true, [&] { events.push_back("start"); }, [&] { events.push_back("complete"); });
    // A loop of one second completes at 1.0 and 2.0; the extra 0.05 allows for frame steps. The
    // start action runs once, not again on each loop.
    Run(2.05);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "complete"}));

    // On another track, once.
    spine->SetSpineAnimation(1, "attack", false, [&] { events.push_back("attack"); });
    Run(1.0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "attack"), 1);
}

TEST_F(SpineAnimTest, QueuedAnimationsStartAfterTheirDelay) {
    SpineAnim* spine = Make(false, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    // A delay of 0 behind a playing animation means waiting for its end, so "idle" starts at 0.5.
    // Track 1 is empty, so "win" starts after its own 0.3. The checks at 0.2, 0.4 and 0.6 seconds
    // fall on either side of these moments.
    spine->SetSpineAnimation("attack", false)
        .AddSpineAnimation("idle", true, 0)
        .AddSpineAnimation(1, "win", false, 0.3f);
    Run(0.2);
    EXPECT_EQ(Current(ui).AnimationName(), "attack");
    EXPECT_FALSE(Current(ui, 1).IsStarted());
    Run(0.2);
    EXPECT_TRUE(Current(ui, 1).IsStarted());
    Run(0.2);
    EXPECT_EQ(Current(ui).AnimationName(), "idle");
}

TEST_F(SpineAnimTest, ClearingMixesOneTrackOrAllOutOverAThirdOfASecond) {
    SpineAnim* spine = Make(false, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    spine->SetSpineAnimation("idle", true).SetSpineAnimation(1, "attack", true, nullptr);
    Run(0.1);
    spine->ClearSpineAnimation(1);
    // Clearing doesn't cut the track off: it puts an empty animation there and blends out of
    // "attack", which stays readable as the one being mixed from.
    EXPECT_TRUE(Current(ui, 1).IsEmptyAnimation());
    EXPECT_FLOAT_EQ(Current(ui, 1).MixDuration(), SpineAnim::MixDuration);
    EXPECT_EQ(ui->GetAnimationState()->GetMixingFrom(1).AnimationName(), "attack");
    EXPECT_EQ(Current(ui).AnimationName(), "idle");
    // 0.4 seconds is longer than the mix of 0.333, so the old animation is released. Track 0 must
    // not have noticed.
    Run(0.4);
    EXPECT_FALSE(ui->GetAnimationState()->GetMixingFrom(1).IsValid());
    EXPECT_EQ(Current(ui).AnimationName(), "idle");

    spine->ClearAllSpineAnimation();
    EXPECT_TRUE(Current(ui, 0).IsEmptyAnimation());
    EXPECT_FLOAT_EQ(Current(ui, 0).MixDuration(), 0.333f);
}

TEST_F(SpineAnimTest, BadNamesAndMissingSkeletonsWarnAndTheChainGoesOn) {
    SpineAnim* spine = Make(false, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    spine->SetSpineAnimation("idle", true);
    int completions = 0;
    // Good and bad calls are mixed in one chain. The unknown names and the negative track are
    // refused before they change anything, and the last call still takes effect.
    spine->SetSpineAnimation("dance", true, [&] { ++completions; })
        .AddSpineAnimation("jump", false, 0)
        .SetSpineAnimation(-1, "idle", true, nullptr)
        .SetSkin("silver")
        .SetSkin("gold");
    EXPECT_EQ(Current(ui).AnimationName(), "idle");  // what played goes on
    EXPECT_EQ(ui->GetAnimationState()->QueuedCount(0), 0);
    EXPECT_EQ(ui->GetSkeleton()->GetSkinName(), "gold");
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no animation \"dance\""));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no animation \"jump\""));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "track -1"));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no skin \"silver\""));
    // Three seconds are three loops of the "idle" that kept playing. The action given with the
    // refused "dance" must not have been attached to it.
    Run(3.0);
    EXPECT_EQ(completions, 0);

    // With neither skeleton the calls still return the wrapper, so callers can chain without
    // checking, but the two getters return null and have to be checked.
    SpineAnim* bare = Make(false, false);
    bare->SetSpineAnimation("idle", true).ClearAllSpineAnimation().SetSkin("gold").SetColor(Color::Black());
    EXPECT_EQ(bare->GetAnimationState(), nullptr);
    EXPECT_EQ(bare->GetSkeleton(), nullptr);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "no canvas skeleton to tint"));

    // A canvas skeleton without data is no better than none.
    SpineAnim* empty = Make(false, true);
    empty->GetSkeletonGraphic()->SetSkeletonDataAsset(nullptr);
    // Forces a rebuild, so that the skeleton really is without a state and not still using the one
    // from its old data.
    empty->GetSkeletonGraphic()->Initialize(true);
    empty->SetSpineAnimation("idle", true);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "has no data to play \"idle\""));
}

TEST_F(SpineAnimTest, SetSkinResetsTheSlotsAndPosesAtOnce) {
    SpineAnim* spine = Make(false, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    spine->SetSpineAnimation("idle", true);
    Run(0.5);
    // Empties the pose by hand. No frame runs after this, so the entry found below can only come
    // from SetSkin applying the animation itself.
    ui->GetSkeleton()->SetPose({});
    spine->SetSkin("gold");
    EXPECT_EQ(ui->GetSkeleton()->AttachmentOf("body"), "body_gold");
    ASSERT_EQ(ui->GetSkeleton()->Pose().size(), 1u);
    EXPECT_EQ(ui->GetSkeleton()->Pose()[0].animation, "idle");
}

TEST_F(SpineAnimTest, SetColorOwnsOneCopyOfTheMaterialAndReTintsIt) {
    SpineAnim* spine = Make(true, true);
    SkeletonGraphic* ui = spine->GetSkeletonGraphic().Get();
    // The material the graphic starts with may be in use by others, so it is kept here to show
    // that tinting leaves it white.
    const auto shared = ui->GetMaterial();
    spine->SetColor(Color::Black());
    const auto first = ui->GetMaterial();
    EXPECT_NE(first, shared);
    EXPECT_EQ(first->GetColor("_Color"), Color::Black());
    EXPECT_EQ(shared->GetColor("_Color"), Color::White());  // other graphics keep theirs

    spine->SetColor(Color::White());
    // The second tint reuses the copy from the first call instead of making another one.
    EXPECT_EQ(ui->GetMaterial(), first);
    EXPECT_EQ(first->GetColor("_Color"), Color::White());
    EXPECT_EQ(first.use_count(), 3);  // the graphic, the wrapper and this test: nothing piles up

    // Someone else gave the graphic another material: that one is copied, not written over.
    auto replaced = std::make_shared<Material>("Replaced");
    ui->SetMaterial(replaced);
    spine->SetColor(Color::Red());
    EXPECT_NE(ui->GetMaterial(), replaced);
    // The replacement is copied under the same name and the copy gets the red tint. The wrapper
    // therefore has to notice that the graphic no longer uses its own copy.
    EXPECT_EQ(ui->GetMaterial()->GetName(), "Replaced");
    EXPECT_EQ(replaced->GetColor("_Color"), Color::White());
}

TEST_F(SpineAnimTest, NewSkeletonDataReachesOnlyTheCanvasSkeleton) {
    // Has only "idle", at 0.5 seconds instead of 1, so the duration tells which asset is in use.
    auto other = SkeletonDataAsset::FromJson(
        Json::parse(R"({"animations": [{"name": "idle", "duration": 0.5}]})"), "boss.json");
    SpineAnim* worldOnly = Make(true, false);
    worldOnly->SetSpineAnimation("attack", true);
    // Without a canvas skeleton the call changes nothing and still returns the wrapper; the scene
    // skeleton keeps its data and goes on playing.
    EXPECT_EQ(&worldOnly->SetSkeletonDataAsset(other), worldOnly);
    EXPECT_EQ(worldOnly->GetSkeletonAnimation()->GetSkeletonDataAsset(), data);
    EXPECT_EQ(Current(worldOnly->GetSkeletonAnimation().Get()).AnimationName(), "attack");

    SpineAnim* card = Make(false, true);
    // "win" does not exist in the new data. After the exchange just one track is left, the new
    // "idle", so nothing of the old state remains.
    card->SetSpineAnimation("win", true);
    card->SetSkeletonDataAsset(other).SetSpineAnimation("idle", true);
    SkeletonGraphic* ui = card->GetSkeletonGraphic().Get();
    EXPECT_EQ(ui->GetSkeletonDataAsset(), other);
    EXPECT_FLOAT_EQ(Current(ui).Duration(), 0.5f);
    EXPECT_EQ(ui->GetAnimationState()->TrackCount(), 1);
}

TEST_F(SpineAnimTest, FlipPositionAndActivationActOnTheWrapperObject) {
    SpineAnim* spine = Make(false, true);
    // Uneven scales show that a flip only negates x: 2 becomes -2, not -1, and y and z stay. A
    // second flip restores the original.
    spine->GetTransform()->SetLocalScale({2, 3, 1});
    spine->FlipX();
    EXPECT_EQ(spine->GetTransform()->GetLocalScale(), Vector3(-2, 3, 1));
    spine->FlipX().SetPosition({1, 2, 3});
    EXPECT_EQ(spine->GetTransform()->GetLocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(spine->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    spine->SetActive(false);
    EXPECT_FALSE(spine->GetGameObject()->ActiveSelf());
}

}  // namespace
