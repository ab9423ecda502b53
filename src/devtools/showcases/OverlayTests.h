// The buttons of the developer scene Dev/BattleOverlays, which open each of the battle's overlays with sample values.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

class PauseTest : public Component {
    COMPONENT(PauseTest, Component)

public:
    void OnClickShow();
    void OnClickPlayMusic();
    void OnClickPauseMusic();
    void OnClickResumeMusic();
    void OnClickStopMusic();
    void OnClickPlaySound();

private:
    std::string music;
    AudioClip sound;
};

class ResultsTest : public Component {
    COMPONENT(ResultsTest, Component)

public:
    void OnClickShow();

private:
    Template templatePlayer;
    Template templatePet;
};

class PassUserTest : public Component {
    COMPONENT(PassUserTest, Component)

public:
    void OnClickShow();

private:
    std::string userName;
    std::string score;
    std::string avatar;
};

class BossWarningTest : public Component {
    COMPONENT(BossWarningTest, Component)

public:
    void OnClickShow();

private:
    std::string bossName;
};

class BossResultTest : public Component {
    COMPONENT(BossResultTest, Component)

public:
    void OnClickShowRating();
    void OnClickShowMissed();
};

class TreasureBoxTest : public Component {
    COMPONENT(TreasureBoxTest, Component)

public:
    void OnClickShow();

private:
    Sprite sprite;
};

// For the win and lose screens, which have no manager.
class EndScreenTest : public Component {
    COMPONENT(EndScreenTest, Component)

public:
    void OnClickShow();
    void OnClickHide();

private:
    Handle<SceneObject> screen;
};
