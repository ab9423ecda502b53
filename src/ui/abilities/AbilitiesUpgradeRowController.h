// One row of the ability panel: an ability with a pip for each level, and the price of the next.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct Zorv_ShipAbilityDetail;

class AbilitiesUpgradeRowController : public Component {
    COMPONENT(AbilitiesUpgradeRowController, Component)

public:
    void setDetail(int abilityIndex, const Zorv_ShipAbilityDetail& ability, Callback<int> onClicked);
    void OnBtnUpgradeClick() { OnAbilitiesUpgradeClicked(index); }

private:
    int index = 0;
    Callback<int> OnAbilitiesUpgradeClicked;
    Handle<Image> imgAbilityType;
    Handle<Text> txtName, txtCoin;
    Handle<SceneObject> btnUpgrade, txtNext, imgMineral, txtLevelMaxed;
    std::vector<Handle<Image>> imgLevels;
    Sprite levelUpgraded, levelUnUpgraded;
};
