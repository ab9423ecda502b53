/*
 * Supplies the values that the guns share, read from a parameter record at a given level and
 * adjusted by the host's bonus if there is one. Until the gun is installed, the shot delay is a
 * fixed fallback and the status effects are default ones. Returning a ratio to normal stores 1 and
 * then calls a virtual method, through which the concrete gun reapplies it.
 */
#include "combat/particleguns/Zorv_IGunController.h"

#include "combat/ship/CharactorParameterBonus.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_IGunController, FIELDS(gunBasicValueDetail, sfxShot));

namespace {

constexpr float kFallbackShotDelay = 0.1f;

}  // namespace

void Zorv_IGunController::SetTempoShotNormal() {
    tempoShot = 1;
    SetTempoShotAgain();
}

void Zorv_IGunController::SetSpeedScaleOfBulletNormal() {
    speedOfBulletScale = 1;
    SetSpeedScaleOfBulletAgain();
}

void Zorv_IGunController::SetParameterBonusFromHost(std::shared_ptr<const CharactorParameterBonus> bonus) {
    parameterBonus = std::move(bonus);
}

float Zorv_IGunController::currentDamage() const {
    const float damage = gunBasicValueDetail.damage;
    // The bonus is a percentage of the base: damage 40 with a bonus of 25 gives 50.
    return damage + (parameterBonus ? parameterBonus->percentDamageBonus : 0) * damage / 100;
}

float Zorv_IGunController::currentCriticalChance() const {
    // Here the bonus is added as points, so 5 and 10 make 15.
    return gunBasicValueDetail.criticalChance + (parameterBonus ? parameterBonus->criticalChanceBonus : 0);
}

float Zorv_IGunController::timeDelayToShot() const {
    // Attack speed 4 gives 0.25 seconds. Testing for 0 first avoids a division by zero.
    return isInstalled && currentAtkSpeed() != 0 ? 1 / currentAtkSpeed() : kFallbackShotDelay;
}

void Zorv_IGunController::TakeValues(const Zorv_IParameterInfo* parameterInfo, int level) {
    // The cast gives null for a null record as well as for one of another kind. The gun then keeps
    // the values it had.
    const auto* parameters = dynamic_cast<const Zorv_DefaultParameterInfo*>(parameterInfo);
    if (!parameters) return Log::Error("Không có Zorv_DefaultParameterInfo!");
    GunValueDetail& values = gunBasicValueDetail;
    values.damage = parameters->GetDamageAtLevel(level);
    values.armorPierceDamage = parameters->GetArmorPierceDamageAtLevel(level);
    values.atkSpeed = parameters->GetAtkSppedAtLevel(level);
    values.sizeOfBullet = parameters->GetSizeBulletAtLevel(level);
    values.freezeStatusEffect.Init(parameters->freezeStatusEffectInfo, level);
    values.poisonStatusEffect.Init(parameters->poisonStatusEffectInfo, level);
}

FreezeStatusEffectInfo Zorv_IGunController::Freeze() const {
    return isInstalled ? gunBasicValueDetail.freezeStatusEffect : FreezeStatusEffectInfo();
}

PoisonStatusEffectInfo Zorv_IGunController::Poison() const {
    return isInstalled ? gunBasicValueDetail.poisonStatusEffect : PoisonStatusEffectInfo();
}
