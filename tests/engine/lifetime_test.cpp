/*
 * Checks what becomes of calls, routines, events and nodes when a component is destroyed, hidden
 * or suspended, often from within one of its own calls. Probes record the calls that they get by
 * name and run the handlers that a test sets on them. Destruction has two stages here: references
 * and lookups fail at once, while the scene's own lists are checked after one more frame.
 */
#include "engine/probe.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Probe);

namespace {

using Lifetime = ProbeTest;

// Both parameters are taken by value, so the coroutine owns them and may outlive the caller's
// temporaries.
Routine CallAfter(float seconds, Action call) {
    co_await Seconds{seconds};
    call();
}

Routine CountFrames(int& count) {
    // Counts after each wait, so starting the routine adds nothing. The counter is a reference and
    // has to outlive the routine.
    for (;; ++count) co_await NextFrame{};
}

TEST_F(Lifetime, AComponentMayDestroyItsNodeFromAnyOfItsOwnCalls) {
    for (const std::string moment : {"physics", "enter", "frame", "ping", "routine", "disable"}) {
        SCOPED_TRACE(moment);
        const Ref<Probe> neighbour = &AddBody({0, 0});
        const Ref<Probe> probe = &AddBody({0, 0});
        const Ref<Probe> child = &AddProbe(&probe->GetNode());
        bool hasFinished = false;
        const Action destroy = [&] {
            probe->GetNode().Destroy();
            // A second call on a node that is already destroyed must do no harm.
            probe->GetNode().Destroy();
            child->amount = 1;  // Gone, and still good memory.
            hasFinished = true;
        };

        probe->on[moment] = destroy;
        // 0.05 seconds are 3 frames, so both the ping and the routine fall within the 5 that are
        // run.
        probe->Invoke("Ping", 0.05f);
        if (moment == "routine") probe->StartRoutine(CallAfter(0.05f, destroy));
        Run(5);
        // Only in the "disable" pass is the probe still there, and hiding it makes the call that
        // destroys it.
        if (probe) probe->GetNode().SetActive(false);

        EXPECT_TRUE(hasFinished);
        EXPECT_FALSE(probe || child);
        // The bodies overlapped, yet destroying one gives the other no exit call.
        EXPECT_EQ(neighbour->calls["exit"], 0);
        neighbour->GetNode().Destroy();
        Run(1);
        EXPECT_TRUE(Scene::Get().Roots().empty());
    }
}

TEST_F(Lifetime, AComponentThatRemovesItselfInItsSetUpNeverRuns) {
    // Runs while AddProbe is still creating the component, before its first frame.
    Probe::s_OnCreate = [](Probe& self) { self.Destroy(); };
    Probe& probe = AddProbe();
    Node& node = probe.GetNode();

    EXPECT_FALSE(probe.IsRunning());
    EXPECT_EQ(probe.calls["destroy"], 1);
    EXPECT_EQ(node.GetComponent<Probe>(), nullptr);
    Run(1);
    // The node no longer finds the component right after the removal, but its list is expected to
    // be empty only after a frame.
    EXPECT_TRUE(node.Components().empty());
}

TEST_F(Lifetime, AnAncestorAndItsChildMayBothBeDestroyedInOneFrame) {
    Node& parent = Node::Create("parent");
    Probe& first = AddProbe(&parent);
    Probe& second = AddProbe(&parent);
    // Destroying the first child destroys the parent from within, which reaches the second child,
    // which then destroys itself again. Its call must still come only once.
    first.on["destroy"] = [&] { parent.Destroy(); };
    second.on["destroy"] = [&] { second.Destroy(); };

    first.GetNode().Destroy();
    EXPECT_EQ(second.calls["destroy"], 1);
    Run(1);
    EXPECT_EQ(Scene::Get().NodeCount(), 0);
}

TEST_F(Lifetime, WhatAComponentStartedDiesWithIt) {
    int calls = 0;
    const Action count = [&] { ++calls; };
    Event<> event;
    Probe& probe = AddProbe();
    // Four ways to be called later: an event, a delayed call, a routine and a guarded message.
    // Even with a delay of 0 none of them runs at once, so destroying the probe can still cancel
    // them all.
    event.Subscribe(probe, count);
    probe.Invoke(count, 0);
    probe.StartRoutine(CallAfter(0, count));
    Mailbox::Get().Post(probe.Guard(count));

    probe.Destroy();
    event();
    Run(3);
    event();
    EXPECT_EQ(calls, 0);
}

TEST_F(Lifetime, AnEventToleratesHandlersThatChangeIt) {
    Probe &a = AddProbe(), &b = AddProbe();
    Event<> event;
    std::string heard;
    // The handler removes itself while it runs and goes on to use what it captured. Handler b must
    // be skipped in the same round, and the new handler must wait for the next one, hence "a new
    // ".
    event.Subscribe(a, [&] {
        event.Unsubscribe(a);
        event.Unsubscribe(b);
        event.Subscribe(a, [&] { heard += "new "; });
        heard += "a ";
    });
    event.Subscribe(b, [&] { heard += "b "; });

    event();
    event();
    EXPECT_EQ(heard, "a new ");
}

TEST_F(Lifetime, HidingStopsRoutinesButNotDelayedCalls) {
    Node& parent = Node::Create("parent");
    Probe& probe = AddProbe(&parent);
    int frames = 0;
    const RoutineHandle routine = probe.StartRoutine(CountFrames(frames));
    probe.Invoke("Ping", 0.1f);
    Run(2);

    parent.SetActive(false);
    Run(4);
    parent.SetActive(true);
    Run(4);
    // Two frames were counted before the parent was hidden. Showing it again does not resume the
    // routine, whereas the delayed ping still arrives.
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(probe.calls["ping"], 1);
    EXPECT_EQ(probe.calls["show"], 0) << "only an ancestor was shown";
}

// The handle is a reference because it is assigned only once StartRoutine returns. It is first
// read a second later, when it is set.
Routine StopHalfWay(RoutineHandle& self, std::string& trace) {
    co_await CallAfter(1, [&trace] { trace += "inner "; });
    // Stopping does not cut the routine off here: it runs on to its next wait and never comes back
    // from that.
    self.Stop();
    trace += "stopped ";
    co_await NextFrame{};
    trace += "never";
}

TEST_F(Lifetime, RoutinesNestWaitInGameTimeAndMayStopThemselves) {
    RoutineHandle routine;
    std::string trace;
    routine = AddProbe().StartRoutine(StopHalfWay(routine, trace));

    Time::SetScale(0);
    // At a time scale of 0 these 100 frames bring the wait no nearer its end. Of the 60 that make
    // up the second, 59 must not be enough.
    Run(100);
    Time::SetScale(1);
    Run(59);
    EXPECT_EQ(trace, "");
    Run(1);
    EXPECT_EQ(trace, "inner stopped ");
    Run(5);
    EXPECT_EQ(trace, "inner stopped ");
}

TEST_F(Lifetime, ASheetSuspendsEverythingButItself) {
    Probe &game = AddProbe(), &sheet = AddProbe();
    game.Invoke("Ping", 0.1f);
    sheet.Invoke("Ping", 0.1f);
    Scene::Get().SuspendBeneath(sheet.GetNode());
    Run(30);
    // The sum is zero only if none of the three calls came.
    EXPECT_EQ(game.calls["frame"] + game.calls["physics"] + game.calls["ping"], 0);
    EXPECT_EQ(game.calls["blur"], 1);
    EXPECT_EQ(sheet.calls["ping"], 1);
    EXPECT_EQ(Time::Real(), 0);

    sheet.GetNode().Destroy();
    Run(6);
    EXPECT_EQ(game.calls["focus"], 1);
    // The game's ping was held back for the 30 frames and arrives within the 6, or 0.1 seconds,
    // after the sheet is gone.
    EXPECT_EQ(game.calls["ping"], 1);
}

TEST_F(Lifetime, ANewParentKeepsThePlaceInTheWorld) {
    Node &from = Node::Create("from"), &to = Node::Create("to");
    from.SetLocalPosition({100, 0});
    from.SetLocalScale({-2, 2});
    to.SetLocalRotation(90);
    to.SetLocalScale(Vec2{0.5f});
    Node& node = Node::Create("node", &from);
    node.SetLocalPosition({10, 5});

    node.SetParent(&to);
    // Under the old parent the node is at 100 - 2 * 10 = 80 and 2 * 5 = 10. The point (1, 1) is at
    // (78, 12), which shows that the mirrored scale is kept too, although the new parent is turned
    // and half the size.
    EXPECT_LT(Distance(node.WorldPosition(), {80, 10}), 1e-3f);
    EXPECT_LT(Distance(node.World().Point({1, 1}), {78, 12}), 1e-3f);
}

}  // namespace
}  // namespace engine
