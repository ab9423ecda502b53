// The menu of developer scenes (`--scene Dev/Menu`). It lists every scene that is not one of the game's own, so a new
// one needs no entry, and lays a button over the chosen scene that leads back.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

class DevMenu : public Component {
    COMPONENT(DevMenu, Component)

public:
    static constexpr const char* kScene = "Dev/Menu";

    static std::vector<std::string> SceneNames();

    void OnWake() override;

private:
    void Open(const std::string& scene);

    Handle<SceneObject> list;
    Template entryTemplate;  // A button with the child Label.
    Template wayBackTemplate;

    static inline Handle<SceneObject> wayBack;
};
