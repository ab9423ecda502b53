/*
 * Runs emitters in a small world and checks how many particles they hold, which space these move
 * in and what they hit. Emitters are made from YAML, stepped by frames or seconds, and then read
 * through their particles or through a component that records contact points.
 */
#include "engine/particles/ParticleEmitter.h"

#include "support/WorldTest.h"

namespace {

using ParticleEmitterTest = WorldTest;

struct Target : Component {
    void OnParticleContact(ParticleEmitter&, Vec3 point) override { points.push_back(point); }

    std::vector<Vec3> points;
};

}  // namespace

TEST_F(ParticleEmitterTest, EmitsItsRateAndBurstsWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    ParticleEmitter& emitter = Make(R"(
ParticleEmitter: {loop: false, rate: 20.5, burst: 5, bursts: [[0.5, 100]], lifetime: [3, 4], form: ball})")
                                   .Require<ParticleEmitter>();
    RunSeconds(2);
    // The bursts give 5 + 100, and the other 20 are what one second at 20.5 yields. Lifetimes of
    // at least 3 seconds keep any from expiring within the 2 that run.
    EXPECT_EQ(emitter.Particles().size(), 125u);
    emitter.Particles()[0].remainingLifetime = 0;
    RunFrames();
    EXPECT_EQ(emitter.Particles().size(), 124u);
    // The shared generator must still give its first value after the seed, so emitting may not
    // draw from it.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST_F(ParticleEmitterTest, OnlyLocalParticlesFollowTheEmitter) {
    for (const bool local : {false, true}) {
        SceneObject& object = Make("ParticleEmitter: {burst: 1}");
        ParticleEmitter& emitter = object.Require<ParticleEmitter>();
        emitter.localSpace = local;
        object.SetPosition({1, 0, 0});
        RunFrames();
        object.SetPosition({2, 0, 0});
        RunFrames();
        EXPECT_EQ(emitter.WorldPositionOf(emitter.Particles()[0]).x, local ? 2 : 1);
    }
}

TEST_F(ParticleEmitterTest, AFastParticleEndsOnTheFirstShapeOfItsTagsAndTellsItsOwner) {
    Make("{tag: Crate, position: [0, 0, 3], BoxShape: {}}");
    const std::string enemy = "children: {Body: {tag: Enemy, position: [0, 0, 7], BoxShape: {size: [2, 2, 0.02]}}}";
    // This one stands half a unit further off but is made first, so the order of making cannot
    // pass for the order along the way.
    Target& behind = Define(enemy).Make({0, 0, 0.5f}, kNoRotation).Add<Target>();
    Target& front = Make(enemy).Add<Target>();
    Make("ParticleEmitter: {loop: false, burst: 1, direction: [0, 0, 1], speed: 180, size: 0.1, hits: [Enemy]}");
    RunSeconds(0.5);
    ASSERT_EQ(front.points.size(), 1u);
    // The near face lies at 7 - 0.01 = 6.99. The crate at 3 is passed, as its tag is not in hits.
    EXPECT_NEAR(front.points[0].z, 6.99, 0.01);
    EXPECT_TRUE(behind.points.empty());
}
