/*
 * Follows one pooled object from its first life into its second and checks that waking happens
 * once and pending work ends with the despawn.
 */
#include "engine/pool/Pool.h"

#include "engine/tween/Tween.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using PoolTest = WorldTest;

TEST_F(PoolTest, AnObjectWakesOnceAndCarriesNothingIntoItsNextLife) {
    const Template source = Define("{name: A, Probe: {}}");
    Pool& pool = Pools::Get("Things");
    SceneObject& object = pool.Spawn(source, {1, 2, 3});
    Probe& probe = object.Require<Probe>();
    // Both this call and the tween would still be running when the next life starts, and would
    // change its number and position.
    probe.CallAfter(0.1f, {&probe, [&] { probe.Add(1); }});
    Tween::MoveX(object, 100, 1);

    Despawn(object);
    Despawn(object);
    EXPECT_TRUE(pool.Spawned().empty());
    EXPECT_EQ(&pool.Spawn(source, {4, 5, 6}), &object);
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("A.wake", "A.enable", "A.spawned", "A.despawned", "A.disable", "A.enable", "A.spawned"));

    // Long enough for both to have finished: a surviving tween would have brought x to 100 instead
    // of leaving it at 4.
    RunSeconds(1);
    EXPECT_EQ(probe.number, 0);
    EXPECT_EQ(object.Position(), Vec3(4, 5, 6));
    EXPECT_NE(&pool.Spawn(source), &object) << "the second despawn must not have listed it twice";
}
