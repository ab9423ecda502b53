// Base of the popups that open and close by an animator with the triggers "Show" and "Hide", as Kit/Popup does. While
// one is open the back key closes it; once it has hidden, its object is deactivated.
//     popup.SetData(prize);
//     co_await popup.Open();  // Goes on when the player has closed it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Animator;

class AnimatedPopup : public Component {
    COMPONENT(AnimatedPopup, Component)

public:
    // Shows it in front of its siblings, or again if it is open. The handle ends when it has hidden.
    RoutineHandle Open();
    // The player's request, from a button or the back key. Ignored, with false, while the popup is opening or closing.
    bool Close();
    // Closes it even while it is opening.
    void ForceClose();

    // From Open until it has hidden.
    bool IsOpen() const { return showing.IsRunning(); }
    // Buttons that pay or lead elsewhere do nothing meanwhile, so that a double tap counts once.
    bool IsTransitioning() const;

    // A subclass that overrides this calls it too.
    void OnDisable() override;

    Event<> onClosed;
    Handle<Animator> anim;  // The one on this object unless set.

protected:
    virtual void OnBackKey() { Close(); }
    // When it has hidden and its object is inactive, before `onClosed`.
    virtual void OnClosed() {}

private:
    Animator& Motion() const;
    Routine RunUntilHidden();

    RoutineHandle showing;
    bool isClosing = false;
};
