// Put on an object of a scene that must not stutter. When the scene wakes, behind the loading screen, the atlas is
// emptied and the listed art rasterised together. Art that depends on the player's choices is added with the static
// operations. None of it costs anything in the driver.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class ArtPreloader : public Component {
    COMPONENT(ArtPreloader, Component)

public:
    // A file or a whole folder under Resources/Art, for a world camera. An actor is prepared part by part.
    static void PreloadWorldArt(std::string_view path);
    // What the renderables at and below that object draw, active or not.
    static void PreloadWorldArt(const SceneObject& root);

    std::vector<std::string> world;   // files and folders
    std::vector<std::string> canvas;  // the same, for images shown at about their native size

    void Validate() const override;
    void OnWake() override;
};
