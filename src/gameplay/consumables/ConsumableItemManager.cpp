/*
 * Chooses the records for one battle, sets up their buttons and spends items as they are used.
 * Init must come first, because the buttons and all later checks read the records it picks. Each
 * use checks the ship and the stock, starts the effect on the ship and then takes one from the
 * record. The final dash has a longer path: AskForUsingFinalDash either uses it at once or freezes
 * time and starts AwaitAnswer, and from there either UseFinalDash or the timeout closes the
 * question.
 */
#include "gameplay/consumables/ConsumableItemManager.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/DataManager.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/consumables/Btn_PowerShotController.h"

REGISTER_COMPONENT(ConsumableItemManager,
                   FIELDS(btn_PowerShot, btn_SlowWave, btn_SuperHyperDash, btn_FinalDash, shadow),
                   ACTIONS(UseSlowWave, UseSuperHyperDash, UseFinalDash));

namespace {

using Kind = Zorv_IConsumableItemInfo::Type;
using Function = Zorv_IGameFunctionInfo::Type;

constexpr float kAutoDashShakeTime = 0.5f;
constexpr float kAutoDashShakeIntensity = 0.5f;

ConsumableItemManager::Item Stock(Kind kind) { return Profile().consumableItemData().GetItemDetail(kind); }

bool IsInStock(const ConsumableItemManager::Item& item) { return item && item->quantity > 0; }

bool IsUnlocked(Function function) { return Profile().gameFunctionData().IsUnlockFunction(function); }

void Spend(Zorv_ConsumableItemDetail& item) {
    AudioManager::PlaySound(BattleSounds().clickOnButton);
    item.AddQuantity(-1);
}

}  // namespace

void ConsumableItemManager::Init() {
    shakeCameraController = ShakeController::OfMainCamera();
    // The exchange empties the profile's slot, so the effect serves a single battle. It must come
    // before the IsRandomEffect and RandomEffectOrStock calls below, which read the member.
    randomEffectItem = std::exchange(Profile().consumableItemData().randomEffectItem, nullptr);
    canUseFinalDash = true;
    canAutoUseFinalDash = IsRandomEffect(Kind::finalDash);
    canAutoUseSuperHyperDash = IsRandomEffect(Kind::superHyperDash);

    powerShotItem = Stock(Kind::powerShot);
    // A locked function leaves the item null, which hides its button in SetUpButtons and makes
    // UseSlowWave return early.
    slowWaveItem = IsUnlocked(Function::RetroRocket) ? Stock(Kind::slowWave) : nullptr;
    superHyperDashItem = RandomEffectOrStock(Kind::superHyperDash);
    finalDashItem = RandomEffectOrStock(Kind::finalDash);
    doubleGoldItem = RandomEffectOrStock(Kind::doubleMineral);
    x2ExpToPet = RandomEffectOrStock(Kind::x2ExpToPet);
    x2ItemDropRateItem = RandomEffectOrStock(Kind::x2ItemDropRate);
    x2HighCoinsDropRateItem = RandomEffectOrStock(Kind::x2HighCoinsDropRate);
    SetUpButtons();
}

bool ConsumableItemManager::IsRandomEffect(Kind type) const {
    return randomEffectItem && randomEffectItem->myType == type;
}

// The random effect takes the place of the stock record of its kind, so using it lowers the
// effect's own quantity and not the stock.
ConsumableItemManager::Item ConsumableItemManager::RandomEffectOrStock(Kind type) const {
    return IsRandomEffect(type) ? randomEffectItem : Stock(type);
}

void ConsumableItemManager::SetUpButtons() {
    // An unlocked power shot with a stock of 0 stays visible but disabled, while the super hyper
    // dash below is hidden altogether when it can't be used.
    btn_PowerShot->SetActive(powerShotItem && IsUnlocked(Function::PowerShot));
    btn_PowerShot->interactable = IsInStock(powerShotItem);
    if (powerShotItem) btn_PowerShot->Require<Btn_PowerShotController>().SetShowQuantity(powerShotItem->quantity);

    btn_SlowWave->SetActive(slowWaveItem != nullptr);
    btn_SlowWave->interactable = IsInStock(slowWaveItem);

    btn_SuperHyperDash->interactable = !canAutoUseSuperHyperDash && IsInStock(superHyperDashItem);
    btn_SuperHyperDash->SetActive(btn_SuperHyperDash->interactable);
}

void ConsumableItemManager::OnBattleBegin() {
    CallAfter(kSuperHyperDashOfferTime, {this, &ConsumableItemManager::Hide_Btn_SuperHyperDash});
}

void ConsumableItemManager::UseSlowWave() {
    PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    if (!ship || !IsInStock(slowWaveItem) || !ship->powerUps().CanUseSlowWave()) return;
    ship->powerUps().UsingSlowWave();
    Spend(*slowWaveItem);
    // Checked after spending, so that the last item of the stock disables the button.
    btn_SlowWave->interactable = IsInStock(slowWaveItem) && ship->powerUps().CanUseSlowWaveAgain();
}

void ConsumableItemManager::UseSuperHyperDash() {
    PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    if (!ship || !IsInStock(superHyperDashItem) || !ship->dashes().CanUseSuperHyperDash()) return;
    ship->dashes().UsingSuperHyPerDash();
    Spend(*superHyperDashItem);
    Hide_Btn_SuperHyperDash();
}

void ConsumableItemManager::Hide_Btn_SuperHyperDash() {
    btn_SuperHyperDash->interactable = false;
    btn_SuperHyperDash->SetActive(false);
}

bool ConsumableItemManager::CanUsingFinalDash() const {
    return !isAskingForUsingFinalDash && canUseFinalDash && IsInStock(finalDashItem);
}

void ConsumableItemManager::AskForUsingFinalDash() {
    if (!CanUsingFinalDash()) return;
    // Saved before either branch, because the automatic dash also ends in CloseQuestion, which
    // restores this value.
    saveTimeScale = Time::Scale();
    if (canAutoUseFinalDash) {
        if (shakeCameraController) {
            shakeCameraController->SetUpShakeWorldPoint(kAutoDashShakeTime, kAutoDashShakeIntensity);
        }
        // Which lets the shake die away, so that it is one jolt.
        return UseFinalDash();
    }

    if (shakeCameraController) {
        shakeCameraController->SetUpShakeWorldPoint(ShakeController::kUntilStopped,
                                                    ShakeController::kDesignerIntensity);
    }
    Hide_Btn_SuperHyperDash();
    // From here CanUsingFinalDash is false, so a second request can't save the frozen time scale
    // of 0 over the real one.
    isAskingForUsingFinalDash = true;
    // On a hidden bar the question could be neither answered nor timed, and time would stand for good.
    SetActive(true);
    shadow->SetActive(true);
    btn_FinalDash->SetActive(true);
    actionCheckAskForUsingFinalDash = StartRoutine(AwaitAnswer());
    Time::SetScale(0);
}

Routine ConsumableItemManager::AwaitAnswer() {
    // Real seconds, because game time stands still while the question is open.
    co_await RealSeconds(kFinalDashAnswerTime);
    // Time must run again before the ship is told to die.
    CloseQuestion();
    if (PcPlayerControler* ship = PcPlayerManager::CurrentShip()) ship->hits().SetUpDie();
}

void ConsumableItemManager::UseFinalDash() {
    PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    // When a check fails here, an open question stays open and its countdown goes on.
    if (!canUseFinalDash || !IsInStock(finalDashItem) || !ship || !ship->dashes().CanUseFinalDash()) return;
    isAskingForUsingFinalDash = false;
    canUseFinalDash = false;
    // Without this the countdown would still run out and call SetUpDie on a ship that has just
    // been given its dash.
    actionCheckAskForUsingFinalDash.Stop();
    CloseQuestion();
    ship->dashes().UsingFinalDash();
    Spend(*finalDashItem);
}

void ConsumableItemManager::CloseQuestion() {
    if (shakeCameraController) shakeCameraController->SetUpStopShake();
    shadow->SetActive(false);
    btn_FinalDash->SetActive(false);
    // Goes back to the scale from before the question: a battle slowed to 0.5 resumes at 0.5, not
    // at 1.
    Time::SetScale(saveTimeScale);
}
