/*
 * Runs scene objects on simulated time and checks where moving ones end up and when
 * self-despawning ones vanish.
 */
#include "engine/pool/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace {

using MotionTest = GameTest;

SceneObject& Find(const char* name) { return *SceneObject::FindInScene(name); }

TEST_F(MotionTest, OrbitsFollowTheirCentreAndTheMoverStopsAtTheEdge) {
    Start("Dev/Motion");
    Play("wait 1");
    EXPECT_LT(glm::distance(Find("Planet").Position(), Vec3(0, 10, 0)), 0.5f);
    EXPECT_NEAR(Find("Stray").Position().y, -0.4f, 0.05f);
    EXPECT_TRUE(Find("Sun").Require<SpriteRenderer>().additive);

    Play("drag 250\nwait 0.1");
    EXPECT_FLOAT_EQ(Find("Ship").Position().x, 5.13f);
    EXPECT_NEAR(glm::distance(Find("Escort").Position(), Find("Ship").Position()), 3, 0.01f);
}

// Each effect is despawned 0.5 s into its first life and spawned again. A timer carried over would
// end the second life at 0.5 s; a fresh one lets it pass 0.9 s and end before 1.1 s.
TEST_F(MotionTest, EachDespawnerWaitsItsTimeInEveryLife) {
    StartIn("children: {}");
    for (const char* yaml : {
             "AutoDespawn: {selfDestructionTime: 1}",
             R"({Animator: {controller: {states: {Rest: {loop: true}, Puff: {length: 1}}}},
                 AutoPlayAnimatorAndDespawn: {anim: ., stateName: Puff}})",
             R"({Animator: {controller: {states: {Puff: {length: 2, events: [1: TriggerEvent2]}}}},
                 AnimationEventTrigger: {event2: SelfDespawn}, AutoDespawn: {selfDestructionTime: 9}})",
         }) {
        SCOPED_TRACE(yaml);
        const Template puff = Define(yaml);
        SceneObject& first = Pools::Get("Effects").Spawn(puff);
        RunSeconds(0.5);
        Despawn(first);
        const Handle<SceneObject> object = &Pools::Get("Effects").Spawn(puff);
        // Without the same object coming back from the pool, the check would say nothing about
        // reuse.
        ASSERT_EQ(object.Get(), &first);
        RunSeconds(0.9);
        EXPECT_TRUE(object);
        RunSeconds(0.2);
        EXPECT_FALSE(object);
    }
}

}  // namespace
