/*
 * Runs a popup from Open to its hidden state with one routine, RunUntilHidden, whose handle also
 * tells whether the popup is open. ForceClose only sets isClosing and the trigger; the routine
 * sees the flag, waits for the animation and does the rest.
 */
#include "core/popups/AnimatedPopup.h"

#include "core/application/ApplicationManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AnimatedPopup, FIELDS(anim), ACTIONS(Close));

RoutineHandle AnimatedPopup::Open() {
    Object().MakeLastSibling();
    SetActive(true);
    isClosing = false;
    // A "Hide" still waiting to be taken would otherwise close the popup again.
    Motion().ResetTrigger("Hide");
    Motion().SetTrigger("Show");

    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnBackKey});
    ApplicationManager::RegisterBackKeyHandler({this, &Self::OnBackKey});
    // Opened again while closing, it keeps its routine, so those already awaiting the handle wait
    // for the later closing.
    if (!IsOpen()) showing = StartRoutine(RunUntilHidden());
    return showing;
}

bool AnimatedPopup::Close() {
    if (!IsOpen() || IsTransitioning()) return false;
    ForceClose();
    return true;
}

void AnimatedPopup::ForceClose() {
    if (!IsOpen() || std::exchange(isClosing, true)) return;
    Motion().ResetTrigger("Show");
    Motion().SetTrigger("Hide");
}

bool AnimatedPopup::IsTransitioning() const { return isClosing || Motion().IsTransitioning(); }

void AnimatedPopup::OnDisable() { ApplicationManager::RemoveBackKeyHandler({this, &Self::OnBackKey}); }

Animator& AnimatedPopup::Motion() const { return anim ? *anim : Require<Animator>(); }

Routine AnimatedPopup::RunUntilHidden() {
    do {
        co_await Until([this] { return isClosing; });
        // By now the animator has taken the trigger. Opening again calls the closing off.
        co_await Until([this] { return !isClosing || !(Motion().IsLooping() || Motion().IsTransitioning()); });
    } while (!isClosing);

    // Deactivating stops this routine, but only at a wait, and there is none left.
    const Handle<AnimatedPopup> self = this;
    SetActive(false);
    // Cleared before the callbacks, so that one of them can call Open and get a new routine.
    showing = {};
    OnClosed();
    // OnClosed may have destroyed the popup, hence the check.
    if (self) onClosed();
}
