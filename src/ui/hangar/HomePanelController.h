// The hangar (Hangar/Hangar): eight power-up slots with the box that sells them, and the ways to the ships, the drones,
// the abilities and a battle. The home screen runs the ship's preview while this is the top panel; the padlocks and
// their ceremonies are in FeatureLocks.
#pragma once

#include <string>
#include <vector>

#include "data/config/Zorv_IConsumableItemInfo.h"
#include "engine/audio/AudioClip.h"
#include "ui/navigation/PanelController.h"

class Animator;
class Button;
class CameraView;
class Image;
class Text;

class HomePanelController : public PanelController {
    COMPONENT(HomePanelController, PanelController)

public:
    void PanelWillAppear() override;
    void PanelDidAppear() override;
    void PanelWillDisappear() override;

    void OnButtonPowerUpClickedAtIndex(int index) { SelectPowerUp(index); }
    void OnButtonUpgradeClicked();
    void OnButtonShipsClicked() { PushPanel(shipPanelPrefab); }
    void OnButtonDronesClicked() { PushPanel(dronesPanelPrefab); }
    void OnButtonAPClicked();
    void OnButtonStartClicked();

    void SelectPowerUp(int index);
    void BuyConsumableItem(Zorv_IConsumableItemInfo::Type itemType, int quantity);
    void BuyRandomEffect();
    // Replaces the profile's random effect, free of charge.
    void DrawRandomEffect();
    void ShowNotice(const std::string& text) const;

    void Validate() const override;

private:
    void HighlightSelectedPowerUp();
    void UpdateShipInformation();
    void ShowAmmoUpgrade();
    void ShowConsumable(Zorv_IConsumableItemInfo::Type itemType);
    void ShowStock();
    void CheckForUpgradableItem();
    void FinishPurchase();

    Template shipPanelPrefab, dronesPanelPrefab, abilityPanelPrefab;
    Handle<CameraView> preview;
    Handle<SceneObject> mask;
    Handle<SceneObject> btnDrone, btnShip;

    std::vector<Handle<SceneObject>> btnPowerUps;  // Both by slot.
    std::vector<Handle<Text>> txtPowerUpQuantities;
    Handle<SceneObject> imgSelectedPowerUp;
    Handle<Animator> imgSelectedPowerUpAnim;
    int selectedPowerUpIndex = 0;

    Handle<Text> txtRandomEffectTitle;
    Handle<ParticleEmitter> randomEffectHighlighter;
    AudioClip randomEffectSound;

    Handle<Text> txtUpgradeTitle, txtUpgradeDesctiption, txtUpgradeNextLevel, txtUpgradeNextLevelValue;
    Handle<Text> txtUpgradeButtonTitle, txtUpgradePrice;
    Handle<Button> btnUpgrade;
    Handle<Image> coin;
};
