#include "combat/guns/IGunController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(IGunController, FIELDS(elementOfBullet));

float IGunController::currentDamage() const {
    const float percent = bonusFromPassiveSkill.percentDamageBonus + bonusFromOwner.percentDamageBonus;
    return damageBasicOfBullet + percent * damageBasicOfBullet / 100;
}

float IGunController::currentCriticalChance() const {
    return basicCriticalChanceOfBullet + bonusFromPassiveSkill.criticalChanceBonus + bonusFromOwner.criticalChanceBonus;
}

float IGunController::currentArmorPierceDamage() const {
    return basicArmorPierceDamageOfBullet + bonusFromPassiveSkill.armorPierceDamageBonus +
           bonusFromOwner.armorPierceDamageBonus;
}

bool IGunController::AcceptsLevel(int level, int levelCount) {
    if (level >= 1 && level <= levelCount) return true;
    Log::Error("Chưa set thông số cho đạn ở cấp độ {} / {}", level, levelCount);
    return false;
}
