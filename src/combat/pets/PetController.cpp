/*
 * Sets up a pet from its detail, keeps it at its slot and switches it between awake and asleep.
 * InstallAbility writes into the pet's own bonus record, the ship's or the battle's; InstallGun
 * then copies the pet's record into its guns, so an ability installed later would not reach them.
 * Install must precede both, since they read petDetail, and it registers InstallMore, which runs
 * once the guns are ready. Sleep acts on the guns, launchers and shield that these steps have
 * gathered.
 */
#include "combat/pets/PetController.h"

#include "combat/guns/IGunController.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "combat/ship/ShieldController.h"
#include "combat/ship/StandingModel.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "data/config/Zorv_IShipInfo.h"
#include "data/records/Zorv_PetData.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/items/ItemLauncherController.h"

REGISTER_COMPONENT(PetController, FIELDS(gunControllers, sleepAuraInfo, itemLauncherTemplate, model));

namespace {

using Ability = Zorv_IPetAbilityInfo::Type;

constexpr float kFanDamageBonus = 20;  // Percent, whatever the ability's value.
constexpr float kWakingSeconds = 0.5f;

// The fans are in the order of the first seven ships.
bool IsFanOf(Ability ability, Zorv_IShipInfo::Type ship) {
    // The first test keeps a ship past the seventh from matching an ability that follows the fans.
    // A ship numbered 3 matches the ability three places after fanOfPc00.
    return ability <= Ability::fanOfPc06 &&
           static_cast<int>(ability) == static_cast<int>(Ability::fanOfPc00) + static_cast<int>(ship);
}

// A pet whose attack is copy or doubleBullet refuses elements: the four element abilities then
// leave its flags false.
bool CanTakeElement(const Zorv_IPetInfo& pet) {
    using Attack = Zorv_IBasicAttackInfo::Type;
    return pet.basicAtkType != Attack::copy && pet.basicAtkType != Attack::doubleBullet;
}

void AddToBattle(double CollectionInfo::*bonus, float value) {
    // With no battle manager the bonus is dropped.
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->collectionInfo.*bonus += value;
}

}  // namespace

void PetController::OnWake() { sleepAura = sleepAuraInfo.MakeHidden(Object()); }

void PetController::Install(std::shared_ptr<Zorv_PetDetail> detail, PcPlayerControler& host) {
    // A second call is ignored, which also keeps InstallMore from being registered twice.
    if (petDetail) return;
    petDetail = std::move(detail);
    myHost = &host;
    level = petDetail->bulletLevel;
    callbackManager.onInstallGunMore.Add({this, &PetController::InstallMore});
    model->StandUp();
}

const Zorv_IParameterInfo& PetController::Parameters() const { return *petDetail->myInfo()->basicParameterInfo; }

float PetController::AtMyLevel(const std::vector<float>& values) const {
    // Level 5 with three values gives min(5, 3) - 1 = 2, the last entry. Levels start at 1: level
    // 0 or an empty list wraps round to a huge index, and at() throws.
    return values.at(std::min<std::size_t>(level, values.size()) - 1);
}

// --- Following

void PetController::SetFollow(SceneObject& slot) {
    objFollow = &slot;
    hasFollowed = true;
}

void PetController::OnLateUpdate() {
    if (objFollow) {
        SetPosition(objFollow->Position());
    } else if (hasFollowed) {
        // The pet had a slot and the slot is gone, so the pet goes too. One that was never given a
        // slot stays where it is.
        Object().Destroy();
    }
}

// --- Ability and guns

void PetController::InstallAbility() {
    if (!petDetail->abilityDetail) return;
    const auto [type, value] = *petDetail->abilityDetail;
    const bool takesElement = CanTakeElement(*petDetail->myInfo());
    CharactorParameterBonus& own = parameterBonus;
    CharactorParameterBonus& host = myHost->parameterBonus;

    switch (type) {
        case Ability::applyFireElement: own.applyFireElementToGun = takesElement; break;
        case Ability::applyIceElement: own.applyIceElementToGun = takesElement; break;
        case Ability::applyLightningElement: own.applyLightningElementToGun = takesElement; break;
        case Ability::applyDarkElement: own.applyDarkElementToGun = takesElement; break;
        case Ability::increaseAttack: own.percentDamageBonus += value; break;
        case Ability::increaseCritical: own.criticalChanceBonus += value; break;
        case Ability::shieldDestruction: own.armorPierceDamageBonus += value; break;
        case Ability::insomnia: canSleep = false; break;
        // Here the value is the launcher's interval, not a bonus.
        case Ability::throwItems: AddItemLauncher(value); break;

        case Ability::increaseTimeUseMagnet: host.timeBonusUseMagnet += value; break;
        case Ability::increaseTimeUseDoubleScore: host.timeBonusUseDoubleScore += value; break;
        case Ability::increaseTimeUseDualShot: host.timeBonusUseDualGun += value; break;
        case Ability::increaseTimeUsePowerShot: host.timeBonusUsePowerShot += value; break;
        case Ability::increasePercentDamageToPlayer: host.percentDamageBonus += value; break;
        case Ability::increasePercentCriticalToPlayer: host.criticalChanceBonus += value; break;

        case Ability::percentGoldBonus: AddToBattle(&CollectionInfo::percentGoldBonus, value); break;
        case Ability::percentScoreBonusWhenUsingFinalDash:
            AddToBattle(&CollectionInfo::percentScoreBonusWhenUsingFinalDash, value);
            break;

        // Abilities without a case of their own end here, the fans among them. A fan of another
        // ship adds nothing.
        default:
            if (IsFanOf(type, myHost->info().shipType)) host.percentDamageBonus += kFanDamageBonus;
    }
}

void PetController::InstallGun() {
    // Null when the parameters are of another type; the guns then get just the bonuses, the level
    // and the range.
    const auto* weapon = dynamic_cast<const Zorv_DefaultParameterInfo*>(&Parameters());
    for (IGunController* gun : gunControllers) {
        if (weapon) gun->TakeParameters(*weapon, level);
        parameterBonus.ApplyTo(*gun);
        gun->Install(level);
        gun->SetCurrentRangeShot(PcPlayerManager::DefaultRangeOf(Object()));
    }
    callbackManager.onInstallGunMore();
}

void PetController::AddItemLauncher(float interval) {
    auto& launcher = itemLauncherTemplate.Make(Position(), kNoRotation, &Object()).Require<ItemLauncherController>();
    launcher.Install(interval, Constant::LOOP_FOREVER);
    launcher.SetUpThrowItem();
    // Kept so that SetAsleep can stop and restart the throwing.
    itemLaunCher.push_back(&launcher);
}

// --- Sleep

void PetController::SetUpSleep() {
    // Cancels a waking that is under way, which would otherwise end the new sleep within half a
    // second. This happens even for a pet that cannot sleep.
    wakingUp.Stop();
    if (petDetail && canSleep) SetAsleep(true);
}

void PetController::SetUpWakeUp() {
    // The pet counts as asleep until the delay has passed, and a repeated call does not start the
    // delay again.
    if (isSleepping && !wakingUp.IsRunning()) wakingUp = CallAfter(kWakingSeconds, {this, &PetController::WakeUp});
}

void PetController::SetAsleep(bool asleep) {
    isSleepping = asleep;
    if (sleepAura) sleepAura->SetActive(asleep);
    for (IGunController* gun : gunControllers) asleep ? gun->PauseShot() : gun->ResumeShot();
    for (ItemLauncherController* launcher : itemLaunCher) launcher->canThrow = !asleep;
    // Empty unless the kind of pet has set it in InstallMore.
    if (ShieldController* shield = shieldController) {
        asleep ? shield->PauseCreateShieldAgain() : shield->ResumeCreateShieldAgain();
    }
}
