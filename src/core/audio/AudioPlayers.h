// Components by which a template or a scene plays a clip of its own choice.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/PointerDispatch.h"
#include "engine/scene/Component.h"

// Each time its object is enabled. The first time is passed over unless asked for, as popups are made and then hidden.
class AudioManagerPlayerOnShow : public Component {
    COMPONENT(AudioManagerPlayerOnShow, Component)

public:
    void OnEnable() override;

private:
    AudioClip clip;
    bool playOn1stTime = false;

    bool firstLoaded = true;
};

// When its object is pressed.
class AudioManagerPlayerOnTouchDown2 : public Component, public PressHandler {
    COMPONENT(AudioManagerPlayerOnTouchDown2, Component)

public:
    void OnPointerDown(Vec2 position) override;

private:
    AudioClip clip;
};

// When the button or other control on its object is pressed while it is interactable.
class AudioManagerPlayerOnTouchDown : public AudioManagerPlayerOnTouchDown2 {
    COMPONENT(AudioManagerPlayerOnTouchDown, AudioManagerPlayerOnTouchDown2)

public:
    void OnPointerDown(Vec2 position) override;
};

// A scene's music, from the moment it starts.
class MusicOnStart : public Component {
    COMPONENT(MusicOnStart, Component)

public:
    void OnStart() override;

private:
    AudioClip music;
};
