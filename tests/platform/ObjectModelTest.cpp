/*
 * Checks the life of objects and components, their sequences and delayed calls, the clocks these
 * wait on, scene loads, triggers and animation. The Witness component appends a word to the shared
 * trace at each callback, and a test compares the words with the expected order after driving the
 * engine by frames or seconds. Most expected counts follow from sixty frames and fifty steps in a
 * second.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/core/Animator.h"
#include "platform/core/Scenes.h"
#include "platform/core/Template.h"
#include "platform/core/TimeHold.h"
#include "platform/core/TriggerVolume.h"
#include "platform/core/World.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace {

std::string trace;

// Empties the trace as it reads it, so that each check covers only what happened since the one
// before.
std::string TakeTrace() { return std::exchange(trace, ""); }

// Records each callback in the trace; Waking and Stepping let a test act from inside one, after
// its word is written.
struct Witness : Component {
    std::function<void()> Waking, Stepping;

    void OnWake() override {
        trace += "wake ";
        if (Waking) Waking();
    }
    void OnEnable() override { trace += "enable "; }
    void OnStart() override { trace += "start "; }
    void OnStep() override {
        trace += "step ";
        if (Stepping) Stepping();
    }
    void OnFrame() override { trace += "frame "; }
    void OnAfterMotion() override { trace += "after "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};

// Counts before it waits, so a counter is at 1 as soon as the sequence starts. The counter is held
// by reference and must outlive the sequence.
Sequence Count(int& counter, Wait wait) {
    for (;;) {
        ++counter;
        co_await wait;
    }
}

/// What the objects of an earlier test wrote as they were destroyed is not this test's.
struct ObjectModel : testing::Test {
    ObjectModel() { trace.clear(); }
};

}  // namespace

TEST_F(ObjectModel, AComponentIsToldOfItsLifeInOrder) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    const Handle<Witness> witness = parent.AddChild("Child").Add<Witness>();
    // Nothing is woken under an inactive parent.
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    parent.SetActive(false);
    // The object was switched off again before a frame ran, so "start" is missing here and comes
    // with the first update that finds it active.
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "wake enable disable ");

    parent.SetActive(true);
    witness->CallLater(0, [&] {
        trace += "call ";
        parent.Destroy();
    });
    // Just over a fiftieth of a second, enough for one step, so that each callback comes once.
    Engine::Update(0.021);
    // A call with no delay runs in the same update, after the frame callback. The destruction it
    // asks for waits until "after" has been told.
    EXPECT_EQ(TakeTrace(), "enable start step frame call after disable destroy ");

    // The old handle must not take a new object in the same place for the one it was made for.
    Object::Create("Reuses the slots").Add<Component>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->SetEnabled(false), std::logic_error);
}

TEST_F(ObjectModel, ABuildWakesItsObjectsAfterwardsAndAnEarlyOneCanKeepALaterOneAsleep) {
    World::Build([] {
        auto& first = Object::Create("First").Add<Witness>();
        Object& second = Object::Create("Second");
        second.Add<Witness>();
        // Wakes run in the order of creation, so this one switches the second object off before
        // its turn.
        first.Waking = [&second] { second.SetActive(false); };
        // Still inside the build, where nothing is woken yet; the second object can therefore be
        // reached before it wakes.
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(TakeTrace(), "wake enable ");

    Vec3 wokeAt(0);
    const Template<Witness> recipe([&](Object& object) -> Witness& {
        auto& witness = object.Add<Witness>();
        // Notes the position during the wake. A clone placed only after waking would leave zero
        // here.
        witness.Waking = [&] { wokeAt = witness.GetTransform().Position(); };
        return witness;
    });
    recipe.Clone({1, 2, 3});
    EXPECT_EQ(wokeAt, Vec3(1, 2, 3));
}

TEST_F(ObjectModel, WaitsFollowTheirOwnClocks) {
    auto& owner = Object::Create("Owner").Add<Component>();
    int game = 0, real = 0, frames = 0, steps = 0;
    owner.StartSequence(Count(game, Seconds(0.5f)));
    owner.StartSequence(Count(real, RealSeconds(0.5f)));
    owner.StartSequence(Count(frames, NextFrame()));
    owner.StartSequence(Count(steps, NextStep()));
    RunSeconds(1);
    // Each counter begins at 1. Half-second waits add 2 in a second, frames add 60 and steps 50.
    EXPECT_EQ(std::tuple(game, real, frames, steps), std::tuple(3, 3, 61, 51));

    Time::Scale = 0;
    RunSeconds(1);
    // With the scale at 0 only the real clock and the frames go on, by 2 and by 60.
    EXPECT_EQ(std::tuple(game, real, frames, steps), std::tuple(3, 5, 121, 51));

    Time::Scale = 100;
    Engine::Update(60);
    // A minute at a hundredfold pace would be 300,000 steps; a single update runs no more than 16,
    // so a long pause cannot stall the game.
    EXPECT_EQ(steps, 51 + 16);
}

TEST(TimeHold, TheGameRunsAgainOnlyWhenTheLastHoldLetsGoAndThenAtThePaceAskedMeanwhile) {
    TimeHold menu, ad;
    for (const bool menuFirst : {true, false}) {
        SCOPED_TRACE(menuFirst ? "the menu lets go first" : "the ad lets go first");
        menu.Take();
        ad.Take();
        // Taking a hold twice counts once, as the single release below shows.
        ad.Take();
        (menuFirst ? menu : ad).Release();
        EXPECT_EQ(Time::Scale, 0);
        // A pace asked for during a hold is remembered and takes effect at the last release.
        TimeHold::SetPace(3);
        EXPECT_EQ(Time::Scale, 0) << "a change of pace is no release";
        (menuFirst ? ad : menu).Release();
        EXPECT_EQ(Time::Scale, 3);
        TimeHold::SetPace(1);
    }
    // Releasing a hold that is not taken changes nothing.
    menu.Release();
    EXPECT_EQ(Time::Scale, 1);
    {
        TimeHold gone;
        gone.Take();
    }
    EXPECT_FALSE(TimeHold::AnyTaken()) << "a hold ends with its owner";
    menu.Take();
    // Clearing the world lets go of a hold whose owner still exists.
    World::Clear();
    EXPECT_FALSE(menu.Taken());
    EXPECT_EQ(Time::Scale, 1);
}

TEST_F(ObjectModel, SwitchingOffEndsSequencesButNotDelayedCalls) {
    auto& owner = Object::Create("Owner").Add<Component>();
    int ticks = 0, calls = 0;
    const SequenceHandle sequence = owner.StartSequence(Count(ticks, NextFrame()));
    owner.CallLater(0.1f, [&] { ++calls; });
    owner.CallLater(1, [&] { ++calls; });
    // The first switching off ends the sequence for good, and switching on does not resume it, so
    // its count stays at the 1 it began with.
    owner.SetActive(false);
    owner.SetActive(true);
    owner.SetActive(false);
    // The object goes after half a second: the call due at 0.1 still comes although the object is
    // off, and the one due at 1 does not.
    owner.GetObject().DestroyAfter(0.5f);
    RunSeconds(2);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ObjectModel, AnExceptionEndsOnlyTheCallThatThrew) {
    struct Thrower : Component {
        Sequence Inner() {
            trace += "inner ";
            // Waits a frame first, so that the exception comes out of a resumed sequence and not
            // out of StartSequence.
            co_await NextFrame();
            throw std::runtime_error("engine fire");
        }
        Sequence Outer() {
            co_await Inner();
            trace += "unreached ";
        }
    };
    LogCapture log;
    auto& thrower = Object::Create("Thrower").Add<Thrower>();
    int ticks = 0;
    thrower.StartSequence(thrower.Outer());
    thrower.StartSequence(Count(ticks, NextFrame()));
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), "inner ");
    // The other sequence goes on undisturbed: once at its start and once for each of the three
    // frames.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(log.Has("engine fire"));
    // The exception passes from the inner sequence through the outer one but is reported once.
    EXPECT_EQ(Log::TakeFaults(), 1);
}

TEST_F(ObjectModel, ThePictureMovesEvenlyBetweenSteps) {
    auto& mover = Object::Create("Mover").Add<Witness>();
    Transform& rider = mover.GetObject().AddChild("Rider").GetTransform();
    // This is 1.2 units for each step of a fiftieth of a second, but the picture must move 1 unit
    // for each sixtieth. Drawing the latest step as it is would give uneven moves, some of them 0.
    mover.Stepping = [&] { mover.GetTransform().Move({0, 0, 60 * Time::Delta()}); };
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.DrawnPosition().z;
        RunFrames();
        EXPECT_NEAR(rider.DrawnPosition().z - before, 1, 1e-3);
    }
}

TEST_F(ObjectModel, ASceneLoadKeepsOnlyWhatAsksToStay) {
    const Handle<Object> kept = Object::Create("Kept"), lost = Object::Create("Lost");
    kept->KeepAcrossScenes();
    lost->SetTag("Flag");
    Scenes::Register("Next", [] {
        // The preparation writes the name and the build reads it later, so both share it by
        // pointer.
        const auto name = std::make_shared<std::string>();
        return SceneRecipe{[name] { Object::Create(*name).SetTag("Flag"); }, {[name] { *name = "Prepared"; }}};
    });
    const auto load = Scenes::LoadAsync("Next");
    // Asking for a load leaves the present scene standing until the next one takes its place.
    EXPECT_TRUE(lost);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone; }));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    ASSERT_EQ(World::FindWithTag("Flag").size(), 1u);
    EXPECT_EQ(World::FindWithTag("Flag")[0]->Name, "Prepared");
}

TEST(TriggerVolume, ReportsEachEntryOnceHoweverFast) {
    // At 50 units a step the bullet goes from 0 to 50 past the volume at 10 without ever stopping
    // in it; at 0.5 it stays inside for several steps, which must not count again.
    for (float speed : {0.5f, 50.0f}) {
        auto& volume = Object::Create("Volume").Add<TriggerVolume>();
        volume.GetTransform().SetPosition({0, 0, 10});
        volume.Size = Vec3(4);
        int entries = 0;
        volume.Entered += [&](Object&) { ++entries; };
        auto& bullet = Object::Create("Bullet").Add<Witness>();
        bullet.GetObject().Add<TriggerProbe>();
        bullet.Stepping = [&] { bullet.GetTransform().Move({0, 0, speed}); };
        RunSeconds(1);
        EXPECT_EQ(entries, 1) << speed;
        World::Clear();
    }
}

TEST(Animator, FollowsTriggersSpeedAndCues) {
    float pose = -1;
    int cues = 0;
    auto& animator = Object::Create("Rig").Add<Animator>();
    animator.SpeedParameter = "Speed";
    animator.States = {{.Name = "Idle"},
                       {.Name = "Sweep",
                        .Duration = 2,
                        .Pose = [&](float t) { pose = t; },
                        .Trigger = "Go",
                        .Next = "Idle",
                        .Cues = {{1.5f, [&] { ++cues; }}}}};
    // The state runs at the value of its speed parameter, so half a second brings the pose to 1,
    // short of the cue at 1.5.
    animator.SetFloat("Speed", 2);
    animator.SetTrigger("Go");
    RunSeconds(0.5);
    EXPECT_NEAR(pose, 1, 1e-3);
    EXPECT_EQ(cues, 0);
    RunSeconds(1);
    // Three units of time have passed in a state lasting 2. The pose still ends exactly on 2, the
    // cue has come once, and the next state has taken over.
    EXPECT_EQ(std::tuple(pose, cues, animator.CurrentState()), std::tuple(2.0f, 1, "Idle"));
}
