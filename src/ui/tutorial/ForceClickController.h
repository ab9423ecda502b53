// The guided tutorial's overlay. It dims the screen but for one button, over which it has a button of its own, and the
// guide says what that is for. The real button never gets the tap.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class CanvasGroup;
class Text;
class UiRect;

class ForceClickController : public Component {
    COMPONENT(ForceClickController, Component)
public:
    void SetHint(const std::string& hint);
    // Both last until the overlay is hidden, so run them on another object. The first follows its target and takes its
    // size; the second stays at a position in the overlay's rectangle.
    Routine ShowFocusOnRectTransform(Handle<UiRect> target, bool animated = true, bool hideOnClick = true);
    Routine ShowFocusOnRect(Vec2 position, bool animated = true, bool hideOnClick = true);
    // Ignored during the fade.
    void OnFocusedRectClicked();
    void Hide();

    Callback<> onFocusOnRectClicked;

private:
    void OnLateUpdate() override { FollowRect(); }
    void FollowRect();
    void PlaceFocus(Vec2 middle);
    // The target's middle, in the overlay's rectangle.
    Vec2 CalculateAnchoredPosition(const UiRect& target) const;

    Handle<CanvasGroup> canvasGroup;
    Handle<UiRect> focusedRect;
    Vec2 focusMargin{0};          // Added to the target's size.
    Handle<SceneObject> pointer;  // Points up as authored. It is turned to point away from the middle of the screen.
    Handle<Text> txtHint;
    Handle<UiRect> guide;
    float guideDistance = 0;  // From the focus, towards the middle of the screen.
    float fadeTime = 0.5f;

    Handle<UiRect> followed;
    bool isAppearing = false;
    bool hidesOnClick = true;
};
