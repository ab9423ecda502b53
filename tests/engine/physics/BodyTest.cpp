/*
 * Steps bodies and a walking agent through simulated time and compares them with motion worked out
 * by hand. Bounds are loose where stepping adds error and exact where an agent must arrive.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Shape.h"
#include "engine/physics/WalkingAgent.h"
#include "support/WorldTest.h"

using BodyTest = WorldTest;

TEST_F(BodyTest, LandsRestsAndFallsThroughOnceItsShapeIsOff) {
    Body& body = Make("{position: [0, 5.4, 0], Body: {bounciness: 0}, SphereShape: {}}").Require<Body>();
    int landings = 0;
    body.landed.Add({&body, [&] { ++landings; }});
    // The sphere falls 5.4 - 0.5 = 4.9, which takes about one second at a gravity of 9.8, so it is
    // still in the air here.
    RunSeconds(0.9);
    EXPECT_EQ(landings, 0);
    RunSeconds(1);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(body.Position().y, 0.5, 1e-3);
    body.Require<Shape>().SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(body.Position().y, -3);
}

TEST_F(BodyTest, AJointHoldsALimbWhileALoosePieceStaysBehind) {
    SceneObject& wreck = Make(R"(
position: [0, 5, 0]
Body: {gravity: 0, velocity: [10, 0, 0]}
children:
  limb: {position: [0, 1, 0], Body: {gravity: 0}, Joint: {slack: 0.2}}
  piece: {Body: {gravity: 0}})");
    RunSeconds(1);
    EXPECT_NEAR(wreck.Position().x, 10, 0.25);
    // The limb may trail its place at (0, 1, 0) by its slack of 0.2, but no further.
    EXPECT_LE(glm::distance(wreck.Child(0).LocalPosition(), kUp), 0.201);
    EXPECT_NEAR(wreck.Child(1).Position().x, 0, 1e-3);
}

TEST_F(BodyTest, AnExplosionFadesWithDistanceAndMass) {
    Body& body = Make("{position: [3, 0, 0], Body: {mass: 2}}").Require<Body>();
    body.AddExplosionForce(40, Vec3(0), 6, 4);
    // Distance 3 of radius 6 halves the force to 20, and mass 2 makes that a speed of 10. The lift
    // of 4 tilts only the direction, to (3, 4, 0) / 5.
    EXPECT_LT(glm::distance(body.velocity, Vec3(6, 8, 0)), 1e-4);
}

TEST_F(BodyTest, AnAgentWalksAtItsSpeedAndStopsAtItsDestination) {
    WalkingAgent& agent = Make("{position: [0, 1, 0], WalkingAgent: {speed: 5}}").Require<WalkingAgent>();
    agent.SetDestination({6, 0, 8});
    RunSeconds(1);
    // The way is 10 long on the ground, so one second at speed 5 covers half of it, and the height
    // of 1 is kept.
    EXPECT_LT(glm::distance(agent.Position(), Vec3(3, 1, 4)), 0.01);
    RunSeconds(2);
    EXPECT_EQ(agent.Position(), Vec3(6, 1, 8));
    EXPECT_FALSE(agent.IsWalking());
}
