/*
 * Takes the ship from set-up to flight. Install stores the detail, on which IsInstalled and the
 * flight calls depend, and writes the boosts into the bonus record; InstallGun readies the guns
 * and dashes and then runs the callbacks. The state goes from none through intro to fly, or
 * straight to fly, and canTouch changes with it, so that drags do not move the ship during the
 * intro. A ship that is dead or not installed refuses these changes.
 */
#include "combat/ship/PcPlayerControler.h"

#include "combat/bullets/BulletInfo.h"
#include "combat/enemies/monsters/CollectableDrone.h"
#include "combat/pets/PetController.h"
#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerManager.h"
#include "combat/ship/StandingModel.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/DataManager.h"
#include "data/records/BoostData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/field/MyCollider2D.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"

REGISTER_COMPONENT(PcPlayerControler,
                   FIELDS(anim, autoZRotation, body, renderer, myCollider, colliderOfPermanentMagnet, droneGroup));

namespace {

constexpr float kIntroSeconds = 0.7f;

float BoostPercent(BoostType type) {
    // The record holds a fraction: 0.25 gives 25 percent. Without such a boost the result is 0.
    const BoostItemData* boost = Profile().boostData().GetBoost(type);
    return boost ? 100 * boost->boostValue() : 0;
}

}  // namespace

AuraOfPcPlayer& PcPlayerControler::aura() const { return Require<AuraOfPcPlayer>(); }

const Zorv_IShipInfo& PcPlayerControler::info() const { return *shipDetail->myInfo(); }

// --- Set-up

void PcPlayerControler::Install(std::shared_ptr<Zorv_ShipDetail> detail) {
    // A second call would refill the hit points and register InstallMore again.
    if (IsInstalled()) return;
    shipDetail = std::move(detail);
    currentHp = baseHp;
    callbackManager.onInstallGunMore.Add({this, &PcPlayerControler::InstallMore});
    InstallBasicParameter();
    renderer->Require<StandingModel>().StandUp();
}

void PcPlayerControler::InstallBasicParameter() {
    // These are assigned, not added. They must be written before a learner pet adds to the same
    // fields, or its share would be lost.
    parameterBonus.percentTimeBonusUseDoubleScore = BoostPercent(BoostType::DoubleScore);
    parameterBonus.percentTimeBonusUseDualGun = BoostPercent(BoostType::Berserk);
    parameterBonus.percentTimeBonusUseMagnet = BoostPercent(BoostType::Magnet);
    parameterBonus.percentTimeBonusUseHyperDash = BoostPercent(BoostType::Vehicle);
}

void PcPlayerControler::AddPets(PetController& pet) { listPets.push_back(&pet); }

void PcPlayerControler::InstallGun() {
    guns().InstallGun();
    dashes().Install();
    // Comes last, as the listeners, InstallMore among them, expect the guns to be installed.
    callbackManager.onInstallGunMore();
}

// --- Flight

void PcPlayerControler::SetUpIntro() {
    if (!IsInstalled() || state == State::intro || IsDead()) return;
    state = State::intro;
    canTouch = false;
    Tween::MoveLocalZ(Object(), 0, kIntroSeconds).With(Ease::OutQuad).Then({this, &PcPlayerControler::FinishIntro});
}

void PcPlayerControler::FinishIntro() {
    // Does nothing if the ship has died on its way in, but the battle is still told that the intro
    // is over.
    SetUpFlyTutorial();
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) battle->SetUpStyleKillingMonster();
}

void PcPlayerControler::SetUpFlyTutorial() {
    if (!IsInstalled() || state == State::fly || IsDead()) return;
    state = State::fly;
    canTouch = true;
}

void PcPlayerControler::SetUpFly() {
    // Returns early if the ship already flies, yet what follows still runs. SetUpFly can therefore
    // open fire after SetUpFlyTutorial has given control.
    SetUpFlyTutorial();
    ConsumableItemManager* consumables = ConsumableItemManager::Instance();
    if (consumables && consumables->CanAutoUseSuperHyperDash()) {
        consumables->UseSuperHyperDash();
    } else {
        PcPlayerManager::GetInstance()->StartShotAll();
    }
}

// --- Picking up

std::vector<Handle<MyCollider2D>> PcPlayerControler::PickUpRectangles() const {
    std::vector rectangles{myCollider};
    // A ship without a magnet aura gets no rectangle for it. Whether the aura is showing is not
    // tested here, so a hidden one is in the list too.
    if (const SceneObject* magnet = aura().magnetAura) rectangles.push_back(&magnet->Require<MyCollider2D>());
    rectangles.push_back(colliderOfPermanentMagnet);
    return rectangles;
}

void PcPlayerControler::OnCollectDrone(SceneObject& drone) {
    CollectableDrone* collectable = drone.GetInParents<CollectableDrone>();
    if (!collectable || IsDead()) return;
    AudioManager::PlaySound(BattleSounds().collectPowerUp);
    droneGroup->CreateDrone(collectable->typeIndex);
    // A survivor rescued during a speed-up must not appear in the middle of it, so the group is
    // hidden again after the new drone is made.
    if (dashes().isUsingSpeedUpItem()) droneGroup->HideAllDrones();
    // Killed only after typeIndex has been read from it.
    collectable->Kill();
    if (TutorialGamePlayManager::isShowingGamePlayTutorial) {
        GamePlayManager::GetInstance()->tutorialGamePlayManager->AddSaveSurvivorProgress();
    }
}

// --- Effects

void PcPlayerControler::ShowEffect(Template effectTemplate) const {
    if (EffectManager* effects = EffectManager::GetInstance()) {
        effects->CreateEffect(effectTemplate, Position(), &Object());
    }
}

void PcPlayerControler::SetOffExplosion(Template explosionTemplate) const {
    ExplosionManager* explosions = ExplosionManager::GetInstance();
    // The damage and the sound come from the template itself, so one without a BulletInfo sets off
    // nothing.
    const BulletInfo* damage = explosionTemplate.Get<BulletInfo>();
    if (explosions && damage)
        explosions->CreateExplosion(explosionTemplate, Position(), 0, damage, damage->soundExplode);
}
