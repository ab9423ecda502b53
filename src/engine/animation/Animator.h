// Plays a controller from Resources/Animations on its object and those below it (see docs/authoring.md). Game code
// sets triggers, bools and ints, or plays a state by name, and watches the current state. Deactivating the object or
// disabling the component brings back the rest pose and forgets state and parameters, so it restarts when enabled.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class DataNode;
class Pose;
struct AnimationClip;
struct AnimationController;
struct AnimationState;
struct AnimationTransition;
template <class T>
struct Reader;

// A controller as a field: the path of its file, or the controller written in place, where `base` does what `extends`
// does in a file.
struct AnimationLink {
    // Throws DataError.
    static AnimationLink Load(const std::string& name);

    std::shared_ptr<const AnimationController> shared;
};

template <>
struct Reader<AnimationLink> {
    static void Read(const DataNode& node, AnimationLink& link);
};

class Animator : public Component {
    COMPONENT(Animator, Component)

public:
    Animator();
    ~Animator() override;

    // A trigger stays set until a transition takes it. A parameter that the controller does not test is ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetInt(name, value); }
    bool GetBool(const std::string& name) const { return GetInt(name) != 0; }
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;

    // Makes the state current at once, from its start, even while the object is inactive. Throws if there is none.
    void Play(const std::string& stateName);
    bool HasState(std::string_view stateName) const;
    // The names of the actions that a state's events call, by time, up to that many seconds after it begins; none for
    // a state that it lacks.
    std::vector<std::string> EventsOf(std::string_view stateName, double withinSeconds = INFINITY) const;
    // Goes on while the game is paused.
    bool RunsOnRealTime() const;

    const std::string& StateName() const;
    bool IsInState(std::string_view stateName) const { return StateName() == stateName; }
    // In seconds, at the state's own speed.
    float StateLength() const;
    bool IsLooping() const;
    // Runs on past 1. A state of no length is at 1 from the start.
    float NormalizedTime() const;
    // In a state that does not loop and has not reached its end, as a popup is while it opens or closes.
    bool IsTransitioning() const { return !IsLooping() && NormalizedTime() < 1; }

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    AnimationLink controller;
    float speed = 1;
    bool realTime = false;  // Goes on while the game is paused. The controller can ask for that too.

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    static void AdvanceAll();
    static void PoseLatecomers();
    static const bool systemsAdded;

    const AnimationState& State() const;
    void SetParameter(const std::string& name, Parameter value);
    void Enter(int index);
    bool TryTransition(const AnimationTransition& transition, bool fromAnyState);
    void TakeTransition();
    void Advance();
    void ApplyPose();

    std::vector<Parameter> parameters;
    std::unique_ptr<Pose> pose;
    int stateIndex = -1;   // None stands for the controller's first state.
    double stateTime = 0;  // Seconds into the state's clips.
    double totalTime = 0;  // The same for the clips that always run.
    double stagger = 0;    // Seconds by which looping clips are shown ahead.
    unsigned entryCount = 0;
    bool hasAdvanced = false;  // In this state.
    bool isPosed = false;      // For this state.
    bool isListed = false;
};
