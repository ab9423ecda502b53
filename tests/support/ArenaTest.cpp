/*
 * Puts single enemies into the real battle scene and lets real shapes touch them, so that hits
 * pass through the game's own collision handling. OpenArena comes first, as the helpers use the
 * pools and objects of that scene.
 */
#include "support/ArenaTest.h"

#include <fmt/format.h>

#include "combat/ship/PcPlayerControler.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"

void ArenaTest::OpenArena() {
    Scenes::Load("GamePlay");
    Play("wait 2.5");
    Ship().hits().isImmortal = true;
}

SceneObject& ArenaTest::EnterMember(Template source, int level, Vec3 position) {
    const std::string_view pool = source.Get<IWaveController>()->PoolName();
    SceneObject& object = pool.empty() ? source.Make() : Pools::Get(pool).Spawn(source);
    // The object stays inactive while its level, callback and position are set, so that nothing
    // runs on a half-prepared enemy. Run comes last, once it is active.
    object.SetActive(false);
    IWaveController& member = object.Require<IWaveController>();
    member.Install(level, atkLevel);
    member.OnFinished = {ProcessOwner(), [this](IWaveController*) { ++finishCount; }};
    object.SetPosition(position);
    object.SetActive(true);
    member.Run();
    return object;
}

Handle<SceneObject> ArenaTest::Touch(const EnemyControler& enemy, const std::string& tag,
                                     const std::string& bulletInfo) {
    const Template carrier = Define(fmt::format(R"(
        BulletControler: {{body: Body}}
        BulletInfo: {}
        children: {{Body: {{tag: {}, SphereShape: {{radius: 1}}}}}})",
                                                bulletInfo, tag));
    // The carrier is made at the centre of the enemy's collider, so the shapes overlap at once.
    Handle<SceneObject> object = &carrier.Make(enemy.collider->Object().ToWorld(enemy.collider->center), kNoRotation);
    RunFrames(2);
    return object;
}

void ArenaTest::Shoot(const EnemyControler& enemy, int damage) {
    Despawn(Touch(enemy, "BulletOfPlayer", fmt::format("{{damageBasic: {0}, armorPierceDamage: {0}}}", damage)));
}

bool ArenaTest::RunUntil(const std::function<bool()>& condition, int seconds) {
    // At 60 frames a second, 20 seconds are 1200 frames. The condition is tested once more after
    // the last of them.
    for (int frames = seconds * 60; frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

int ArenaTest::ItemsOnField() { return static_cast<int>(Pools::Get("Items").Spawned().size()); }
