/*
 * Moves a box along with one particle and reports each shape when the box first touches it. A
 * check ends a particle that has left the range. Otherwise it compares the present overlaps with
 * the remembered ones and reports the new ones to the character or bullet behind them. StartReset
 * clears that memory and the carrier for the next use.
 */
#include "combat/particleguns/Zorv_ParticleSystemCollider.h"

#include <algorithm>

#include "combat/characters/ICharacterController.h"
#include "combat/particleguns/BulletLink.h"
#include "combat/particleguns/Zorv_IBulletController.h"
#include "combat/particleguns/Zorv_ParticleSystemTrigger.h"
#include "engine/physics/Contacts.h"
#include "gameplay/field/StaticObj.h"

namespace {

// So deep in z that, around a point at z 0, practically only X and Y decide a touch.
constexpr float kBoxDepth = 1000;

bool Contains(const std::vector<Handle<Shape>>& shapes, const Shape* shape) {
    return std::ranges::find(shapes, shape, &Handle<Shape>::Get) != shapes.end();
}

// A character on the parent wins, and the touched object's own link is tried only without one.
ICharacterController* CharacterBehind(const SceneObject& touched) {
    const SceneObject* parent = touched.Parent();
    if (ICharacterController* character = parent ? parent->Get<ICharacterController>() : nullptr) return character;
    const EnemyLink* link = touched.Get<EnemyLink>();
    return link ? link->mainController.Get() : nullptr;
}

}  // namespace

Zorv_ParticleSystemCollider::Zorv_ParticleSystemCollider(Zorv_ParticleSystemTrigger& trigger)
    : particleSystemTrigger(trigger) {
    listCollider.reserve(kMaxTouches);
}

void Zorv_ParticleSystemCollider::StartReset() {
    waitForDestroy = false;
    listCollider.clear();
    bulletInfo.ResetData();
}

void Zorv_ParticleSystemCollider::CheckTrigger(const Particle& targetParticle, bool newFlag,
                                               std::vector<Handle<Shape>>& arrayCollider) {
    flag = newFlag;
    particle = targetParticle;
    const Vec3 point{Vec2(particle.position) + offset, 0};
    if (StaticObj::IsOutOfRange(point, rangeCheckDestroyParticle, sizeCheckOutOfCamera)) return DestroyParticle();

    Contacts::Overlapping(Volume::Box(point, {size, kBoxDepth}), arrayCollider, particleSystemTrigger.collisionMask);
    if (arrayCollider.size() > kMaxTouches) arrayCollider.resize(kMaxTouches);
    // Forgets shapes that the box has left, so touching one again counts as a new hit, while a
    // shape still inside is not reported twice.
    std::erase_if(listCollider, [&](const Shape* shape) { return !Contains(arrayCollider, shape); });

    for (Shape* shape : arrayCollider) {
        if (!shape || Contains(listCollider, shape)) continue;
        // A report can lead to the particle's end, and once it is marked for that, the remaining
        // shapes are not hit.
        if (waitForDestroy) break;
        listCollider.push_back(shape);
        Report(shape->Object());
    }
}

void Zorv_ParticleSystemCollider::Report(const SceneObject& touched) {
    // Returns at once for a character, so a bullet link on the same object is not told as well.
    if (ICharacterController* character = CharacterBehind(touched)) return character->OnParticleTriggerEnter2D(*this);
    const BulletLink* link = touched.Get<BulletLink>();
    if (link && link->mainController) link->mainController->OnParticleTriggerEnter2D(*this);
}

void Zorv_ParticleSystemCollider::DestroyParticle() { particleSystemTrigger.DestroyParticle(*this); }
