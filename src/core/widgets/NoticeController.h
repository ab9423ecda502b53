// The home scene's toast: a short text that shows over a panel for a moment, with a sound. The scene holds one, made
// from Core/Notice and left active so that it wakes; it hides itself.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"

class Animator;
class Text;

class NoticeController : public Component, private Singleton<NoticeController> {
    COMPONENT(NoticeController, Component)

public:
    // Absent, after an error in the log, in a scene without one.
    static Handle<NoticeController> Instance();

    // At `localPosition` of `panel`. The toast keeps its own parent, so it outlives the panel. No text shows nothing.
    void ShowNotice(const std::string& notice, SceneObject& panel, Vec3 localPosition, bool isSuccessNotice);
    // From the end of the animation.
    void OnDidDisappear() { SetActive(false); }

    void OnWake() override;

    Vec3 defaultPosition{0, 311, 0};

private:
    friend class Singleton<NoticeController>;

    AudioClip successSound, failSound;
    Handle<Text> txtNotice;
    Handle<Animator> anim;
};
