// A stack of panels. A push slides the new panel in from the right while the old one fades; a pop does the reverse.
// While one runs, touches are blocked and further pushes and pops are ignored.
//     stack.Push(shipPanelPrefab);
//     auto& details = stack.PanelOf<PetDetails>(detailsPrefab);  details.SetData(pet);
//     stack.pushPanelController(details);
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/PanelController.h"

class PanelNavigationController : public PanelController {
    COMPONENT(PanelNavigationController, PanelController)
public:
    void pushPanelController(PanelController& panel, bool animated = true, Callback<> callback = {});
    void PopPanelController(bool animated = true, Callback<> callback = {});
    // The panels in between go without any calls.
    void PopToPanelController(PanelController* destination, bool animated = true, Callback<> callback = {});

    // This stack's one panel of that template. It is made, hidden, on first use and again once a pop has destroyed it.
    PanelController& PanelOf(Template source);
    template <class T>
    T& PanelOf(Template source) {
        return PanelOf(source).Require<T>();
    }
    void Push(Template source, Callback<> callback = {});

    // Null where the stack is not that deep.
    PanelController* topPanel() const { return PanelBelowTop(0); }
    PanelController* nextToTopPanel() const { return PanelBelowTop(1); }
    PanelController* rootPanel() const { return PanelBelowTop(Count() - 1); }
    int Count() const { return static_cast<int>(panelControllers.size()); }
    bool isTransitioning() const { return transparentMask && transparentMask->IsActiveSelf(); }

    // The slides, which move a panel and tell it nothing. `distance` scales the way. One that leaves is put back at its
    // end.
    Tween FoldFromRight(PanelController& panel);
    Routine FoldToRight(Handle<PanelController> panel);
    Tween FoldFromLeft(PanelController& panel, float distance);
    Routine FoldToLeft(Handle<PanelController> panel, float distance);

    void OnStart() override;

    // Both with the panel that ends up on top.
    Event<PanelNavigationController&, PanelController&> willMoveToPanelController, didMoveToPanelController;

    Handle<PanelController> initialPanel;
    bool autoDestroyPopedPanel = true;
    float navigationTime = 0.5f;

private:
    Routine RunPush(Handle<PanelController> panel, bool animated, Callback<> callback);
    Routine RunPop(bool animated, Callback<> callback);
    // From and to multiples of the stack's width.
    Tween Slide(PanelController& panel, float from, float to);
    Routine SlideAway(Handle<PanelController> panel, float to);
    void SetMasked(bool masked);

    void AddChildPanel(PanelController& panel);
    void RemoveChildPanel(PanelController& panel);
    void Retire(PanelController& panel) const;
    bool Contains(const PanelController& panel) const { return panel.panelNavigationController == this; }
    PanelController* PanelBelowTop(int depth) const;

    Handle<SceneObject> transparentMask;
    std::vector<Handle<PanelController>> panelControllers;  // The root first.
    std::map<Template, Handle<PanelController>> madePanels;
};
