/*
 * Keeps the stack of panels, with the top one last in panelControllers, and moves between them one
 * transition at a time. The public calls check and then start RunPush or RunPop, which make the
 * Will calls, slide one panel while the other fades, and end with the Did calls, the caller's
 * callback and the move event. A transparent mask lies in front meanwhile. Popped panels are
 * hidden and, depending on the settings, destroyed.
 */
#include "ui/navigation/PanelNavigationController.h"

#include "core/helpers/ComponentExtension.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(PanelNavigationController, FIELDS(initialPanel, autoDestroyPopedPanel, navigationTime));

namespace {
constexpr float kFoldAwayWidths = 1.5f;
}

void PanelNavigationController::OnStart() {
    // An invisible image that fills the stack; while active it lies over the panels and takes the
    // presses meant for them.
    transparentMask = &SceneObject::Create("TransparentMask", &Object());
    UiRect::Of(*transparentMask).FillParent();
    transparentMask->Add<Image>().color = Color{1, 1, 1, 0};
    SetMasked(false);

    if (!initialPanel) return Log::Warning("The initial panel is missing. It must be set in the scene.");
    // The first panel appears without a slide and without the two move events.
    AddChildPanel(*initialPanel);
    initialPanel->PanelWillAppear();
    if (topPanel() == initialPanel) initialPanel->PanelDidAppear();  // Unless it has pushed another already.
}

void PanelNavigationController::pushPanelController(PanelController& panel, bool animated, Callback<> callback) {
    // An ignored push does not run the callback either.
    if (isTransitioning() || &panel == topPanel()) return;
    StartRoutine(RunPush(&panel, animated, callback));
}

void PanelNavigationController::PopPanelController(bool animated, Callback<> callback) {
    if (isTransitioning()) return;
    if (!topPanel()) return Log::Warning("Can't PopPanelController, Top Panel is null");
    if (!nextToTopPanel()) return Log::Warning("Can't PopPanelController, This is the roor Panel");
    StartRoutine(RunPop(animated, callback));
}

void PanelNavigationController::PopToPanelController(PanelController* destination, bool animated, Callback<> callback) {
    if (isTransitioning()) return;
    if (!destination) return Log::Warning("Can't PopToPanelController,  destinatioPanel is null");
    if (!Contains(*destination)) return Log::Warning("Can't PopToPanelController, I do not contain this panel");

    // Drops the panels between the top and the destination, then pops once. With A, B, C, D and
    // destination A, C goes, then B, and the player sees a single move from D to A. The dropped
    // ones were already hidden, so they get no Will or Did calls.
    while (Count() > 2 && nextToTopPanel() != destination) {
        PanelController& passed = *nextToTopPanel();
        RemoveChildPanel(passed);
        Retire(passed);
    }
    PopPanelController(animated, callback);
}

PanelController& PanelNavigationController::PanelOf(Template source) {
    // One panel is remembered per template. If it was destroyed after a pop, its handle is empty
    // and a new one is made; a kept one is used again.
    Handle<PanelController>& panel = madePanels[source];
    if (!panel) panel = &ComponentExtension::InstantiateAdvance<PanelController>(source, &Object());
    return *panel;
}

void PanelNavigationController::Push(Template source, Callback<> callback) {
    // Tested before PanelOf, so that a push to be ignored does not create a panel.
    if (!isTransitioning()) pushPanelController(PanelOf(source), true, callback);
}

Routine PanelNavigationController::RunPush(Handle<PanelController> panel, bool animated, Callback<> callback) {
    const Handle<PanelController> covered = topPanel();
    // A panel is on the stack at most once: pushing B onto A, B, C gives A, C, B.
    if (Contains(*panel)) RemoveChildPanel(*panel);
    covered->PanelWillDisappear();
    AddChildPanel(*panel);
    // Must follow AddChildPanel, which makes the new panel the last sibling; this puts the mask in
    // front again.
    SetMasked(animated);
    willMoveToPanelController(*this, *panel);
    panel->PanelWillAppear();

    if (animated) {
        // Fade and slide run side by side for the same time, so waiting for the slide is enough.
        covered->FadeOut(navigationTime);
        co_await FoldFromRight(*panel);
        SetMasked(false);  // Before the calls below, so that a panel may push another as soon as it has appeared.
    }
    panel->PanelDidAppear();
    covered->PanelDidDisappear();
    covered->SetActive(false);
    callback();
    didMoveToPanelController(*this, *panel);
}

Routine PanelNavigationController::RunPop(bool animated, Callback<> callback) {
    const Handle<PanelController> top = topPanel();
    const Handle<PanelController> next = nextToTopPanel();
    SetMasked(animated);
    // A push with animation left this panel at alpha 0, and a pop without animation would show
    // nothing.
    next->canvasGroup().alpha = 1;
    next->SetActive(true);
    top->PanelWillDisappear();
    next->PanelWillAppear();
    willMoveToPanelController(*this, *next);

    if (animated) {
        next->FadeIn(navigationTime);
        co_await FoldToRight(top);
        SetMasked(false);
    }
    top->PanelDidDisappear();
    // Removed before the next panel's PanelDidAppear, so that topPanel() is already right if that
    // panel acts on the call. Retire may destroy the old one, so it comes after its last call.
    RemoveChildPanel(*top);
    next->PanelDidAppear();
    Retire(*top);
    callback();
    didMoveToPanelController(*this, *next);
}

Tween PanelNavigationController::Slide(PanelController& panel, float from, float to) {
    UiRect& rect = panel.rectTransform();
    // Positions are in panel widths: from 1 to 0 with a width of 800 runs from x 800 to 0. The
    // width is read at each step, so a resize during the slide is followed.
    const Callback<float> place{&rect, [&rect](float widths) {
                                    rect.SetAnchoredPosition({widths * rect.GetWidth(), 0});
                                }};
    place(from);
    return Tween::Value(panel.Object(), from, to, navigationTime, place).With(Ease::OutQuint);
}

Routine PanelNavigationController::SlideAway(Handle<PanelController> panel, float to) {
    co_await Slide(*panel, 0, to);
    // The panel may be kept for another push, so it is not left off to the side.
    panel->rectTransform().SetAnchoredPosition({0, 0});
}

Tween PanelNavigationController::FoldFromRight(PanelController& panel) { return Slide(panel, 1, 0); }

Routine PanelNavigationController::FoldToRight(Handle<PanelController> panel) {
    return SlideAway(panel, kFoldAwayWidths);
}

Tween PanelNavigationController::FoldFromLeft(PanelController& panel, float distance) {
    return Slide(panel, -distance, 0);
}

// A distance of 0.5 ends 0.75 widths to the left.
Routine PanelNavigationController::FoldToLeft(Handle<PanelController> panel, float distance) {
    return SlideAway(panel, -kFoldAwayWidths * distance);
}

void PanelNavigationController::SetMasked(bool masked) {
    transparentMask->SetActive(masked);
    transparentMask->MakeLastSibling();
}

// Makes no Will or Did calls; those are left to the caller.
void PanelNavigationController::AddChildPanel(PanelController& panel) {
    panel.Cover(Object());
    panel.canvasGroup().alpha = 1;
    panel.panelNavigationController = this;
    panelControllers.push_back(&panel);
}

void PanelNavigationController::RemoveChildPanel(PanelController& panel) {
    panel.panelNavigationController = nullptr;
    std::erase_if(panelControllers, [&](PanelController* other) { return other == &panel; });
}

void PanelNavigationController::Retire(PanelController& panel) const {
    panel.SetActive(false);
    // At once, or a push in this same frame would be given a panel that is about to go.
    if (autoDestroyPopedPanel && !panel.keepWhenPopped) panel.Object().DestroyNow();
}

// Depth counts down from the top: with three panels, 0 is the top, 1 is index 1, and -1 or 3 gives
// null.
PanelController* PanelNavigationController::PanelBelowTop(int depth) const {
    return depth >= 0 && depth < Count() ? panelControllers[Count() - 1 - depth].Get() : nullptr;
}
