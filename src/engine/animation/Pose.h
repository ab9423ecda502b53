// The properties that one animator is driving, with the values they had at rest. Used by Animator alone.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Handle.h"

class Pose {
public:
    // Takes up the properties of a new set of clips. Those that only the old set drove go back to rest, unless held.
    void Bind(SceneObject& root, std::span<const AnimationClip* const> clips, bool hold);
    // Takes a time for each of the bound clips.
    void Apply(std::span<const float> times);
    // Puts everything back to rest and lets go.
    void Release();

private:
    struct Target {
        void Write(unsigned channels, Vec4 newValue, const Sprite& newSprite) const;

        Handle<SceneObject> object;
        Handle<Component> holder;
        AnimatedProperty property;
        unsigned driven = 0;     // The channels that the bound clips drive.
        unsigned displaced = 0;  // The channels whose rest value is kept here.
        bool neverRests = false;
        Vec4 rest{0}, value{0};
        Sprite restSprite;
        const Sprite* sprite = nullptr;
    };
    struct Binding {
        const AnimationTrack* track;
        std::size_t clip, target;
    };

    std::size_t TakeUp(SceneObject& root, SceneObject& object, const AnimationTrack& track);

    std::vector<Target> targets;
    std::vector<Binding> bindings;
};
