/*
 * Moves all listed bodies together in one fixed step. Forces collect between steps, and StepAll
 * then applies pending moves, integrates the free bodies into working copies, and writes them back
 * parents first with joints and ground applied. Landing events wait until every pose is written,
 * so listeners see a finished step.
 */
#include "engine/physics/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Body, FIELDS(velocity, angularVelocity, mass, gravity, drag, bounciness, friction, isKinematic,
                                detectsCollisions));
REGISTER_COMPONENT(Joint, FIELDS(connectedBody, slack, swing));

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kGroundHeight = 0;
// A slower rebound is no bounce at all, so that bodies come to rest.
constexpr float kSlowestBounce = 0.5f;

std::vector<Handle<Body>> listed;

// The clamp makes a very large loss stop the motion instead of reversing it.
float Kept(float lossPerSecond) { return Clamp01(1 - lossPerSecond * kStep); }

int DepthOf(const Body* body) {
    int depth = 0;
    for (const SceneObject* object = &body->Object(); object; object = object->Parent()) ++depth;
    return depth;
}

}  // namespace

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // Validate keeps the mass above 0. Forces and accelerations add up until the next Integrate
    // spends them; the other modes change the velocity at once.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? acceleration : velocity) += force;
}

void Body::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    // The push fades linearly: a force of 100 with a radius of 10 gives 60 at a distance of 4, and
    // 0 from 10 on.
    const float strength = radius > 0 ? force * Clamp01(1 - glm::distance(Position(), origin) / radius) : force;
    const Vec3 direction = Normalized(Position() - origin + kUp * lift);
    AddForce((direction == Vec3(0) ? kUp : direction) * strength, mode);
}

void Body::MoveTo(Vec3 point) { destination = point; }

void Body::Validate() const {
    if (mass <= 0) throw std::invalid_argument("a body needs a mass above 0");
}

void Body::OnEnable() {
    if (!std::exchange(isListed, true)) listed.push_back(Handle<Body>::AcrossLives(this));
}

void Body::OnDisable() {
    velocity = angularVelocity = acceleration = Vec3(0);
    destination.reset();
    isGrounded = false;
}

// Bodies are often each other's descendants. Every pose is read before any is written, and parents are written first,
// so that a moving parent does not carry its free children along.
void Body::StepAll() {
    std::erase_if(listed, [](const Handle<Body>& body) {
        // Disabling leaves a body in the list until here. Clearing the flag lets OnEnable list it
        // again, while a body switched off and on between steps is not listed twice.
        if (body && !body->IsRunning()) body->isListed = false;
        return !body || !body->isListed;
    });
    std::vector<Body*> moving;
    for (Body* body : listed) {
        if (body->destination) body->SetPosition(*std::exchange(body->destination, std::nullopt));
        if (!body->isKinematic) moving.push_back(body);
    }
    std::ranges::stable_sort(moving, {}, DepthOf);
    for (Body* body : moving) {
        // The joint must record its rest pose before Integrate works out the first motion.
        if (Joint* joint = body->Get<Joint>()) joint->Attach();
        body->Integrate();
    }
    std::vector<Handle<Body>> arrivals;
    for (Body* body : moving) {
        if (const Joint* joint = body->Get<Joint>()) body->FollowJoint(*joint);
        body->SetPosition(body->position);
        body->Object().SetRotation(body->rotation);
        if (body->MeetGround()) arrivals.push_back(body);
    }
    // Held by handle, as a listener may destroy or disable a body that is still waiting for its
    // turn.
    for (const Handle<Body>& body : arrivals) {
        if (body && body->IsRunning()) body->landed();
    }
}

void Body::Integrate() {
    velocity += (std::exchange(acceleration, Vec3(0)) - kUp * gravity) * kStep;
    velocity *= Kept(drag);
    position = Position() + velocity * kStep;
    rotation = Object().Rotation();
    // The check avoids dividing by a zero length. Multiplying from the left turns about the
    // world's axes.
    if (const float spin = glm::length(angularVelocity); spin > 0) {
        rotation = glm::normalize(glm::angleAxis(spin * kStep, angularVelocity / spin) * rotation);
    }
}

void Body::FollowJoint(const Joint& joint) {
    if (!joint.isAttached || !joint.connectedBody) return;
    const SceneObject& anchor = joint.connectedBody->Object();
    const Vec3 rest = anchor.Position() + anchor.Rotation() * joint.restOffset;
    // Within the slack the body moves freely. With a slack of 0.15, a body 0.5 away from its rest
    // point is pulled back to 0.15 from it.
    const Vec3 reached = MoveTowards(rest, position, joint.slack);
    if (reached != position) {
        // The limb is jerked along and flails about the axis across the pull.
        const Vec3 relative = velocity - joint.connectedBody->velocity;
        angularVelocity = glm::cross(Normalized(rest - anchor.Position()), relative);
        velocity = joint.connectedBody->velocity - relative * bounciness;
        position = reached;
    }
    rotation = TurnTowards(anchor.Rotation() * joint.restRotation, rotation, joint.swing);
}

bool Body::MeetGround() {
    const Shape* shape = Get<Shape>();
    const bool isSolid = detectsCollisions && (!shape || shape->IsEnabled());
    // The bounds are those of the pose StepAll has just written, so this must run after that. A
    // lowest point at -0.2 gives a depth of 0.2, by which the body is raised.
    const float depth = kGroundHeight - (shape ? shape->WorldBounds().min.y : position.y);
    const bool wasGrounded = std::exchange(isGrounded, isSolid && depth >= 0 && velocity.y <= 0);
    if (!isGrounded) return false;

    SetPosition(position + kUp * depth);
    const float rebound = -velocity.y * bounciness;
    velocity *= Kept(friction);
    angularVelocity *= Kept(friction);
    // Set after friction, which therefore does not weaken the bounce. With a bounciness of 0.3,
    // falling at 4 rebounds at 1.2, while falling at 1 would give 0.3 and so stops.
    velocity.y = rebound < kSlowestBounce ? 0 : rebound;
    return !wasGrounded;
}

void Joint::Attach() {
    // The rest pose is taken once per attachment and anew after the joint was disabled. While no
    // body is found, each step tries again.
    if (isAttached || !IsEnabled()) return;
    if (!connectedBody && Object().Parent()) connectedBody = Object().Parent()->GetInParents<Body>();
    if (!connectedBody) return;
    const Quat toAnchor = glm::inverse(connectedBody->Object().Rotation());
    restOffset = toAnchor * (Position() - connectedBody->Position());
    restRotation = toAnchor * Object().Rotation();
    isAttached = true;
}
