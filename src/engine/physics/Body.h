// Simple flight for grenades, wrecks and debris: gravity, forces, spin and bouncing on the ground, at the fixed step.
// Bodies do not push each other, and shapes need no body to have contacts. The lowest point of the Shape on the body's
// object meets the ground; with that shape disabled the body falls through, and with no shape its origin lands.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Joint;

enum class ForceMode {
    Force,          // For one fixed step, divided by the mass.
    Acceleration,   // For one fixed step.
    Impulse,        // At once, divided by the mass.
    VelocityChange  // At once.
};

class Body : public Component {
    COMPONENT(Body, Component)

public:
    // A kinematic body ignores these.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Pushes away from `origin`, fading to nothing at `radius` (0: no fading). `lift` lowers the point that the push
    // seems to come from, so that things are thrown upwards.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Impulse);

    // Puts the object there at the next fixed step.
    void MoveTo(Vec3 point);

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

    // For the engine.
    static void StepAll();

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // Radians a second about the world's axes.
    float mass = 1;
    float gravity = 9.81f;
    float drag = 0;            // The fraction of the velocity lost in a second.
    float bounciness = 0.3f;   // The fraction of the falling speed that a bounce gives back.
    float friction = 4;        // As drag, while on the ground.
    bool isKinematic = false;  // Goes with its parent and is moved by nothing else.
    bool detectsCollisions = true;

    // Raised each time it comes down on the ground.
    Event<> landed;

private:
    void Integrate();
    // Returns whether it has just come down.
    bool MeetGround();
    void FollowJoint(const Joint& joint);

    Vec3 position{0};  // Working copies for one step, in world space.
    Quat rotation = kNoRotation;
    Vec3 acceleration{0};
    std::optional<Vec3> destination;
    bool isGrounded = false;
    bool isListed = false;
};

// Ties the Body on its object to another, as a limb: it dangles within `slack` of where it was attached, and turns no
// further than `swing` from how it was attached. Removing or disabling the joint lets it go.
class Joint : public Component {
    COMPONENT(Joint, Component)

public:
    void OnDisable() override { isAttached = false; }

    Handle<Body> connectedBody;  // By default the nearest body above.
    float slack = 0.15f;
    float swing = 50;  // Degrees.

private:
    friend class Body;

    void Attach();

    bool isAttached = false;
    Vec3 restOffset{0};  // In the frame of the connected body.
    Quat restRotation = kNoRotation;
};
