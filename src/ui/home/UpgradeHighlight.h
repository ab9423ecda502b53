// The flourish on a button that has just bought a level.
#pragma once

class SceneObject;

struct UpgradeHighlight {
    static void PlayOn(SceneObject& button);
};
