/*
 * Shows one text and lets a routine fade, flatten and finally despawn it.
 */
#include "gameplay/effects/popups/ScorePopupController.h"

#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "engine/text/WorldText.h"

REGISTER_COMPONENT(ScorePopupController, FIELDS(text));

void ScorePopupController::OnWake() {
    // Saved before the first fade, which changes both alpha and scale on an object that is used
    // again.
    colorDefault = text->color;
    defaultScale = Object().LocalScale();
}

void ScorePopupController::SetUpShow(const std::string& shown, Color color, float speed) {
    text->text = shown;
    text->color = color;
    StartRoutine(Fade(speed));
}

Routine ScorePopupController::Fade(float seconds) {
    // With zero seconds or fewer the loop is skipped, so nothing is divided by zero and the popup
    // despawns directly.
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        const float visibility = left / seconds;
        text->color.a = visibility;
        // Of a 1 second fade, 0.75 left gives full height and 0.25 left gives half.
        Object().SetLocalScale(defaultScale * Vec3{1, Clamp01(2 * visibility), 1});
        co_await NextFrame();
    }
    DestroyScorePopup();
}

void ScorePopupController::DestroyScorePopup() { Despawn(Object()); }
