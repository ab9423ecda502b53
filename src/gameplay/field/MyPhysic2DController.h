// Throws a dropped item, lets it fall and bounce, and scrolls it with the ground. The item calls Install, then
// AddForce, and later Run; the motion ends when the object is deactivated.
#pragma once

#include <vector>

#include "gameplay/field/MyCollider2D.h"

class MyPhysic2DController : public Component {
    COMPONENT(MyPhysic2DController, Component)

public:
    static inline const Vec3 gravity{0, -20, 0};
    // Pulls an item that has bounced towards the bottom of the field.
    static inline const Vec3 force{0, 0, -8};
    static constexpr float groundZ = 0;  // the ground's height, on Y

    void Install();
    void AddForce(Vec3 velocity);
    void Run();
    bool isGrounded() const;

    void UpdateVelocity();
    void UpdateAgainPosition();

    Handle<MyCollider2D> myCollider;
    Handle<SceneObject> myTransform;
    std::vector<Handle<MyCollider2D>> colliderNeedToCheck;  // what can pick the item up or attract it
    Vec3 physicScale{1};                                    // per-axis factor on every step
    Vec3 veclocity{0};
    bool isGoldMove = false;  // bounces for ever
    Vec3 startVelocity{0};
    int touchGroundCount = 0;

private:
    Routine DoActionUpdate();

    RoutineHandle motion;
};
