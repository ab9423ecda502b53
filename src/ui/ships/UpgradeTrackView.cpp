/*
 * Draws one upgrade track from the numbers it is given. Show sets the texts, swaps the button for
 * the top-level mark and then lets ShowPips match the pips to the level.
 */
#include "ui/ships/UpgradeTrackView.h"

#include "core/widgets/NoticeBadgeController.h"
#include "core/widgets/PriceTag.h"
#include "data/DataManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UpgradeTrackView, FIELDS(btnUpgrade, txtLevel, txtCoin, maxContainer, imgLevelContainer, pipTemplate,
                                            levelUpgraded, levelUnUpgraded));

void UpgradeTrackView::Show(int level, int maxLevel, int price) {
    const bool isMaxed = level >= maxLevel;
    txtLevel->text = fmt::format("Lv {}/{}", level, maxLevel);
    txtCoin->text = PriceText(price);
    btnUpgrade->SetActive(!isMaxed);
    maxContainer->SetActive(isMaxed);
    NoticeBadgeController::SetBadgeOnPanel(*btnUpgrade, !isMaxed && Profile().mineral >= price);
    ShowPips(level, maxLevel);
}

void UpgradeTrackView::ShowPips(int level, int maxLevel) {
    // Pips are added but never removed. A view that showed 8 levels and now shows 5 keeps 8 pips
    // and hides the last 3.
    while (std::ssize(imgLevels) < maxLevel) {
        imgLevels.push_back(&pipTemplate->Object().Clone(imgLevelContainer).Require<Image>());
    }
    for (int i = 0; i < std::ssize(imgLevels); ++i) {
        imgLevels[i]->SetActive(i < maxLevel);
        imgLevels[i]->sprite = i < level ? levelUpgraded : levelUnUpgraded;
    }
}
