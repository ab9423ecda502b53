// One floating text of the score popup manager. It fades, flattens in the second half, and returns to its pool.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class WorldText;

class ScorePopupController : public Component {
    COMPONENT(ScorePopupController, Component)

public:
    // `speed` is the seconds that the fade takes.
    void SetUpShow(const std::string& shown, Color color, float speed);
    void SetUpShow(const std::string& shown, float speed) { SetUpShow(shown, colorDefault, speed); }
    void DestroyScorePopup();

    void OnWake() override;

    Handle<WorldText> text;

private:
    Routine Fade(float seconds);

    Color colorDefault;
    Vec3 defaultScale{1};
};
