// The current ship's abilities and its bullet element (Hangar/Abilities/Abilities), pushed by the hangar. Abilities are
// bought and kept, and change nothing in battle.
#pragma once

#include <vector>

#include "ui/navigation/ClosablePanel.h"

class AbilitiesUpgradeDetailController;
class AbilitiesUpgradeRowController;
class ElementChangeController;
class Image;
class Text;

class AbilitiesUpgradeController : public ClosablePanel {
    COMPONENT(AbilitiesUpgradeController, ClosablePanel)

public:
    void PanelWillAppear() override;

    void OnUpgradeAbilityClicked(int index);
    void OnButtonChangeElementClicked();

private:
    void UpdateUI();
    void UpdateAbilityDetailPanel();
    void UpgradeSelectedAbility();

    Template abilityUpgradeDetailPanelPrefab, elementChangePanelPrefab, rowPrefab;
    Handle<SceneObject> rowsContainer;
    Handle<Image> imgElement;
    Handle<Text> txtElementName, txtElementDescription;

    std::vector<Handle<AbilitiesUpgradeRowController>> rowControllers;
    Handle<AbilitiesUpgradeDetailController> detailPanel;
    Handle<ElementChangeController> elementPanel;
    int selectedAbilityIndex = 0;
};
