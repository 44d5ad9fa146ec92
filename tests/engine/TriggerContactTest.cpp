/*
 * Checks which enter, stay and exit calls the fixed steps send for trigger overlaps, and in what
 * order. Logging components append one line per call to a shared list, and Take empties it, so
 * each comparison covers just the steps since the last Take. The expected lists fix the order too:
 * the gate's side is told before the member's, exits precede enters when a contact is remade, and
 * new enters precede the stays of contacts already made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"

using namespace engine;
using testing_support::AddBody;
using testing_support::MakeBox;
using testing_support::MakeSphere;
using testing_support::RunFixedSteps;

namespace {

// Shared by all logging components, so the order of its lines is the order in which the callbacks
// ran across objects.
std::vector<std::string> events;

// Writes "<own object> enter|stay|exit <other collider's object>".
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        events.push_back(GetName() + " enter " + other->GetName());
        // Runs after the line is written, so the enter is on record even if the callback throws or
        // destroys objects. The check is needed because calling an empty std::function throws.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override {
        events.push_back(GetName() + " stay " + other->GetName());
    }
    void OnTriggerExit(Collider* other) override {
        events.push_back(GetName() + " exit " + other->GetName());
    }
    // Tests store lambdas here that capture their locals by reference, so those locals must
    // outlive the steps that can fire them.
    std::function<void(Collider*)> onEnter;
};

// Handles one hook only and writes "<own object> <hook> <other collider's object>" for it.
template <int kHook>
class OneHookLog : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        // With kHook at 2 this body is empty: the override exists but writes nothing.
        // OnTriggerExit does the same for 0.
        if constexpr (kHook == 0) Write("enter", other);
    }
    void OnTriggerExit(Collider* other) override {
        if constexpr (kHook == 2) Write("exit", other);
    }
    // Runs after the line is written, and just for the hook this instance handles.
    std::function<void()> onWrite;

private:
    void Write(const char* hook, Collider* other) {
        events.push_back(GetName() + " " + hook + " " + other->GetName());
        if (onWrite) onWrite();
    }
};
// The stays only, as a class that leaves the other hooks to the base.
class StayLog : public Component {
public:
    void OnTriggerStay(Collider* other) override {
        events.push_back(GetName() + " stay " + other->GetName());
    }
};

class TriggerContactTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives a single test, so lines left by an earlier one would otherwise show up
        // in the next.
        events.clear();
    }

    // A gate across the lane: z from 4.5 to 5.5.
    static GameObject* Gate() {
        // The box is 5 wide, so x runs from -2.5 to 2.5 and members at x -1, 0 and 1 all fit side
        // by side.
        GameObject* gate = MakeBox("gate", {0, 1, 5}, {5, 2, 1}, true);
        gate->AddComponent<ContactLog>();
        return gate;
    }
    // A crowd member of radius 0.25 with a body, running at speed along z.
    static GameObject* Member(const std::string& name, Vector3 position, float speed = 0) {
        GameObject* m = MakeSphere(name, position, 0.25f);
        m->AddComponent<ContactLog>();
        AddBody(m)->SetVelocity({0, 0, speed});
        return m;
    }
    // Swapping with an empty vector returns the lines and clears the list at once, so a bare
    // Take() serves to discard them.
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

TEST_F(TriggerContactTest, EnterStayAndExitReachBothSidesAsABodyRunsThroughAGate) {
    Gate();
    Member("member", {0, 1, 3}, 5);  // 0.1 per step; overlaps while its centre is within 4.25 to 5.75

    // Step numbers are recorded for the gate's side alone; the member's matching lines are
    // accepted without a count, and anything else fails the test.
    std::vector<int> enterSteps, staySteps, exitSteps;
    for (int step = 1; step <= 40; ++step) {
        // Running one step at a time and draining after it ties each event to its step number.
        RunFixedSteps(1);
        for (const auto& e : Take()) {
            if (e == "gate enter member")
                enterSteps.push_back(step);
            else if (e == "gate stay member")
                staySteps.push_back(step);
            else if (e == "gate exit member")
                exitSteps.push_back(step);
            else if (e != "member enter gate" && e != "member stay gate" && e != "member exit gate")
                ADD_FAILURE() << "unexpected " << e;
        }
    }
    // The centre is at 3 + 0.1 * step: step 12 gives 4.2, still outside the 4.25 limit, and step
    // 13 gives 4.3.
    EXPECT_EQ(enterSteps, (std::vector<int>{13}));  // z 4.3
    // Steps 14 to 27 make 14 stays, as neither the enter step nor the exit step reports one.
    // ASSERT stops the test before front() could run on an empty vector.
    ASSERT_EQ(staySteps.size(), 14u);               // z 4.4 to 5.7
    EXPECT_EQ(staySteps.front(), 14);
    EXPECT_EQ(exitSteps, (std::vector<int>{28}));  // z 5.8
    // Ending a contact must also drop its record, not just send the exit.
    EXPECT_EQ(World::Current().GetSystem<PhysicsSystem>().TriggerContactCount(), 0u);
}

TEST_F(TriggerContactTest, ABodyInsideForOneStepEntersAndExitsWhileOneThatJumpsOverIsNotSeen) {
    Gate();
    Member("quick", {0, 1, 3}, 50);    // 1 per step: 4, 5 (inside), 6
    // At z 6 the sphere reaches back to 5.75, past the gate's far side at 5.5, and at z 3 it has
    // not yet reached the gate, so no sample overlaps.
    Member("jumper", {1, 1, 3}, 150);  // 3 per step: from 3 straight to 6
    RunFixedSteps(1);
    EXPECT_TRUE(Take().empty());
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter quick", "quick enter gate"}));
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate exit quick", "quick exit gate"}));
    // Contacts are sampled once per step: nothing between two samples counts.
    RunFixedSteps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactTest, NothingReachesAnObjectSwitchedOffOrDestroyedEarlierInTheSameStep) {
    GameObject* gate = Gate();
    Member("a", {-1, 1, 5});
    GameObject* b = Member("b", {0, 1, 5});
    GameObject* c = Member("c", {1, 1, 5});
    // The contact with a comes first because a was made first, so b and c leave play before their
    // own turns in the same step.
    gate->GetComponent<ContactLog>()->onEnter = [&](Collider* other) {
        if (other->GetName() != "a") return;
        b->SetActive(false);
        World::Current().Destroy(c);
    };
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter a", "a enter gate"}));
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate stay a", "a stay gate"}))
        << "no exit for b, which never entered";

    // The contact was never reported for b, so switching it on gives an enter and not a stay.
    b->SetActive(true);
    RunFixedSteps(1);
    // The enter of b comes before the stay of a, although a was made first: within a step new
    // contacts are told before standing ones.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"gate enter b", "b enter gate", "gate stay a", "a stay gate"}));
}

// An obstacle that wears out: it destroys itself on its second kill, and a third member entering in
// the same step finds it gone.
TEST_F(TriggerContactTest, AnObstacleDestroyedByItsOwnCallbackTakesNoMoreContacts) {
    GameObject* obstacle = Gate();
    int kills = 0;
    obstacle->GetComponent<ContactLog>()->onEnter = [&](Collider* other) {
        // The gate's side is told first, so the member is already off when its own turn comes and
        // no "first enter gate" is written.
        other->GetGameObject()->SetActive(false);
        if (++kills == 2) World::Current().Destroy(obstacle);
    };
    GameObject* first = Member("first", {-1, 1, 5});
    GameObject* second = Member("second", {0, 1, 5});
    GameObject* third = Member("third", {1, 1, 5});
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter first", "gate enter second"}));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_TRUE(third->ActiveSelf());
    // No exits follow either: both members are switched off and the obstacle is gone, so neither
    // side is left to hear one.
    RunFixedSteps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactTest, LeavingPlayInsideATriggerSendsAnExitToTheOtherSideOnly) {
    struct Case {
        std::string name;
        std::function<void(GameObject* gate, GameObject* member)> act;
        std::vector<std::string> expected;
    };
    // Disabling a collider or switching off an object sends the exit to the side that is still in
    // play. Destruction, immediate or marked, sends none to either side.
    const std::vector<Case> cases = {
        {"member's collider disabled",
         [](GameObject*, GameObject* m) { m->GetComponent<Collider>()->SetEnabled(false); },
         {"gate exit member"}},
        {"member switched off",
         [](GameObject*, GameObject* m) { m->SetActive(false); },
         {"gate exit member"}},
        {"member destroyed", [](GameObject*, GameObject* m) { World::Current().DestroyImmediate(m); }, {}},
        {"member marked for destruction",
         [](GameObject*, GameObject* m) { World::Current().Destroy(m); },
         {}},
        {"gate's collider disabled",
         [](GameObject* g, GameObject*) { g->GetComponent<Collider>()->SetEnabled(false); },
         {"member exit gate"}},
        {"gate switched off", [](GameObject* g, GameObject*) { g->SetActive(false); }, {"member exit gate"}},
        {"gate destroyed", [](GameObject* g, GameObject*) { World::Current().DestroyImmediate(g); }, {}},
        {"member's collider off and on again",
         [](GameObject*, GameObject* m) {
             // Both calls fall between two steps, so no sample sees the collider off, yet the old
             // contact ends and a new one begins, for both sides.
             m->GetComponent<Collider>()->SetEnabled(false);
             m->GetComponent<Collider>()->SetEnabled(true);
         },
         {"gate exit member", "member exit gate", "gate enter member", "member enter gate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty world, so the gate and member of the previous case cannot add
        // events; pointers to them must not be used after this.
        World::Reset();
        GameObject* gate = Gate();
        GameObject* member = Member("member", {0, 1, 5});
        // The first step makes the contact and the second reports a stay, so the case acts on a
        // standing contact. The Take below throws those lines away.
        RunFixedSteps(2);
        Take();
        c.act(gate, member);
        RunFixedSteps(1);
        EXPECT_EQ(Take(), c.expected);
        RunFixedSteps(1);
        const auto after = Take();
        // The change must be settled within one step: a late exit or a second enter fails here,
        // while stays, or nothing at all, pass.
        for (const auto& e : after) EXPECT_NE(e.find(" stay "), std::string::npos) << e;
    }
}

TEST_F(TriggerContactTest, OnlyBodiesTouchTriggersAndIgnoredLayersTouchNothing) {
    Gate();
    GameObject* rock = MakeSphere("rock", {0, 1, 5}, 0.25f);
    rock->AddComponent<ContactLog>();
    // The rock has a collider but no body yet, which is why overlapping the gate produces nothing.
    RunFixedSteps(2);
    EXPECT_TRUE(Take().empty()) << "two static colliders never touch";

    // A body added at run time takes part from the next step.
    AddBody(rock, true);
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter rock", "rock enter gate"}));

    rock->SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    // The rock has not moved; ignoring the layer pair is enough to end the contact, with an exit
    // to both sides.
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate exit rock", "rock exit gate"}));
    // The layers are given in the opposite order from the call that set the rule, so this also
    // checks that the pair is symmetric.
    Physics::IgnoreLayerCollision(9, 0, false);
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter rock", "rock enter gate"}));
}

TEST_F(TriggerContactTest, AColliderOnAChildReportsToItsBodysObjectToo) {
    Gate();
    GameObject* runner = GameObject::Create("runner");
    runner->AddComponent<ContactLog>();
    AddBody(runner, true);
    // The collider sits on the child while the body sits on the parent, which has no collider of
    // its own.
    GameObject* feet = MakeSphere("feet", {0, 1, 5}, 0.25f, false, runner->GetTransform());
    feet->AddComponent<ContactLog>();
    RunFixedSteps(1);
    // The gate hears once, about the object that carries the collider. On the other side both the
    // collider's object and the body's object are told, child first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate enter feet", "feet enter gate", "runner enter gate"}));
}

TEST_F(TriggerContactTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    GameObject* gate = Gate();
    Member("a", {-1, 1, 5});
    Member("b", {1, 1, 5});
    gate->GetComponent<ContactLog>()->onEnter = [](Collider* other) {
        // ContactLog writes its line before calling this, so "gate enter a" still appears among
        // the expected events.
        if (other->GetName() == "a") throw std::runtime_error("broken gate");
    };
    RunFixedSteps(1);
    // The throw costs neither a its own call for the same contact nor b its later contact.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"gate enter a", "a enter gate", "gate enter b", "b enter gate"}));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "OnTriggerEnter of 'gate' failed: broken gate"));
}

TEST_F(TriggerContactTest, DisabledComponentsGetNoContacts) {
    GameObject* gate = Gate();
    Member("member", {0, 1, 5});
    // Disables the logging component, not the collider, so the gate still makes contacts and the
    // member still hears of them.
    gate->GetComponent<ContactLog>()->SetEnabled(false);
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"member enter gate"}));
}

// Components that handle some hooks only, side by side on one object, and one added during a step:
// each gets every call of the hooks it handles, in component order, whatever its neighbours leave
// to the base; an object with no handler at all still lets the other side hear of it.
TEST_F(TriggerContactTest, EachComponentGetsTheHooksItHandlesBesideOnesThatHandleNone) {
    Gate();
    GameObject* member = MakeSphere("member", {0, 1, 3}, 0.25f);
    AddBody(member)->SetVelocity({0, 0, 50});  // 1 per step: 4, 5 (inside), 6
    // The order of adding matters: calls on one object go out in component order.
    auto* enters = member->AddComponent<OneHookLog<0>>();
    member->AddComponent<StayLog>();
    member->AddComponent<OneHookLog<2>>();
    GameObject* silent = MakeSphere("silent", {1, 1, 3}, 0.25f);
    AddBody(silent)->SetVelocity({0, 0, 50});
    // Its one handler is disabled, so silent never writes a line, but the gate must still be told
    // about it.
    silent->AddComponent<StayLog>()->SetEnabled(false);
    // A stay handler joins on the enter: it hears the contact from the next step on.
    enters->onWrite = [member] { member->AddComponent<StayLog>(); };
    RunFixedSteps(1);
    EXPECT_TRUE(Take().empty());
    RunFixedSteps(1);
    // The StayLog added by this enter writes nothing yet, since a contact's first step reports no
    // stay.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"gate enter member", "member enter gate", "gate enter silent"}));
    // Back into the gate for a few steps.
    member->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    silent->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    // Both already stood at z 5 after the second step and are set to the same depth again, so the
    // standing contact goes on: the first of the three steps gives stays, not enters.
    member->GetTransform()->SetPosition({0, 1, 5});
    silent->GetTransform()->SetPosition({1, 1, 5});
    for (int step = 0; step < 3; ++step) {
        RunFixedSteps(1);
        // The member's line appears twice because it now has two StayLog components, the original
        // and the one added by the callback.
        EXPECT_EQ(Take(), (std::vector<std::string>{"gate stay member", "member stay gate",
                                                    "member stay gate", "gate stay silent"}));
    }
    member->GetTransform()->SetPosition({0, 1, 9});
    silent->GetTransform()->SetPosition({1, 1, 9});
    RunFixedSteps(1);
    // The member's exit line comes from its OneHookLog<2> alone, and silent again has none of its
    // own.
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate exit member", "member exit gate", "gate exit silent"}));
}

// Members that come into the gate at different steps, not in the order they were enabled: once all
// are inside, the stays and then the exits still go in that order.
TEST_F(TriggerContactTest, ContactsMadeAtDifferentStepsStayAndExitInTheOrderTheCollidersWereEnabled) {
    Gate();
    GameObject* first = Member("first", {-1, 1, 0});
    GameObject* second = Member("second", {0, 1, 0});
    GameObject* third = Member("third", {1, 1, 0});
    // Each step: the newcomer enters, the ones inside stay (in the order enabled), nobody leaves.
    const std::vector<GameObject*> enabled{first, second, third};
    std::vector<GameObject*> inside;
    for (GameObject* in : {second, third, first}) {
        // Moves the member from z 0 to the gate's centre at z 5 and keeps its x, so the members
        // stand apart from each other.
        in->GetTransform()->SetPosition(in->GetTransform()->GetPosition() + Vector3{0, 0, 5});
        RunFixedSteps(1);
        std::vector<std::string> expected{"gate enter " + in->GetName(), in->GetName() + " enter gate"};
        // Walking the enabled list rather than inside gives the expected order. When first comes
        // in last, its enter is followed by the stays of second and then third.
        for (GameObject* m : enabled) {
            if (std::find(inside.begin(), inside.end(), m) == inside.end()) continue;
            expected.push_back("gate stay " + m->GetName());
            expected.push_back(m->GetName() + " stay gate");
        }
        EXPECT_EQ(Take(), expected) << in->GetName() << " came in";
        // Added after the comparison, so a newcomer is not expected to stay in the step in which
        // it enters.
        inside.push_back(in);
    }
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate stay first", "first stay gate", "gate stay second",
                                                "second stay gate", "gate stay third", "third stay gate"}));
    // Moved in yet another order, and all before one step, so the exits can follow neither the
    // order of moving nor that of entering.
    for (GameObject* out : {third, first, second}) out->GetTransform()->SetPosition({0, 1, 20});
    RunFixedSteps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"gate exit first", "first exit gate", "gate exit second",
                                                "second exit gate", "gate exit third", "third exit gate"}));
}

}  // namespace
