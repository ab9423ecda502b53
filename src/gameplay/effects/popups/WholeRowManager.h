// Shows the whole-row banner. No battle does so at present; the scene Dev/Effects shows it.
#pragma once

#include "core/popups/BaseManager.h"
#include "core/widgets/ScreenRectController.h"
#include "gameplay/effects/popups/WholeRowController.h"

class WholeRowManager : public BaseManager<WholeRowManager, WholeRowController> {
public:
    static void DoShow(const std::string& score) {
        Controller().SetValues(score);
        Controller().DoShow();
    }

protected:
    SceneObject* GetParent() const override { return ScreenRectController::Instance()->safeArea; }
};
