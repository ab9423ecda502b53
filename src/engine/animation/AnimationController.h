// The states and transitions of one file of Resources/Animations, as Animator plays them. Read once and shared.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

struct AnimationCondition {
    enum class Test { Ended, Equal, NotEqual, Less, Greater };

    Test test = Test::Ended;
    int parameter = -1;
    int operand = 0;
};

struct AnimationTransition {
    std::vector<AnimationCondition> conditions;
    int target = 0;
};

struct AnimationState {
    // Its own clip, which gives the state its length and loop flag.
    const AnimationClip& Main() const { return *clips.back(); }

    std::string name;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimationTransition> transitions;
    std::vector<int> ignoredTriggers;
    float speed = 1;
    bool hold = false;
};

struct AnimationController {
    // Throws DataError.
    explicit AnimationController(const DataNode& node);

    // Both give -1 for an unknown name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<std::string> parameters;
    std::vector<AnimationTransition> fromAnyState;
    std::vector<std::shared_ptr<const AnimationClip>> always;
    int start = 0;
    bool realTime = false;
    bool staggered = false;

private:
    int RequireState(const DataNode& name) const;
    int DeclareParameter(const std::string& name);
    AnimationCondition ReadCondition(std::span<const std::string> words, const DataNode& place);
    std::vector<AnimationTransition> ReadTransitions(const DataNode* map);
    void ReadState(const DataNode& node, AnimationState& state);
};
