// A reward that rises out of a chest and floats until the player taps. Only the developer scene opens it.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "engine/render/Sprite.h"

class Animator;
class Image;
class Text;

class TreasureBoxController : public Component {
    COMPONENT(TreasureBoxController, Component)

public:
    void SetValues(Sprite sprite, Callback<> onTouched, const std::string& value);
    RoutineHandle DoShow();

private:
    Routine RoutineShow();

    Handle<Animator> anim;
    Handle<Image> renderItem;
    Handle<Text> textValue;

    Callback<> action;
};

class TreasureBoxManager : public BaseManager<TreasureBoxManager, TreasureBoxController> {
public:
    // The routine ends when the box has closed.
    static RoutineHandle DoShow(Sprite sprite, Callback<> action, const std::string& value);

private:
    SceneObject* GetParent() const override;
};
