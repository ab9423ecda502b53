// Carries its object round an ellipse in the world's X-Y plane, about another object or a point.
#pragma once

#include "engine/scene/Component.h"

class MoveAroundController : public Component {
    COMPONENT(MoveAroundController, Component)

public:
    enum class State { none, move };

    static constexpr int FOREVER = -1;
    // As an argument, keeps the present setting.
    static constexpr int DEFAULT = -999999;

    // Does nothing while it is moving. An object to follow takes the place of the point.
    void SetUpMoveAround(float radiusX = DEFAULT, float radiusY = DEFAULT, float angle = DEFAULT,
                         float degreesPerSecond = DEFAULT, int steps = DEFAULT, SceneObject* followed = nullptr,
                         float centerX = DEFAULT, float centerY = DEFAULT);
    void StopMove();
    void Reset() { StopMove(); }
    State CurrentState() const { return orbit.IsRunning() ? State::move : State::none; }

    void OnStart() override;

private:
    Routine Orbit(bool aroundObject);
    bool CanFollow() const;

    float rA = 0, rB = 0;    // the radii along X and Y
    float alpha = 0;         // degrees
    float dDegree = 0;       // degrees a second
    int loopTime = FOREVER;  // After this many steps it rests a frame after each.
    Handle<SceneObject> objFollowed;
    Vec2 pointCenter{0};
    bool playOnAwake = false;

    RoutineHandle orbit;
};
