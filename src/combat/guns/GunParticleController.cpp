#include "combat/guns/GunParticleController.h"

#include "combat/bullets/BulletParticleInfo.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunParticleController, FIELDS(styleShot, localPositionOfGun, bulletType, superBulletInfo, singleGun,
                                                 multiGuns, powerGun, slowRatio));

namespace {

using StyleShot = GunParticleController::StyleShot;

// The styles that shoot the level's own bullets.
constexpr StyleShot kPlainStyles[] = {StyleShot::singleShot, StyleShot::multiShot};
constexpr float kLiftPerSize = 0.25f;

template <class Value>
void FillIn(Value& value, Value ofLevel) {
    if (value == SuperBulletParticleInfo::kOfLevel) value = ofLevel;
}

}  // namespace

void GunParticleController::OnWake() {
    SetUpStopSingleGun();
    SetUpStopMultiGun();
    SetUpStopPowerGun();
}

void GunParticleController::Install(int level) {
    if (!AcceptsLevel(level, bulletType.Count())) return;
    levelOfBullet = level;
    damageBasicOfBullet = Level().damage;
    basicCriticalChanceOfBullet = Level().criticalChance;
    basicArmorPierceDamageOfBullet = Level().armorPierceDamage;

    FillIn(superBulletInfo.damage, Level().damage);
    FillIn(superBulletInfo.sizeOfBullet, Level().sizeOfBullet);
    FillIn(superBulletInfo.armorPierceDamage, Level().armorPierceDamage);
    FillIn(superBulletInfo.numBullletShotPerSecond, Level().numBullletShotPerSecond);

    for (StyleShot style : kPlainStyles) {
        for (const GunParticleInfo& stream : Streams(style)) {
            if (!stream.gunDetail) continue;
            stream.gunDetail->SetSprite(currentBullet());
            stream.gunDetail->size = Level().sizeOfBullet;
        }
    }
    if (powerGun.gunDetail) powerGun.gunDetail->size = superBulletInfo.sizeOfBullet;
}

void GunParticleController::TakeParameters(const Zorv_DefaultParameterInfo& parameters, int lvBullet) {
    if (!bulletType.Has(lvBullet)) return;
    BulletParticleType& level = bulletType.AtLevel(lvBullet);
    level.TakeDamageValues(parameters, lvBullet);
    level.numBullletShotPerSecond = RoundToInt(parameters.GetAtkSppedAtLevel(lvBullet));
}

void GunParticleController::SetUpShot() {
    state = State::shot;
    const bool isPower = styleShot == StyleShot::powerShot;
    SetRate(styleShot, isPower ? superBulletInfo.numBullletShotPerSecond : Level().numBullletShotPerSecond);
    SetBulletInfo();
    SetPositionGunAgain();
}

void GunParticleController::SetUpStopShot() {
    if (state != State::shot) return;
    SetRate(styleShot, 0);
    state = State::none;
}

void GunParticleController::SetUpSingleShot() {
    if (styleShot != StyleShot::singleShot) ChangeStyle(StyleShot::singleShot);
}

void GunParticleController::SetUpMultiShot() {
    if (styleShot == StyleShot::singleShot) ChangeStyle(StyleShot::multiShot);
}

void GunParticleController::ChangeStyle(StyleShot style) {
    if (state != State::shot) return;
    SetRate(styleShot, 0);
    styleShot = style;
    SetUpShot();
}

void GunParticleController::SetBulletInfo() {
    if (std::exchange(hasSetBulletInfo, true)) return;
    for (StyleShot style : kPlainStyles) {
        for (const GunParticleInfo& stream : Streams(style)) {
            if (!stream.bulletInfo) continue;
            stream.bulletInfo->Init(elementOfBullet, currentDamage(), currentArmorPierceDamage(),
                                    currentCriticalChance(), slowRatio);
        }
    }
    if (powerGun.bulletInfo) {
        powerGun.bulletInfo->Init(elementOfBullet, superBulletInfo.damage, superBulletInfo.armorPierceDamage, 0, 0);
    }
}

void GunParticleController::SetPositionGunAgain() {
    const float size = styleShot == StyleShot::powerShot ? superBulletInfo.sizeOfBullet : Level().sizeOfBullet;
    const std::span<GunParticleInfo> streams = Streams(styleShot);
    Vec2 place = localPositionOfGun + size * Vec2((1 - static_cast<float>(streams.size())) / 2, kLiftPerSize);
    for (GunParticleInfo& stream : streams) {
        if (stream.gunDetail && !std::exchange(stream.hasSetPositionAgain, true)) {
            SceneObject& nozzle = stream.gunDetail->Object();
            nozzle.SetLocalPosition({place, nozzle.LocalPosition().z});
        }
        place.x += size;
    }
}

float GunParticleController::CurrentRangeShot() const {
    const ParticleEmitter* stream = LeadingStream();
    return stream ? stream->speed.Middle() * stream->lifetime.Middle() : 0;
}

void GunParticleController::SetCurrentRangeShot(float range) {
    if (ParticleEmitter* stream = LeadingStream()) stream->lifetime = range / stream->speed.Middle();
}

std::span<GunParticleInfo> GunParticleController::Streams(StyleShot style) {
    if (style == StyleShot::multiShot) return multiGuns;
    return {style == StyleShot::singleShot ? &singleGun : &powerGun, 1};
}

ParticleEmitter* GunParticleController::LeadingStream() const {
    if (styleShot == StyleShot::multiShot) return multiGuns.empty() ? nullptr : multiGuns.front().gunDetail.Get();
    return styleShot == StyleShot::singleShot ? singleGun.gunDetail : powerGun.gunDetail;
}

void GunParticleController::SetRate(StyleShot style, int particlesPerSecond) {
    for (const GunParticleInfo& stream : Streams(style)) {
        if (stream.gunDetail) stream.gunDetail->rate = static_cast<float>(particlesPerSecond);
    }
}
