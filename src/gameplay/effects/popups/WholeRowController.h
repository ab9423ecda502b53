// The banner that celebrates a whole row of kills. Its animation hides it again.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Animator;
class Text;

class WholeRowController : public Component {
    COMPONENT(WholeRowController, Component)

public:
    void SetValues(const std::string& score);
    void DoShow();
    void Hide() { SetActive(false); }

private:
    Handle<Animator> anim;
    Handle<Text> TextScore;
    AudioClip ClipSound;
};
