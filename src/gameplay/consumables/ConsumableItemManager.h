// The consumables of one battle: which record of each kind it uses, their buttons, and the last-chance question that
// offers the final dash to a dying ship. Its object is the button bar, which is hidden and shown with the HUD.
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "engine/scene/Component.h"

class Button;
class ShakeController;

class ConsumableItemManager : public Component, public Singleton<ConsumableItemManager> {
    COMPONENT(ConsumableItemManager, Component)

public:
    // The profile's own records, so that spending changes the profile. Null for a kind that has none.
    using Item = std::shared_ptr<Zorv_ConsumableItemDetail>;

    static constexpr float kSuperHyperDashOfferTime = 5;  // Game seconds.
    static constexpr float kFinalDashAnswerTime = 3;      // Real seconds.

    // Before the ship is installed. It takes the random effect out of the profile.
    void Init();
    // When the mission panel has closed and the bar shows: starts the few seconds in which a super hyper dash from the
    // stock is offered. One that came as the random effect is flown by the ship's SetUpFly.
    void OnBattleBegin();

    void UseSlowWave();
    void UseSuperHyperDash();
    void Hide_Btn_SuperHyperDash();

    bool CanUsingFinalDash() const;
    // Stops time until the player answers or the ship dies for good. A random effect's dash is used without asking.
    void AskForUsingFinalDash();
    void UseFinalDash();

    // Stays true after the question has lapsed, so that the death that follows is not offered the dash again.
    bool IsAskingForUsingFinalDash() const { return isAskingForUsingFinalDash; }
    bool CanAutoUseSuperHyperDash() const { return canAutoUseSuperHyperDash; }
    bool CanAutoUseFinalDash() const { return canAutoUseFinalDash; }
    bool DoublesGold() const { return doubleGoldItem && doubleGoldItem->quantity > 0; }

    void OnWake() override { RegisterInstance(); }

    Handle<Button> btn_FinalDash;

    Item randomEffectItem;
    Item powerShotItem;
    Item slowWaveItem;
    Item superHyperDashItem;
    Item finalDashItem;
    Item doubleGoldItem;
    Item x2ExpToPet;
    Item x2ItemDropRateItem;
    Item x2HighCoinsDropRateItem;

private:
    bool IsRandomEffect(Zorv_IConsumableItemInfo::Type type) const;
    Item RandomEffectOrStock(Zorv_IConsumableItemInfo::Type type) const;
    void SetUpButtons();
    void CloseQuestion();
    Routine AwaitAnswer();

    Handle<Button> btn_PowerShot;
    Handle<Button> btn_SlowWave;
    Handle<Button> btn_SuperHyperDash;
    Handle<SceneObject> shadow;

    float saveTimeScale = 1;
    bool isAskingForUsingFinalDash = false;
    bool canUseFinalDash = false;
    bool canAutoUseSuperHyperDash = false;
    bool canAutoUseFinalDash = false;
    RoutineHandle actionCheckAskForUsingFinalDash;
    Handle<ShakeController> shakeCameraController;
};
