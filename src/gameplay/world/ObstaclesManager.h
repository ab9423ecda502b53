// Bands of obstacles that scroll down the world's Y axis and are recycled like the ground's tiles. Battles do not
// start them; the developer scene "Dev/ObstacleBands" shows them.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// On the template of one band.
class ObstaclesController : public Component {
    COMPONENT(ObstaclesController, Component)

public:
    float TopEdge() const { return Position().y + size.y / 2; }
    // Moves it along Y until its lower edge is at `y`.
    void RestOn(float y) { SetPosition({Position().x, y + size.y / 2, Position().z}); }

    Vec2 size{0};
    std::vector<Handle<SceneObject>> obstacles;
};

// A backdrop with the bands that go with it.
struct StyleBackGround {
    Sprite background;
    std::vector<Template> listObstaclesParents;
};

class ObstaclesManager : public Component {
    COMPONENT(ObstaclesManager, Component)

public:
    // Stacks a copy of each band upwards from Y 0. Does nothing until UnInstall if it is installed already.
    void Install(const std::vector<Template>& listObstaclesParents);
    void SetUpScroll();
    void UnInstall();

    void OnStart() override;

    std::vector<Handle<ObstaclesController>> obstaclesControllers;

private:
    Routine Scroll();

    float speed = 0;
    std::vector<Template> bandsAtStart;  // With any, it installs them and scrolls by itself.
    bool isInstalled = false;
};
