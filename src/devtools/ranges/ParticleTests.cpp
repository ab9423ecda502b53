#include "devtools/ranges/ParticleTests.h"

#include "combat/bullets/BulletInfo.h"
#include "combat/guns/IGunController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Shape.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(TestManager, ACTIONS(ChangeScene1, ChangeScene2));
REGISTER_COMPONENT(TestA);
REGISTER_COMPONENT(TestB);
REGISTER_COMPONENT(TestC);
REGISTER_COMPONENT(TestParticleTexture, FIELDS(texture));
REGISTER_COMPONENT(PlayerController1, FIELDS(gunControllers));

namespace {

constexpr int kGunLevel = 50;
constexpr float kDragDistance = 10;  // From the camera, where a finger's movement is measured.
constexpr float kReach = 5.13f;

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

}  // namespace

void TestManager::ChangeScene1() { Scenes::Load("Dev/SceneTestBulletParticle"); }

void TestManager::ChangeScene2() { Scenes::Load("Dev/SceneTestBulletParticle2"); }

void TestA::OnUpdate() {
    for (const Vec3 point : hits) Log::Info("{} -- {}", Describe(point), hits.size());
    hits.clear();
}

void TestB::OnContact(Shape& other) {
    const SceneObject* carrier = other.Object().Parent();
    if (BulletInfo* bullet = carrier ? carrier->Get<BulletInfo>() : nullptr) bullet->AddEffectHit(&Object(), 0);
}

void TestC::OnUpdate() { Log::Info("{}", Describe(Position())); }

void TestParticleTexture::OnStart() {
    ParticleEmitter& emitter = Require<ParticleEmitter>();
    emitter.facing = ParticleEmitter::Facing::camera;
    emitter.SetSprite(texture);
}

void PlayerController1::OnStart() {
    for (const Handle<IGunController>& gun : gunControllers) {
        gun->Install(kGunLevel);
        gun->SetUpShot();
    }
}

void PlayerController1::OnEnable() { Input::onFingerDrag.Add({this, &Self::OnDrag}); }

void PlayerController1::OnDisable() { Input::onFingerDrag.Remove({this, &Self::OnDrag}); }

void PlayerController1::OnDrag(const Finger& finger) {
    const Camera* camera = Camera::Main();
    if (finger.index != 0 || Time::Scale() == 0 || !camera) return;
    const float moved = camera->ScreenToWorldPoint({finger.position, kDragDistance}).x -
                        camera->ScreenToWorldPoint({finger.position - finger.delta, kDragDistance}).x;
    SetPosition({std::clamp(Position().x + moved, -kReach, kReach), Position().y, Position().z});
}
