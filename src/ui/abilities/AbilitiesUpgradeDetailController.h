// The modal panel of one ship ability: its value now and at the next level, and the button that buys that level. The
// ability panel fills it and makes the purchase.
#pragma once

#include "ui/navigation/ClosablePanel.h"

class Button;
class Image;
class Text;
struct Zorv_ShipAbilityDetail;

class AbilitiesUpgradeDetailController : public ClosablePanel {
    COMPONENT(AbilitiesUpgradeDetailController, ClosablePanel)

public:
    void SetDetail(const Zorv_ShipAbilityDetail& ability);
    void OnButtonUpgradeClicked() { OnButtonUpgradeClickCallBack(); }
    void CelebrateUpgrade();

    Callback<> OnButtonUpgradeClickCallBack;

private:
    Handle<Image> imgAbility;
    Handle<Text> txtName, txtDescription, txtUpgradeCost;
    Handle<Text> txtCurrentLevel, txtCurrentLevelUnit, txtNextLevel, txtNextLevelUnit;
    Handle<SceneObject> panelNextLevel, txtUpgrade, txtMaxed, imgIconMineral;
    Handle<Button> btnUpgrade;
};
