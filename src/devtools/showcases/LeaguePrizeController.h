// A table of prizes by band of ranks. No league has such prizes, so only the developer scene Dev/League opens it.
#pragma once

#include "core/popups/BaseManager.h"
#include "data/config/League.h"
#include "ui/navigation/PanelController.h"

class Image;
class Text;

class LeaguePrizeItemController : public Component {
    COMPONENT(LeaguePrizeItemController, Component)
public:
    // `index` is the band's, in League::listPositions.
    void SetData(const League::Prize& prize, int index);

private:
    Handle<Image> imageDiamond, imageCoin;
    Handle<Text> textPosition, textPrize;
};

class LeaguePrizeController : public PanelController {
    COMPONENT(LeaguePrizeController, PanelController)
public:
    void SetData(const League& league);
    void OnClickButtonClose() { GoBack(); }

    Handle<SceneObject> panelItems;

private:
    Handle<Image> imageIcon;
    Handle<Text> textName;
};

class LeaguePrizeManager : public BaseManager<LeaguePrizeManager, LeaguePrizeController> {
public:
    // Fills the screen and leaves it hidden, for the caller to push.
    static void DoShow(const League& league);
};
