#include "ui/home/UpgradeHighlight.h"

#include "engine/canvas/UiRect.h"
#include "engine/pool/Pool.h"
#include "engine/scene/SceneObject.h"

void UpgradeHighlight::PlayOn(SceneObject& button) {
    // Beside the button rather than on it: the top level hides the button.
    const Vec3 middle{UiRect::Of(button).ScreenRect().Center(), 0};
    Pools::Get("UpgradeHighlight").Spawn(Template("Home/UpgradeHighlight"), middle, kNoRotation, button.Parent());
}
