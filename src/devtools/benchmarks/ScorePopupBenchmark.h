// Floods a scene with floating scores, to compare ways of drawing them: a menu (Scenes/Dev/ScorePopups) and the scene
// that it opens.
#pragma once

#include "devtools/menu/SceneLink.h"
#include "engine/scene/Template.h"
#include "gameplay/effects/popups/ScorePopupController.h"

class InputField;

class TestScorePopup : public SceneLink {
    COMPONENT(TestScorePopup, SceneLink)

public:
    // 0 for the battle's own popups, 1 for plain text, any other for rich text.
    void OnButtonClick(int index);

private:
    Handle<InputField> inputDelay;
};

class SpawnScorePopUp : public SceneLink {
    COMPONENT(SpawnScorePopUp, SceneLink)

public:
    static inline float delay = 0.1f;  // Seconds between two; 0 for none.
    static inline int type = 0;

private:
    void OnUpdate() override;
    void Spawn() const;

    Color color{1, 0, 0};
    Template plainPopup, richPopup;

    double nextSpawnTime = -1;
};

// Fades in half the time that it is given.
class PlainTextPopupController : public ScorePopupController {
    COMPONENT(PlainTextPopupController, ScorePopupController)

public:
    void SetUpShow(const std::string& shown, Color color, float speed) {
        ScorePopupController::SetUpShow(shown, color, speed / 2);
    }
    void SetUpShow(const std::string& shown, float speed) { ScorePopupController::SetUpShow(shown, speed / 2); }
};

class RichTextPopupController : public ScorePopupController {
    COMPONENT(RichTextPopupController, ScorePopupController)
};
