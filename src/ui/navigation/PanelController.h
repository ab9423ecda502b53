// Base of every full-screen menu. A panel lies on a PanelNavigationController's stack, or modally over another panel,
// and hears four calls around each transition. A subclass that overrides one calls the base first.
#pragma once

#include "core/helpers/ComponentExtension.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class PanelNavigationController;
class UiRect;

class PanelController : public Component {
    COMPONENT(PanelController, Component)
public:
    virtual void PanelWillAppear();
    virtual void PanelDidAppear();
    virtual void PanelWillDisappear();
    virtual void PanelDidDisappear();

    // --- For buttons. Both do nothing during a transition.
    // Pushes the panel of that template:  onClick: PushPanel(Home/Shops/EnergyShop)
    void PushPanel(Template source);
    // Pops this panel, or dismisses it if it is presented.
    void GoBack();

    // --- Modal children. The two are linked once the child has faded in; a dismissed one stays, inactive.
    void PresentPanel(PanelController& panel, bool animated = true, Callback<> OnFinished = {});
    void DismissPanel(bool animated = true, Callback<> OnFinished = {});

    // The modal child kept in `cache`, made hidden from its template on first use.
    template <class T>
    T& ModalChild(Handle<T>& cache, const Template& source) {
        if (!cache) cache = &ComponentExtension::InstantiateAdvance<T>(source, &Object());
        return *cache;
    }

    // --- Outside any stack.
    void ShowOnPanel(SceneObject& host, bool animated = true, Callback<> OnFinished = {});
    void Hide(bool animated = true);

    UiRect& rectTransform() const;
    CanvasGroup& canvasGroup() const;

    Callback<> onPanelWillDissappear, onPanelDidDissappear, onPanelWillAppear, onPanelDidAppear;
    bool isTransitioning = false;  // Between a Will call and its Did call.
    bool isVisible = false;
    Handle<PanelNavigationController> panelNavigationController;  // While it is on a stack.
    Handle<PanelController> presentedPanel, presentingPanel;

    float fadeTime = 0.5f;
    bool keepWhenPopped = false;  // Spared by a stack that destroys what it pops.

private:
    friend class PanelNavigationController;

    // Makes this the host's frontmost child, active and filling it.
    void Cover(SceneObject& host);
    // A new fade takes over from a running one.
    Tween FadeIn(float duration);
    Tween FadeOut(float duration);
    Tween Fade(float from, float to, float duration);
    void LinkPresentedPanel(PanelController& panel);
    void RemovePresentedPanel(PanelController& panel);

    Tween fade;
};
