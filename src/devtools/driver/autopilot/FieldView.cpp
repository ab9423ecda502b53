#include "devtools/driver/autopilot/FieldView.h"

#include "combat/bosses/Boss01SummoningObjectController.h"
#include "combat/enemies/EnemyControler.h"
#include "combat/enemies/monsters/CollectableDrone.h"
#include "combat/enemies/obstacles/CrateBoxController.h"
#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "core/Constant.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/World.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/world/MeteorControler.h"

namespace {

constexpr float kSureRange = 0.8f;      // The part of the range within which a target has been under fire.
constexpr float kMemorySeconds = 2.5f;  // Of shooting at a kind of enemy.
constexpr float kLaneHalfWidth = 1.3f;
constexpr float kItemHalfSize = 0.6f;
constexpr float kFastest = 90;  // Anything that seems faster has been recycled by its pool.

constexpr float kEnemyWorth = 1;
constexpr float kCrateWorth = 2.5f;
constexpr float kGoldWorth = 0.35f;
constexpr float kPowerUpWorth = 3;

Vec2 OnField(Vec3 point) { return {point.x, point.z}; }

Sighting OutlineOf(const Shape& shape) {
    const Bounds bounds = shape.WorldBounds();
    return {.center = OnField(bounds.Center()), .halfSize = OnField(bounds.Size()) / 2.0f};
}

Sighting OutlineOfShip(const SceneObject& ship) {
    for (const Shape* shape : ship.GetAllInChildren<Shape>()) {
        if (shape->HasTag(Constant::tagPlayer) && shape->IsRunning()) return OutlineOf(*shape);
    }
    return {.center = OnField(ship.Position()), .halfSize = Vec2{1}};
}

bool Hurts(const Shape& shape) {
    return shape.HasTag(Constant::tagEnemy) || shape.HasTag(Constant::tagCrate) || shape.HasTag(Constant::tagMeteor) ||
           shape.HasTag(Constant::tagBulletOfEnemy);
}

// From its warning until it has gone by.
bool IsStillToCome(const MeteorControler& meteor, const Sighting& ship) {
    return meteor.state != MeteorControler::State::none && meteor.Position().z > ship.center.y;
}

// What a boss throws can be shot down, but a player gets out of its way.
bool IsMissile(const Shape& shape, const EnemyControler& enemy) {
    return shape.HasTag(Constant::tagBulletOfEnemy) || enemy.Get<Boss01SummoningObjectController>();
}

}  // namespace

FieldPicture FieldView::Look(const PcPlayerControler& ship) {
    elapsed = static_cast<float>(Time::Now() - lastLook);
    lastLook = Time::Now();
    lastTraces = std::exchange(traces, {});
    FieldPicture picture{.ship = OutlineOfShip(ship.Object()), .firingRange = ship.guns().mainGun->CurrentRangeShot()};
    lastTarget = std::exchange(target, {.depth = picture.firingRange * kSureRange});

    for (const Shape* shape : World::Root().GetAllInChildren<Shape>()) {
        if (shape->IsRunning()) SeeShape(*shape, picture);
    }
    for (const SceneObject* item : Pools::Get(Constant::poolNameItem).Spawned()) {
        if (!item->IsActive()) continue;
        picture.things.push_back(Follow(item, OnField(item->Position()), Vec2{kItemHalfSize}));
        picture.things.back().worth = item->name.starts_with("gold") ? kGoldWorth : kPowerUpWorth;
    }
    for (const SceneObject* object : Pools::Get(Constant::poolNameMeteor).Spawned()) {
        const MeteorControler* meteor = object->Get<MeteorControler>();
        if (meteor && IsStillToCome(*meteor, picture.ship)) {
            picture.warnedLanes.push_back({.center = {meteor->xActive, 0}, .halfSize = {kLaneHalfWidth, 0}});
        }
    }
    LearnFromTarget();
    return picture;
}

Sighting FieldView::Follow(const void* identity, Vec2 center, Vec2 halfSize) {
    Sighting sighting{.center = center, .halfSize = halfSize};
    Trace& trace = traces[identity];
    if (const auto last = lastTraces.find(identity); last != lastTraces.end() && elapsed > 0) {
        const Vec2 velocity = (center - last->second.center) / elapsed;
        if (glm::length(velocity) < kFastest) {
            sighting.velocity = velocity;
            sighting.growth = std::max(0.0f, halfSize.x - last->second.halfWidth) / elapsed;
            trace.fullHp = last->second.fullHp;
        }
    }
    trace.center = center;
    trace.halfWidth = halfSize.x;
    return sighting;
}

void FieldView::SeeShape(const Shape& shape, FieldPicture& picture) {
    const bool isSurvivor = shape.Get<CollectableDrone>() != nullptr;
    if (!isSurvivor && !Hurts(shape)) return;
    const Sighting outline = OutlineOf(shape);
    if (outline.center.y > StaticObj::FieldTop()) return;

    Sighting sighting = Follow(&shape, outline.center, outline.halfSize);
    sighting.hurts = !isSurvivor;
    if (isSurvivor) {
        sighting.worth = kPowerUpWorth;
    } else if (const EnemyControler* enemy = shape.Object().GetInParents<EnemyControler>()) {
        if (enemy->state == EnemyControler::State::die) return;
        if (!IsMissile(shape, *enemy)) SeeEnemy(shape, *enemy, sighting, picture.ship);
    }
    picture.things.push_back(sighting);
}

void FieldView::SeeEnemy(const Shape& shape, const EnemyControler& enemy, Sighting& sighting, const Sighting& ship) {
    Trace& trace = traces[&shape];
    trace.hp = enemy.currentHp;
    trace.fullHp = std::max({trace.fullHp, trace.hp, 1.0f});

    const KillRate& rate = killRates[enemy.Object().name];
    sighting.canBeShot = true;
    sighting.secondsToKill = trace.hp / trace.fullHp * rate.seconds / std::max(rate.healthBars, 0.01f);
    sighting.worth = enemy.Get<CrateBoxController>() ? kCrateWorth : kEnemyWorth;

    const Vec2 offset = sighting.center - ship.center;
    if (std::abs(offset.x) < sighting.halfSize.x && offset.y > 0 && offset.y < target.depth) {
        target = {&shape, enemy.Object().name, offset.y};
    }
}

// A target that has gone since the last look was killed.
void FieldView::LearnFromTarget() {
    if (!lastTarget.identity) return;
    const Trace& before = lastTraces.at(lastTarget.identity);
    const auto now = traces.find(lastTarget.identity);
    const float lost = before.hp - (now == traces.end() ? 0 : now->second.hp);

    KillRate& rate = killRates[lastTarget.kind];
    const float kept = std::exp(-elapsed / kMemorySeconds);
    rate.healthBars = rate.healthBars * kept + Clamp01(lost / before.fullHp);
    rate.seconds = rate.seconds * kept + elapsed;
}
