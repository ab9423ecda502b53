// The loading screen, which SceneLoader shows. Its animator has the equally long states "FadeIn" and "FadeOut".
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

class SceneLoaderController : public Component {
    COMPONENT(SceneLoaderController, Component)

public:
    void DoGenerateTip();

    Handle<Text> textTip;
    Handle<Animator> Anim;
};
