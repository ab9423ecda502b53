// Something that gold raises level by level: a pip for each level, and the button with the next price or, at the top,
// a mark in its place. The ship panel has three and each boost row has one.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

class UpgradeTrackView : public Component {
    COMPONENT(UpgradeTrackView, Component)
public:
    // `price` is not read at the top level. The button has a badge while the player can pay it.
    void Show(int level, int maxLevel, int price);

    Handle<SceneObject> btnUpgrade;

private:
    void ShowPips(int level, int maxLevel);

    Handle<Text> txtLevel, txtCoin;
    Handle<SceneObject> maxContainer;
    Handle<SceneObject> imgLevelContainer;
    Handle<Image> pipTemplate;  // Hidden.
    Sprite levelUpgraded, levelUnUpgraded;

    std::vector<Handle<Image>> imgLevels;
};
