/*
 * Takes a panel through its transitions, whether it is presented over another, shown on its own or
 * moved by a stack. Each transition is a Will call, an optional fade and a finishing callback with
 * the Did call; without animation the callback runs at once. Between the two calls isTransitioning
 * is set, and GoBack ignores presses. The stack drives the same four calls and borrows Cover and
 * the fades.
 */
#include "ui/navigation/PanelController.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Registration.h"
#include "ui/navigation/PanelNavigationController.h"

REGISTER_COMPONENT(PanelController, FIELDS(fadeTime, keepWhenPopped), ACTIONS(PushPanel, GoBack));

namespace {
constexpr float kFadeInStart = 0.1f;
}

void PanelController::PanelWillAppear() {
    isTransitioning = true;
    // A presented child shares its presenter's fate: when a stack hides or shows this panel, the
    // child hears the same calls.
    if (presentedPanel) presentedPanel->PanelWillAppear();
    onPanelWillAppear();
}

void PanelController::PanelDidAppear() {
    isTransitioning = false;
    if (presentedPanel) presentedPanel->PanelDidAppear();
    // Set at the end of coming in and cleared at the start of leaving, so GoBack can tell a panel
    // that is really showing.
    isVisible = true;
    onPanelDidAppear();
}

void PanelController::PanelWillDisappear() {
    isTransitioning = true;
    if (presentedPanel) presentedPanel->PanelWillDisappear();
    isVisible = false;
    onPanelWillDissappear();
}

void PanelController::PanelDidDisappear() {
    isTransitioning = false;
    if (presentedPanel) presentedPanel->PanelDidDisappear();
    onPanelDidDissappear();
}

void PanelController::PushPanel(Template source) {
    if (auto* stack = Object().GetInParents<PanelNavigationController>()) stack->Push(source);
}

void PanelController::GoBack() {
    if (isTransitioning) return;
    // A presented panel is closed by its presenter, which holds the link. On a stack, a panel that
    // is not on top does nothing.
    if (presentingPanel) {
        presentingPanel->DismissPanel();
    } else if (!panelNavigationController) {
        if (isVisible) Hide();  // It was shown on its own, and not merely popped a moment ago.
    } else if (panelNavigationController->topPanel() == this) {
        panelNavigationController->PopPanelController();
    }
}

void PanelController::PresentPanel(PanelController& panel, bool animated, Callback<> OnFinished) {
    // An earlier child is closed without a fade, so its finishing calls are over before the new
    // child starts.
    DismissPanel(false);
    panel.Cover(Object());
    panel.PanelWillAppear();
    PanelWillDisappear();

    const Callback<> finish{this, [this, child = Handle(&panel), OnFinished] {
                                child->PanelDidAppear();
                                PanelDidDisappear();
                                // Linked after the calls above. PanelDidDisappear passes on to
                                // presentedPanel, so a child linked sooner would be told it had
                                // disappeared just as it came in.
                                LinkPresentedPanel(*child);
                                // A faded dismissal leaves the child at alpha 0. Presented again
                                // without animation, it would stay invisible but for this line.
                                child->canvasGroup().alpha = 1;
                                OnFinished();
                            }};
    if (animated) {
        panel.FadeIn(fadeTime).Then(finish);
    } else {
        finish();
    }
}

void PanelController::DismissPanel(bool animated, Callback<> OnFinished) {
    const Handle<PanelController> child = presentedPanel;
    // With no child, OnFinished is not called.
    if (!child) return;
    // Unlinked before PanelWillAppear, which would otherwise tell the leaving child that it is
    // about to appear. The local handle keeps hold of it for the rest.
    RemovePresentedPanel(*child);
    PanelWillAppear();
    child->PanelWillDisappear();

    const Callback<> finish{this, [this, child, OnFinished] {
                                child->SetActive(false);
                                child->PanelDidDisappear();
                                PanelDidAppear();
                                child->canvasGroup().interactable = true;
                                OnFinished();
                            }};
    if (animated) {
        // Takes no presses while it fades; the finishing callback turns this back on for the next
        // use.
        child->canvasGroup().interactable = false;
        child->FadeOut(fadeTime).Then(finish);
    } else {
        finish();
    }
}

void PanelController::ShowOnPanel(SceneObject& host, bool animated, Callback<> OnFinished) {
    PanelWillAppear();
    Cover(host);

    const Callback<> finish{this, [this, OnFinished] {
                                PanelDidAppear();
                                canvasGroup().alpha = 1;
                                OnFinished();
                            }};
    if (animated) {
        FadeIn(fadeTime).Then(finish);
    } else {
        finish();
    }
}

void PanelController::Hide(bool animated) {
    canvasGroup().interactable = false;
    PanelWillDisappear();

    const Callback<> finish{this, [this] {
                                canvasGroup().interactable = true;
                                SetActive(false);
                                // Made opaque again once inactive, so the restored alpha does not
                                // flash on screen.
                                canvasGroup().alpha = 1;
                                PanelDidDisappear();
                                if (presentingPanel) presentingPanel->RemovePresentedPanel(*this);
                            }};
    if (animated) {
        FadeOut(fadeTime).Then(finish);
    } else {
        finish();
    }
}

UiRect& PanelController::rectTransform() const { return UiRect::Of(Object()); }

CanvasGroup& PanelController::canvasGroup() const { return Object().GetOrAdd<CanvasGroup>(); }

void PanelController::Cover(SceneObject& host) {
    // A fade still running would go on changing the alpha of the panel now being shown. An
    // interrupted exit may also have left it not interactable, hence the next line.
    fade.Stop();
    canvasGroup().interactable = true;
    Object().SetParent(&host, Keep::Local);
    Object().SetLocalScale(Vec3{1});
    Object().MakeLastSibling();
    rectTransform().FillParent();
    SetActive(true);
}

Tween PanelController::FadeIn(float duration) { return Fade(kFadeInStart, 1, duration); }

Tween PanelController::FadeOut(float duration) { return Fade(1, 0, duration); }

Tween PanelController::Fade(float from, float to, float duration) {
    fade.Stop();
    // Set at once, so the panel is not seen at its old alpha before the tween's first step.
    canvasGroup().alpha = from;
    fade = Tween::Value(Object(), from, to, duration, {this, [this](float alpha) { canvasGroup().alpha = alpha; }});
    return fade.With(Ease::OutQuint);
}

void PanelController::LinkPresentedPanel(PanelController& panel) {
    presentedPanel = &panel;
    panel.presentingPanel = this;
}

void PanelController::RemovePresentedPanel(PanelController& panel) {
    presentedPanel = nullptr;
    panel.presentingPanel = nullptr;
}
