// The player's picture, name, level and experience at the top of the home scene. HomeScreenController refreshes it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;

class Panel_Header : public Component {
    COMPONENT(Panel_Header, Component)
public:
    void Refresh();

private:
    void OnLoadedAvatar(Sprite texture);

    Handle<Text> textUserName, textUserLevel;
    Handle<Slider> sliderUserExp;
    Handle<Image> imageUserAvatar;
    Sprite textureDefaultAvatar;
};
