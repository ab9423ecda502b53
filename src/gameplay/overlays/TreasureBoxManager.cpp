/*
 * Shows a reward, waits for a touch, reports it and closes the box. The manager sets the contents
 * first and then starts the routine, which uses the callback stored by SetValues.
 */
#include "gameplay/overlays/TreasureBoxManager.h"

#include "core/helpers/Animator_Extension.h"
#include "core/widgets/ScreenRectController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TreasureBoxController, FIELDS(anim, renderItem, textValue));

void TreasureBoxController::SetValues(Sprite sprite, Callback<> onTouched, const std::string& value) {
    renderItem->sprite = std::move(sprite);
    textValue->SetText(fmt::format("+{}", value));
    action = std::move(onTouched);
}

RoutineHandle TreasureBoxController::DoShow() {
    SetActive(true);
    // Showing the box again drops a wait still in progress, so one touch cannot run the callback
    // twice.
    StopRoutines();
    return StartRoutine(RoutineShow());
}

// The controller leads from "Begin" through "Show" to "Float" by itself.
Routine TreasureBoxController::RoutineShow() {
    anim->Play("Begin");
    // A touch before "Float" does not count by itself, but a pointer still held when that state
    // begins does.
    co_await Until([&] { return anim->IsInState("Float") && Input::PointerHeld(); });
    // Runs before the closing animation, not after it.
    action();
    anim->Play("End");
    co_await Animator_Extension::WaitForFinish(anim);
}

RoutineHandle TreasureBoxManager::DoShow(Sprite sprite, Callback<> action, const std::string& value) {
    Controller().SetValues(std::move(sprite), std::move(action), value);
    return Controller().DoShow();
}

SceneObject* TreasureBoxManager::GetParent() const { return ScreenRectController::Instance()->safeArea; }
