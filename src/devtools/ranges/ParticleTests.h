// The probes of the two scenes that compare bullets made of particles with bullets that are objects.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class IGunController;
struct Finger;

class TestManager : public Component {
    COMPONENT(TestManager, Component)

public:
    void ChangeScene1();
    void ChangeScene2();
};

// Logs where particles have met its shape, each with the number that did so in that frame.
class TestA : public Component {
    COMPONENT(TestA, Component)

public:
    void OnParticleContact(ParticleEmitter&, Vec3 point) override { hits.push_back(point); }

private:
    void OnUpdate() override;

    std::vector<Vec3> hits;
};

// Shows the hit effect of any bullet that touches it.
class TestB : public Component {
    COMPONENT(TestB, Component)

public:
    void OnContact(Shape& other) override;
};

// Logs its position in every frame.
class TestC : public Component {
    COMPONENT(TestC, Component)

private:
    void OnUpdate() override;
};

// Gives its emitter another picture, standing upright.
class TestParticleTexture : public Component {
    COMPONENT(TestParticleTexture, Component)

public:
    void OnStart() override;

private:
    Sprite texture;
};

// A ship with no battle around it: it fires its guns and follows a drag.
class PlayerController1 : public Component {
    COMPONENT(PlayerController1, Component)

public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDrag(const Finger& finger);

    std::vector<Handle<IGunController>> gunControllers;
};
