/*
 * Runs the ship's dashes and the changes that they make to its guns, its looks, its magnet and the
 * field. The hyper dash and the final dash are TimedPowers with a callback for the end of their
 * time, while the super hyper dash counts seconds in a routine. Both hyper dashes start with
 * BeginSpeedUp, close the aura when their time is up, and reach EndSpeedUp through their own Stop
 * method. Each of these two refuses to start while the other is on, so they do not compete for the
 * aura.
 */
#include "combat/ship/ShipDashes.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "combat/ship/ShipDeeds.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/config/Zorv_IShipInfo.h"
#include "engine/scene/Registration.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/consumables/FinalDashBarController.h"
#include "gameplay/effects/SpeedUpAuraControler.h"
#include "gameplay/field/IGamePlayCallbackReceiver.h"
#include "gameplay/field/MyCollider2D.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(ShipDashes, FIELDS(finalDashBarTemplate));

namespace {

const Vec2 kDashMagnetGrowth{3, 2};
const Vec3 kFinalDashBarPlace{0, 4, 0};  // In the team's space.

PcPlayerManager& Team() { return *PcPlayerManager::GetInstance(); }

void StopShake() {
    if (ShakeController* shake = ShakeController::OfMainCamera()) shake->SetUpStopShake();
}

void Resize(MyCollider2D& rectangle, Vec2 size) {
    rectangle.info.width = size.x;
    rectangle.info.height = size.y;
}

}  // namespace

void ShipDashes::Install() {
    if (!finalDashBarTemplate) return;
    finalDashBarController = &finalDashBarTemplate.Make<FinalDashBarController>(Object().Parent());
    finalDashBarController->Object().SetLocalPosition(kFinalDashBarPlace);
    // The maximum is read once, so a bonus added after this would lengthen the dash but not the
    // bar.
    finalDashBarController->SetMax(timeUseFinalDash());
    finalDashBarController->SetActive(false);
}

void ShipDashes::OnDestroy() {
    // The bar hangs on the ship's parent, so it would outlive the ship if it were not destroyed
    // here.
    if (finalDashBarController) finalDashBarController->Object().Destroy();
}

void ShipDashes::Abort() {
    // An abort skips the aura's closing, which would have stopped the shake. This has to come
    // while the dashes still count as on, since IsSpeedingUp asks them.
    if (IsSpeedingUp()) {
        StopShake();
        EndSpeedUp();
    }
    StopRoutines();
    hyperDash.Stop();
    finalDash.Stop();
    isSuperHyperDashOn = false;
    // A hyper dash hides the ship, and the ship has to be seen again once the dash is broken off.
    Ship().renderer->SetActive(true);
    if (finalDashBarController) finalDashBarController->SetActive(false);
}

// --- The speed-up that both hyper dashes share

SpeedUpAuraControler& ShipDashes::SpeedUpAura() const {
    return Ship().aura().speedUpAura->Require<SpeedUpAuraControler>();
}

bool ShipDashes::IsAuraClosing() const {
    return SpeedUpAura().IsActive() && SpeedUpAura().GetCurrentState() == SpeedUpAuraControler::State::over;
}

void ShipDashes::BeginSpeedUp() {
    SpeedUpAura().SetUpActive();
    WaveManagerInfo::Current().isUsingSpeedUp = true;
    TellField(&IGamePlayCallbackReceiver::OnChangeWhenShipStartUseSpeedUp);
}

// The aura's closing animation calls back to stop the dash.
void ShipDashes::SetUpExplodeSpeedUpAura() {
    SpeedUpAura().SetUpOver();
    StopShake();
}

void ShipDashes::EndSpeedUp() {
    SpeedUpAura().Reset();
    WaveManagerInfo::Current().isUsingSpeedUp = false;
    TellField(&IGamePlayCallbackReceiver::OnChangeWhenShipStopUseSpeedUp);
}

// --- Hyper dash

float ShipDashes::timeUseHyperDash() const {
    const CharactorParameterBonus& bonus = Ship().parameterBonus;
    return PowerDuration(Ship().info().basicTimeUseHyperDash, bonus.timeBonusUseHyperDash,
                         bonus.percentTimeBonusUseHyperDash);
}

void ShipDashes::UsingSpeedUpItem() {
    if (isSuperHyperDashOn || Ship().IsDead()) return;
    // A closing left over from the last dash is stopped first, since its callback would stop the
    // dash that this item starts or prolongs.
    if (IsAuraClosing()) SpeedUpAura().Stop();
    AudioManager::PlaySound(BattleSounds().hyperDash);
    CountDeed(ShipDeed::HyperDash);
    // A dash that is already on only gets more time, though the deed is counted. The steps below
    // must not run twice: a 2 by 2 magnet grows to 6 by 4, and a second pass would save that as
    // the normal size and grow it to 18 by 8.
    if (!hyperDash.StartOrProlong(*this, timeUseHyperDash(), {this, &ShipDashes::SetUpExplodeSpeedUpAura})) return;

    // An item taken during the last dash's fly-in cancels the pending start. ShipGuns would refuse
    // it in mid-dash, but the pets' guns would open fire.
    waitingToFire.Stop();
    Team().StopShotAll();
    Ship().renderer->SetActive(false);
    Ship().droneGroup->HideAllDrones();
    MyCollider2D& magnet = *Ship().colliderOfPermanentMagnet;
    savedMagnetSize = magnet.info.Size();
    Resize(magnet, savedMagnetSize * kDashMagnetGrowth);
    BeginSpeedUp();
}

void ShipDashes::StopUsingSpeedUpItem() {
    if (!hyperDash.IsOn()) return;
    // The power goes off before the guns are started again, because ShipGuns::OpenFire refuses
    // while it is on.
    hyperDash.Stop();
    Ship().droneGroup->ShowAllDrones();
    Ship().renderer->SetActive(true);
    SetPosition(Team().GetStartPosition());
    Ship().SetUpIntro();
    waitingToFire = StartRoutine(WaitIntroFinishAndStartShot());
    Resize(*Ship().colliderOfPermanentMagnet, savedMagnetSize);
    EndSpeedUp();
}

Routine ShipDashes::WaitIntroFinishAndStartShot() {
    co_await Until([&] { return Ship().canTouch; });
    Team().StartShotAll();
    // A super hyper dash can begin during the fly-in, when the hyper dash is already off. The guns
    // are started and paused at once, so that the resume at its end finds them started.
    if (isSuperHyperDashOn) Team().PauseShotAll();
}

// --- Super hyper dash

int ShipDashes::timeUseSuperHyperDash() const { return Ship().info().basicTimeUseSuperHyperDash; }

bool ShipDashes::CanUseSuperHyperDash() const { return !IsSpeedingUp() && !IsAuraClosing() && !Ship().IsDead(); }

void ShipDashes::UsingSuperHyPerDash() {
    if (!CanUseSuperHyperDash()) return;
    isSuperHyperDashOn = true;
    AudioManager::PlaySound(BattleSounds().hyperDash);
    if (ShakeController* shake = ShakeController::OfMainCamera()) {
        shake->SetUpShakeWorldPoint(ShakeController::kUntilStopped, ShakeController::kDesignerIntensity);
    }
    Team().PauseShotAll();
    BeginSpeedUp();
    countTimeUseSuperHyperDash = 0;
    StartRoutine(CountSuperHyperDash());
    CountDeed(ShipDeed::SuperHyperDash);
}

Routine ShipDashes::CountSuperHyperDash() {
    // The dash stays on while the aura closes, so the flag alone would let the count run on and
    // set off the closing again each second. With a time of 5, the fifth tick begins the closing
    // and the loop ends.
    while (isSuperHyperDashOn && !IsAuraClosing()) {
        co_await Seconds(1);
        AddCountTimeUseSuperHyperDash();
    }
}

void ShipDashes::AddCountTimeUseSuperHyperDash() {
    if (++countTimeUseSuperHyperDash >= timeUseSuperHyperDash()) SetUpExplodeSpeedUpAura();
}

void ShipDashes::StopUsingSuperHyPerDash() {
    if (!std::exchange(isSuperHyperDashOn, false)) return;
    // A dash that opened the battle may have come before the guns were started.
    const ConsumableItemManager* consumables = ConsumableItemManager::Instance();
    if (consumables && consumables->CanAutoUseSuperHyperDash()) {
        // This also lifts the pause, since ShipGuns::StartShot clears isPaused.
        Team().StartShotAll();
    } else {
        Team().ResumeShotAll();
    }
    EndSpeedUp();
}

// --- Final dash

float ShipDashes::timeUseFinalDash() const {
    return Ship().info().basicTimeUseFinalDash + Ship().parameterBonus.timeBonusUseFinalDash;
}

void ShipDashes::UsingFinalDash() {
    // Death is tested first, so a dead ship does not use up the one chance.
    if (Ship().IsDead() || !std::exchange(canUseFinalDash, false)) return;
    AudioManager::PlaySound(BattleSounds().finalDash);
    finalDash.StartOrProlong(*this, timeUseFinalDash(), {this, &ShipDashes::StopUsingFinalDash});
    AuraOfPcPlayer::Show(Ship().aura().finalDashAura, true);
    if (finalDashBarController) StartRoutine(ShowFinalDashTime());
    CountDeed(ShipDeed::FinalDash);
}

Routine ShipDashes::ShowFinalDashTime() {
    finalDashBarController->SetActive(true);
    // The power has to be on before this routine starts, or the loop would end at once. Hiding the
    // bar is left to Abort.
    while (finalDash.IsOn()) {
        finalDashBarController->SetValue(finalDash.Remaining());
        co_await NextFrame();
    }
}

void ShipDashes::StopUsingFinalDash() {
    // The power goes off first, so that the ship no longer counts as dashing when SetUpDie runs.
    finalDash.Stop();
    Ship().hits().forceDie = true;
    Ship().hits().SetUpDie();
}
