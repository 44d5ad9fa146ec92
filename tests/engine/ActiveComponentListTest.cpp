// The list a system steps its components from: order of enabling, entries dropped in the pass that
// finds them switched off or destroyed (also when a step switches off one already stepped), entries
// enabled during a pass stepped from the next one, and a re-enabled entry listed again at the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ActiveComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Ticker;
ActiveComponentList<Ticker>* tickers = nullptr;

class Ticker : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override { tickers->Add(this); }
    std::string label;
    std::function<void()> onStep;

private:
    friend class engine::ActiveComponentList<Ticker>;
    bool listed_ = false;
};

class ActiveComponentListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tickers = &list_;
    }
    void TearDown() override {
        World::Reset();
        tickers = nullptr;
        EngineTest::TearDown();
    }
    Ticker* Make(const std::string& label) {
        auto* t = GameObject::Create(label)->AddComponent<Ticker>();
        t->label = label;
        return t;
    }
    std::string Pass() {
        std::string order;
        list_.ForEach([&](Ticker& t) {
            order += t.label;
            if (t.onStep) t.onStep();
        });
        return order;
    }

    ActiveComponentList<Ticker> list_;
};

TEST_F(ActiveComponentListTest, StepsInEnablingOrderAndDropsWhatIsOffOrGone) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    Ticker* c = Make("c");
    Make("d");
    EXPECT_EQ(Pass(), "abcd");
    b->SetEnabled(false);
    DestroyImmediate(c->GetGameObject());
    EXPECT_EQ(Pass(), "ad");
    EXPECT_EQ(list_.Size(), 2u);
    b->SetEnabled(true);
    EXPECT_EQ(Pass(), "adb");
    a->GetGameObject()->SetActive(false);
    a->GetGameObject()->SetActive(true);
    // Switched off and on between two passes: still listed where it was.
    EXPECT_EQ(Pass(), "adb");
}

TEST_F(ActiveComponentListTest, ChangesMadeByAStepTakeEffectLikeChangesBetweenPasses) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    Make("c");
    // b's step switches off a, already stepped: a is dropped in this pass, so switched on again it goes
    // last; e, enabled during the pass, waits for the next one.
    Ticker* e = nullptr;
    b->onStep = [&] {
        a->SetEnabled(false);
        e = Make("e");
    };
    EXPECT_EQ(Pass(), "abc");
    EXPECT_EQ(list_.Size(), 3u);
    b->onStep = nullptr;
    a->SetEnabled(true);
    EXPECT_EQ(Pass(), "bcea");
    // A step destroying the one after it: that one is not stepped and leaves the list.
    b->onStep = [&] { DestroyImmediate(e->GetGameObject()); };
    EXPECT_EQ(Pass(), "bca");
    EXPECT_EQ(list_.Size(), 3u);
}

}  // namespace
