/*
 * Takes one meteor from its wait above the field, through its fall, to its despawn. Install sets
 * the fall's speed, from which the intro works out its delay, so it must come before Run. The
 * routine passes through intro and wait to move, where the fall and the hop run side by side. The
 * end of the fall, a destroying hit and an early stop all lead to DestroyMeteor. ResetData runs on
 * waking and on despawning, so that a reused object starts from a clean state.
 */
#include "gameplay/world/MeteorControler.h"

#include "combat/bullets/BulletInfo.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/survivors/Survivor.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/world/MeteorManagerInfo.h"

REGISTER_COMPONENT(MeteorControler, FIELDS(typeSpawn, isFolowPC, effDie, placeEffDestroy, body, noticeObjectTemplate,
                                           shootSfx, speedBasedOnBackground));

namespace {

constexpr float kWaitAboveField = 2;
constexpr float kEndBelowField = 6;
constexpr float kCreepSpeed = 1;
constexpr float kHopHeight = 8;
constexpr float kHopRise = 1.0f / 6;  // of the fall's time, like the next
constexpr float kHopDrop = 2.0f / 6;
constexpr float kDebrisPace = 0.75f;  // of the waves' speed

const MeteorManagerInfo& Settings() { return GamePlayManager::GetInstance()->meteorManagerInfo; }

float EndOfFall() { return StaticObj::FieldBottom() - kEndBelowField; }

// Empty without a current ship. The callers then either give the meteor up or keep its lane.
std::optional<float> ShipX() {
    const Component* ship = PcPlayerManager::CurrentShip();
    return ship ? std::optional(ship->Position().x) : std::nullopt;
}

bool IsTeamFire(const SceneObject& object) {
    return object.HasTag(Constant::tagBulletOfPlayer) || object.HasTag(Constant::tagBulletOfPet);
}

// The bullet's data is looked for on the parent of the touching shape, so a shape without a parent
// does not pass.
bool CanDestroyMeteor(const SceneObject& shape) {
    const BulletInfo* bullet = shape.Parent() ? shape.Parent()->Get<BulletInfo>() : nullptr;
    return bullet && bullet->canDestroyMeteor;
}

}  // namespace

// Both levels are ignored. With the waves at 4 and the default excess of 36, the fall is installed
// at 40.
void MeteorControler::Install(int, int) {
    fall.lead = speedBasedOnBackground;
    fall.Install(WaveManagerInfo::Current().scrollingSpeed() + speedBasedOnBackground);
}

void MeteorControler::Run() {
    AudioManager::PlaySound(shootSfx);
    // The state guards against a second intro; the sound plays on every call.
    if (state == State::none) StartRoutine(SetUpIntro());
}

Routine MeteorControler::SetUpIntro() {
    state = State::intro;
    const Vec3 start = Position();
    std::optional<float> lane = start.x;
    if (typeSpawn == TypeSpawn::posRandom) lane = Random::Range(Settings().xMinOfMeteor, Settings().xMaxOfMeteor);
    if (typeSpawn == TypeSpawn::posOfPlayer) lane = ShipX();
    // Only the ship's lane can be missing. The meteor then ends before it has marked anything.
    if (!lane) co_return DestroyMeteor();

    const float waitingZ = StaticObj::FieldTop() + kWaitAboveField;
    SetPosition({start.x, start.y, waitingZ});
    SetLane(*lane);
    // Keeps the pattern's spacing as time: at a speed of 40, a meteor placed 40 beyond the waiting
    // line is held back for one second. The start must therefore be read before the meteor is
    // moved.
    co_await Seconds(std::abs(start.z - waitingZ) / fall.Speed());
    co_await SetUpWait();
    SetUpMove();
}

Routine MeteorControler::SetUpWait() {
    state = State::wait;
    // Aimed again, because the ship may have moved during the delay. Without a ship the lane
    // stays.
    if (typeSpawn == TypeSpawn::posOfPlayer) SetLane(ShipX().value_or(xActive));
    if (noticeObjectTemplate) alertNotice = &noticeObjectTemplate.Make({xActive, 0, 0}, kNoRotation);
    for (float waited = 0; waited < Settings().timeToMeteorActive; waited += Time::Delta()) {
        // SetLane moves the marker along with the meteor. A warning of 2 seconds allows a shift of
        // at most about 2 units.
        if (isFolowPC) SetLane(MoveTowards(xActive, ShipX().value_or(xActive), kCreepSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

void MeteorControler::SetUpMove() {
    state = State::move;
    body->SetActive(true);
    AudioManager::PlaySound(BattleSounds().meteorAppear);
    AudioManager::PlaySound(BattleSounds().meteorFall);
    fall.Run(Object(), EndOfFall(), {this, &MeteorControler::DestroyMeteor});
    // A fall of 1.2 seconds gives a rise of 0.2 and a drop of 0.4, so the meteor is back at its
    // base height halfway down.
    StartRoutine(Hop(std::abs(Position().z - EndOfFall()) / fall.Speed()));
    RemoveNotice();
}

Routine MeteorControler::Hop(float fallSeconds) {
    const float base = Position().y;
    co_await Tween::MoveY(Object(), kHopHeight, fallSeconds * kHopRise).With(Ease::InOutQuad);
    co_await Tween::MoveY(Object(), base, fallSeconds * kHopDrop).With(Ease::InOutQuad);
}

void MeteorControler::SetLane(float x) {
    xActive = x;
    SetPosition({x, Position().y, Position().z});
    if (alertNotice) alertNotice->SetPosition({x, 0, 0});
}

void MeteorControler::RemoveNotice() {
    // The handle is emptied as the marker is destroyed, so a repeated call does nothing.
    if (alertNotice) std::exchange(alertNotice, {})->Destroy();
}

void MeteorControler::DestroyMeteor() {
    // Several paths end here, and an inactive meteor must not report its finish again.
    if (!IsActive()) return;
    // Raised before the despawn, which resets the state.
    RaiseFinished();
    Despawn(Object());
}

void MeteorControler::StopActiveAndDestroy() {
    if (state != State::move) DestroyMeteor();
}

// A meteor can go during the warning or in mid-hop. A routine or tween left running would move the
// object in its next use, and the marker would stay behind.
void MeteorControler::ResetData() {
    state = State::none;
    body->SetActive(false);
    fall.Stop();
    Tween::StopAll(Object());
    StopRoutines();
    RemoveNotice();
}

// The aura destroys the meteor outright, while team fire and explosions also need the bullet's
// permission. A survivor dies at the touch and the meteor flies on.
void MeteorControler::OnContact(Shape& other) {
    const SceneObject& toucher = other.Object();
    if (toucher.HasTag(Constant::tagSpeedUpAura)) {
        // Only the explosion depends on the manager; the meteor shatters either way.
        if (ExplosionManager* explosions = ExplosionManager::GetInstance()) {
            explosions->CreateExplosion(effDie, placeEffDestroy->Position(), 0);
        }
        Shatter();
    } else if ((IsTeamFire(toucher) || toucher.HasTag(Constant::tagExplosion)) && CanDestroyMeteor(toucher)) {
        ShowDestruction();
        Shatter();
    } else if (toucher.HasTag(Constant::tagPlayer)) {
        if (Survivor* survivor = toucher.GetInParents<Survivor>()) survivor->Die();
    }
}

// Particles need only a team tag; canDestroyMeteor is not asked. The check for activity keeps
// further particles from counting a destroyed meteor again.
void MeteorControler::OnParticleContact(ParticleEmitter& emitter, Vec3) {
    if (!IsActive() || !IsTeamFire(emitter.Object())) return;
    ShowDestruction();
    Shatter();
}

void MeteorControler::ShowDestruction() const {
    EffectManager* effects = EffectManager::GetInstance();
    if (!effects) return;
    // With the waves at 4, this is 3.
    const float speed = kDebrisPace * WaveManagerInfo::Current().scrollingSpeed();
    effects->CreateEffect(effDie, placeEffDestroy->Position(), nullptr, speed, {Position().x, 0, EndOfFall()});
}

// Reached only through hits, so a meteor that completes its fall is not counted. The profile's
// totals rise even without a battle manager.
void MeteorControler::Shatter() {
    DataManager& profile = Profile();
    ++profile.gameStatisticData().totalTimeMeteorDestroyed;
    profile.achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::DestroyMeteor, 1);
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        ++battle->collectionInfo.missionStatistic.destroyMeteor;
        ++battle->GetValueCheckAchievementStatisticInGame().countMeteorDestroyed;
    }
    AudioManager::PlaySound(BattleSounds().meteorExplode);
    DestroyMeteor();
}
