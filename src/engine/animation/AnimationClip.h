// Tracks and events over a length of time: a file of its own, or the part of a controller's state that says what moves.
// It names objects and belongs to none, so all animators share it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Keyframes.h"
#include "engine/data/DataNode.h"
#include "engine/render/Sprite.h"

struct AnimationTrack {
    // The object it drives for an animator on `root`. If that or its component is missing, an optional track gives none
    // and any other throws DataError.
    SceneObject* FindTarget(SceneObject& root) const;

    DataNode source;
    std::vector<std::string> path;
    AnimatedProperty property;
    unsigned channels = 0;  // A bit for each channel it drives.
    bool relative = false;
    bool optional = false;
    Keyframes keys;
    std::vector<Sprite> sprites;  // What the keys of a sprite track are indices into.
};

struct AnimationEvent {
    float time;
    DataNode call;
};

struct AnimationClip {
    // Both throw DataError. Read takes the clip's fields from `node` and leaves any others to its caller.
    static std::shared_ptr<const AnimationClip> Load(const DataNode& link);
    void Read(const DataNode& node);

    // Where in the clip that much playing time has led.
    float TimeAfter(double seconds) const;

    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // By time.
};
