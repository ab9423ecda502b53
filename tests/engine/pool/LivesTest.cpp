// The lives of a pooled object: a despawn ends one as destruction does, and only the object's structure holds.
#include "engine/core/Event.h"
#include "engine/core/ForOneLife.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These outlive every object here, so a listener left over from an earlier life would still be
// called and show up in the journal.
Event<> everyLife, thisLife;

// Sets itself up once when it wakes, and again in each life.
class Keeper : public Probe {
    COMPONENT(Keeper, Probe)

public:
    void OnAttached() override { self = this; }
    void OnWake() override {
        // Set only on the first waking, so this handle and the listener below must last through
        // later lives.
        part = Object().FindChild("B");
        everyLife.Add({this, [this] { Note("every life"); }});
        // Also set only once, but its field holds for one life, so from the second life on it must
        // be empty.
        onEnd = {this, [this] { Note("end"); }};
    }
    void OnSpawned() override {
        partThisLife = Object().FindChild("B");
        // Added afresh in each life. The listener from the life before has to be gone, or one call
        // would note it twice.
        thisLife.Add({this, [this] { Note("this life"); }});
    }
    void OnUpdate() override { ++updates; }

    Handle<Keeper> self;
    Handle<SceneObject> part, partThisLife;
    int updates = 0;
    ForOneLife<Callback<>, Keeper> onEnd{this};  // handed over for one life
};

}  // namespace

REGISTER_COMPONENT(Keeper);

class LivesTest : public WorldTest {
protected:
    // The events are global and would otherwise carry listeners from one test to the next.
    LivesTest() { everyLife.Clear(), thisLife.Clear(); }

    // Its next life, which is the same object.
    SceneObject& Again(SceneObject& object) {
        // The despawned object must be the one the pool hands out next, which the expectation
        // below confirms.
        Despawn(object);
        SceneObject& next = pool.Spawn(source);
        EXPECT_EQ(&next, &object);
        return next;
    }

    // B is named both as target and in links, which gives the keeper references set by the
    // template rather than by code.
    const Template source = Define("{name: A, Keeper: {target: B, links: [{to: B}]}, children: {B: {Probe: {}}}}");
    Pool& pool = Pools::Get("Things");
};

TEST_F(LivesTest, AHandleTakenInOneLifeReadsAsAbsentInTheNext) {
    SceneObject& object = pool.Spawn(source);
    Probe& part = object.FindChild("B")->Require<Probe>();
    const Handle<SceneObject> kept = &object, keptChild = &part.Object();
    const Handle<Probe> keptPart = &part;
    // Comes from another pool and merely hangs below the object, so the parent's despawn must not
    // end its life.
    const Handle<SceneObject> below = &Pools::Get("Others").Spawn(Define("name: C"), {}, kNoRotation, &object);

    Despawn(object);
    EXPECT_FALSE(kept || keptChild || keptPart);
    EXPECT_TRUE(below) << "a pooled object below has lives of its own";
    Again(object);
    EXPECT_FALSE(kept || keptChild || keptPart);
    EXPECT_THROW(keptPart->Add(1), std::logic_error);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_EQ(Handle<Probe>(&part).Get(), &part) << "one taken now is for this life";
}

TEST_F(LivesTest, WhatALifeOwnedGoesWithIt) {
    SceneObject& object = pool.Spawn(source);
    Probe& probe = object.Require<Probe>();
    Event<> outside;
    outside.Add({&probe, [&] { probe.Note("heard"); }});
    const Callback<> answer{&probe, [&] { probe.Note("answered"); }};
    Probe& timer = Make("Probe: {}").Require<Probe>();
    // The timer lives on, but the call belongs to the probe, so it is the probe's despawn that
    // must cancel it.
    timer.CallAfter(0.1f, {&probe, [&] { probe.Note("called"); }});

    auto& keeper = object.Require<Keeper>();
    // The owner here is the timer, which stays alive. Only the field's limit of one life can
    // silence this callback.
    keeper.onEnd = {&timer, [&] { probe.Note("ended"); }};

    Again(object);
    RunFrames();
    // Drops the notes of spawning and despawning, so that what remains could come only from the
    // old life's callbacks.
    Probe::TakeJournal();
    outside();
    answer();
    keeper.onEnd.Take()();
    RunSeconds(0.2);
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty()) << "nor what was handed to it for that life";
    EXPECT_FALSE(answer);
}

TEST_F(LivesTest, TheStructureHoldsAcrossLivesAndNoOneElseKeepsIt) {
    SceneObject& object = pool.Spawn(source);
    auto& keeper = object.Require<Keeper>();
    SceneObject& part = *object.FindChild("B");
    // Copies of the very handles the keeper holds. They lapse with the life while the keeper's own
    // fields go on, so lasting depends on who holds a handle and not only on its target.
    const Handle<SceneObject> copied = keeper.target, copiedPart = keeper.part;

    // Two despawns, so the checks below run in the third life.
    Again(Again(object));
    EXPECT_EQ(keeper.target.Get(), &part) << "the designer's reference";
    EXPECT_EQ(keeper.links.at(0).to.Get(), &part.Require<Probe>());
    EXPECT_EQ(keeper.self.Get(), &keeper) << "taken on being attached";
    EXPECT_EQ(keeper.part.Get(), &part) << "taken on waking";
    EXPECT_EQ(keeper.partThisLife.Get(), &part) << "taken again in this life";
    EXPECT_FALSE(copied || copiedPart) << "copies that another object kept";

    Probe::TakeJournal();
    keeper.onEnd.Take()();
    everyLife();
    thisLife();
    // One note of this life, although three lives added a listener.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.every life", "A.this life"))
        << "what was handed on waking was for the first life";
    const int updates = keeper.updates;
    RunFrames(2);
    EXPECT_EQ(keeper.updates, updates + 2) << "a life that began in the frame its last one ended still ticks";
}

TEST_F(LivesTest, ADesignersFieldPointedAtAPartAtRunTimeIsRefusedOnDespawn) {
    SceneObject& object = pool.Spawn(source);
    auto& keeper = object.Require<Keeper>();
    // A field from the template may not be pointed at the pooled object's own parts while it runs.
    // The despawn reports this by throwing, but only after the object has left the spawned list.
    keeper.target = &object;
    EXPECT_THROW(Despawn(object), std::logic_error);
    EXPECT_TRUE(pool.Spawned().empty()) << "the despawn itself was finished";

    // The object is already despawned, so the despawn inside Again has no effect and only the
    // spawn counts.
    Again(object).Require<Keeper>().target = &Make("name: Outside");
    EXPECT_NO_THROW(Despawn(object)) << "what lies outside is the life's own business";
}
