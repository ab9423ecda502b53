// Two pairs of a menu and the scene that it opens: a crowd of monsters and meteors (Scenes/Dev/Crowd), and the frame
// of a test of meteor waves (Scenes/Dev/Meteors).
#pragma once

#include "devtools/menu/SceneLink.h"
#include "engine/scene/Template.h"

class InputField;
class Text;

class UI : public SceneLink {
    COMPONENT(UI, SceneLink)

public:
    void Go();

private:
    Handle<InputField> numberOfMonster, numberOfMeteor;
};

// Makes the crowd that the menu has asked for, as its own children.
class TestOnSceneObj : public SceneLink {
    COMPONENT(TestOnSceneObj, SceneLink)

public:
    void OnStart() override;

private:
    Template meteorTemplate, monsterTemplate;
};

class TestMeteor : public SceneLink {
    COMPONENT(TestMeteor, SceneLink)

public:
    void OnClick(int index);

private:
    Handle<InputField> delay;
};

// Keeps the beat on which waves would come. It makes none, and only counts them.
class GamePlayTestMeteor : public SceneLink {
    COMPONENT(GamePlayTestMeteor, SceneLink)

public:
    void OnStart() override;

private:
    Routine KeepBeat(float delay, int kind);

    Handle<Text> txtBeat;
};
