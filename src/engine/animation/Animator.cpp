/*
 * Runs the state machine and the clocks of the enabled animators. Once a frame AdvanceAll goes
 * through `listed`, and for each running animator Advance takes at most one transition, moves both
 * clocks on, poses the object and then raises the events that fell due. PoseLatecomers goes
 * through the same list later and poses states entered since, without moving their clocks. Every
 * change of state passes through Enter, whose entryCount tells an Advance under way that its state
 * is gone.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationController.h"
#include "engine/animation/Pose.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/BoundActions.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Animator, FIELDS(controller, speed, realTime), ACTIONS(Play, SetTrigger));

namespace {

constexpr float kLongestStagger = 10;
// Stands for the time before a state's start, so that an event at 0 is raised.
constexpr double kBeforeStart = -1e-9;

// OnEnable adds to this list, but only AdvanceAll takes from it, so an animator that is switched
// off stays here until a pass ends.
std::vector<Handle<Animator>> listed;
RandomStream staggerChance;

std::shared_ptr<const AnimationController> Shared(const std::string& name, const DataNode& file) {
    static std::map<std::string, std::shared_ptr<const AnimationController>> loaded;
    // The slot is filled only once the controller is built: if building throws, it stays null and
    // the next call tries again. Later calls with this name get the same object and ignore `file`.
    std::shared_ptr<const AnimationController>& controller = loaded[name];
    if (!controller) controller = std::make_shared<AnimationController>(file);
    return controller;
}

void CheckBindings(const AnimationClip& clip, SceneObject& root) {
    for (const AnimationTrack& track : clip.tracks) track.FindTarget(root);
    for (const AnimationEvent& event : clip.events) BoundActions().Bind(event.call, root);
}

bool Holds(const AnimationCondition& condition, int value) {
    switch (condition.test) {
        case AnimationCondition::Test::Equal: return value == condition.operand;
        case AnimationCondition::Test::Less: return value < condition.operand;
        case AnimationCondition::Test::Greater: return value > condition.operand;
        default: return value != condition.operand;
    }
}

// Appends the events after `from` and up to `to`, in order.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<const AnimationEvent*>& due) {
    if (clip.events.empty()) return;
    // A clip of no length must not repeat, as every lap would start at 0 and the loop below would
    // never end.
    const bool repeats = clip.loop && clip.length > 0;
    // Starts at the lap that holds `from`. With a looping clip of 2 seconds and an event at 0.5,
    // going from 1.9 to 4.6 begins at lap 0, raises the event for 2.5 and 4.5, and stops before
    // lap 3 at 6.
    for (double lap = repeats ? std::floor(std::max(from, 0.0) / clip.length) : 0; lap * clip.length <= to; ++lap) {
        for (const AnimationEvent& event : clip.events) {
            const double time = lap * clip.length + event.time;
            // `from` is left out and `to` is let in, so an event exactly on the border between two
            // frames is raised once.
            if (from < time && time <= to) due.push_back(&event);
        }
        if (!repeats) break;
    }
}

}  // namespace

AnimationLink AnimationLink::Load(const std::string& name) {
    return {Shared(name, Resources::Document("Animations", name))};
}

void Reader<AnimationLink>::Read(const DataNode& node, AnimationLink& link) {
    if (node.IsScalar()) {
        link.shared = Shared(node.Text(), Resources::Linked("Animations", node));
    } else if (const DataNode* base = node.Find("base")) {
        link.shared =
            std::make_shared<AnimationController>(node.Without("base").Over(Resources::Linked("Animations", *base)));
    } else {
        link.shared = std::make_shared<AnimationController>(node);
    }
}

const bool Animator::systemsAdded =
    World::AddSystem(World::Phase::Animation, AdvanceAll) && World::AddSystem(World::Phase::Layout, PoseLatecomers);

Animator::Animator() : pose(std::make_unique<Pose>()) {}

Animator::~Animator() = default;

void Animator::Validate() const {
    if (!controller.shared) return;
    for (const auto& clip : controller.shared->always) CheckBindings(*clip, Object());
    for (const AnimationState& state : controller.shared->states) {
        for (const auto& clip : state.clips) CheckBindings(*clip, Object());
    }
}

void Animator::OnEnable() {
    // An animator switched off and on again between two passes is still listed; a second entry
    // would advance it twice a frame.
    if (!std::exchange(isListed, true)) listed.push_back(Handle<Animator>::AcrossLives(this));
    if (controller.shared && controller.shared->staggered) stagger = staggerChance.Range(0.0f, kLongestStagger);
}

void Animator::OnDisable() {
    parameters.clear();
    totalTime = 0;
    // Goes back to the controller's first state and, through entryCount, stops an Advance under
    // way from raising further events. Release comes last, since writing rest values may run other
    // components' hooks, which then find the animator already reset.
    Enter(-1);
    pose->Release();
}

void Animator::SetParameter(const std::string& name, Parameter value) {
    const int index = controller.shared ? controller.shared->FindParameter(name) : -1;
    if (index < 0) return;
    parameters.resize(controller.shared->parameters.size());
    parameters[index] = value;
}

void Animator::SetTrigger(const std::string& name) { SetParameter(name, {1, true}); }

void Animator::ResetTrigger(const std::string& name) { SetParameter(name, {}); }

void Animator::SetInt(const std::string& name, int value) { SetParameter(name, {value, false}); }

int Animator::GetInt(const std::string& name) const {
    const int index = parameters.empty() ? -1 : controller.shared->FindParameter(name);
    return index < 0 ? 0 : parameters[index].value;
}

void Animator::Play(const std::string& stateName) {
    if (!HasState(stateName))
        throw std::invalid_argument(fmt::format("{} has no animation state '{}'", Object().Path(), stateName));
    Enter(controller.shared->FindState(stateName));
}

bool Animator::HasState(std::string_view stateName) const {
    return controller.shared && controller.shared->FindState(stateName) >= 0;
}

std::vector<std::string> Animator::EventsOf(std::string_view stateName, double withinSeconds) const {
    if (!HasState(stateName)) return {};
    const AnimationState& state = controller.shared->states[controller.shared->FindState(stateName)];
    // Turns seconds of play into seconds of clip: at state speed 1.5 and animator speed 2, the
    // first second covers events up to 3. Later laps of a looping clip are not counted.
    const double pace = state.speed * std::max(speed, 0.0f);
    std::vector<const AnimationEvent*> events;
    for (const auto& clip : state.clips) {
        for (const AnimationEvent& event : clip->events) {
            if (event.time <= withinSeconds * pace) events.push_back(&event);
        }
    }
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    std::vector<std::string> names;
    for (const AnimationEvent* event : events) names.push_back(event->call.IsScalar() ? event->call.Text() : "");
    return names;
}

bool Animator::RunsOnRealTime() const { return realTime || (controller.shared && controller.shared->realTime); }

const AnimationState& Animator::State() const {
    static const AnimationState kNoState{.clips = {std::make_shared<AnimationClip>()}};
    if (!controller.shared) return kNoState;
    return controller.shared->states.at(stateIndex < 0 ? controller.shared->start : stateIndex);
}

const std::string& Animator::StateName() const { return State().name; }

float Animator::StateLength() const { return State().Main().length / State().speed; }

bool Animator::IsLooping() const { return State().Main().loop; }

float Animator::NormalizedTime() const {
    const float length = State().Main().length;
    // Rounding up to 1 would show the state as finished a frame before its last event.
    const float time = length > 0 ? static_cast<float>(stateTime / length) : 1;
    return stateTime < length ? std::min(time, std::nextafter(1.0f, 0.0f)) : time;
}

void Animator::Enter(int index) {
    stateIndex = index;
    stateTime = 0;
    hasAdvanced = isPosed = false;
    ++entryCount;
}

bool Animator::TryTransition(const AnimationTransition& transition, bool fromAnyState) {
    bool isTriggered = false;
    for (const AnimationCondition& condition : transition.conditions) {
        if (condition.test == AnimationCondition::Test::Ended) {
            // A state of no length counts as ended at once, so hasAdvanced keeps it for at least
            // one Advance, in which it is posed and its events at 0 fall due.
            if (!hasAdvanced || NormalizedTime() < 1) return false;
        } else {
            if (!Holds(condition, parameters[condition.parameter].value)) return false;
            isTriggered |= parameters[condition.parameter].isTrigger;
        }
    }
    // A bool that stays set would otherwise restart its state in every frame.
    if (fromAnyState && !isTriggered && &controller.shared->states[transition.target] == &State()) return false;

    // Triggers are used up only after every condition has held, so a transition that fails leaves
    // them set for another.
    for (const AnimationCondition& condition : transition.conditions) {
        if (condition.parameter >= 0 && parameters[condition.parameter].isTrigger) parameters[condition.parameter] = {};
    }
    Enter(transition.target);
    return true;
}

void Animator::TakeTransition() {
    parameters.resize(controller.shared->parameters.size());
    for (const AnimationTransition& transition : controller.shared->fromAnyState) {
        const bool isIgnored = std::ranges::any_of(transition.conditions, [&](const AnimationCondition& condition) {
            return std::ranges::count(State().ignoredTriggers, condition.parameter) > 0;
        });
        if (!isIgnored && TryTransition(transition, true)) return;
    }
    // Ignored triggers are dropped and not kept for later, so they cannot fire once this state is
    // left. This is reached only if no transition above was taken.
    for (int trigger : State().ignoredTriggers) parameters[trigger] = {};
    for (const AnimationTransition& transition : State().transitions) {
        if (TryTransition(transition, false)) return;
    }
}

void Animator::Advance() {
    TakeTransition();
    const float seconds = (RunsOnRealTime() ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0f);
    const double stateFrom = std::exchange(hasAdvanced, true) ? stateTime : kBeforeStart;
    const double totalFrom = totalTime;
    // Only the state's clock takes the state's speed: 0.1 seconds at state speed 2 move stateTime
    // by 0.2 and totalTime by 0.1.
    stateTime += seconds * State().speed;
    totalTime += seconds;

    std::vector<const AnimationEvent*> due;
    for (const auto& clip : State().clips) CollectEvents(*clip, stateFrom, stateTime, due);
    for (const auto& clip : controller.shared->always) CollectEvents(*clip, totalFrom, totalTime, due);

    // Posing or an event may switch the object off or play another state, which cancels the remaining events.
    const unsigned entry = entryCount;
    ApplyPose();
    for (const AnimationEvent* event : due) {
        if (entryCount != entry) break;
        BoundActions action;
        action.Bind(event->call, Object());
        action();
    }
}

void Animator::ApplyPose() {
    static std::vector<const AnimationClip*> clips;
    static std::vector<float> times;
    clips.clear();
    times.clear();
    // The entries of clips and times pair up by position. Bind sees the clips only on the first
    // call in a state, so later calls must add them in the same order.
    const auto add = [&](const AnimationClip& clip, double seconds) {
        clips.push_back(&clip);
        // Only loops without events are shown ahead, so that events still match what is seen when
        // they are raised.
        times.push_back(clip.TimeAfter(clip.loop && clip.events.empty() ? seconds + stagger : seconds));
    };
    // These go first so that, where both drive a property absolutely, the state's clips are bound
    // later and win.
    for (const auto& clip : controller.shared->always) add(*clip, totalTime);
    for (const auto& clip : State().clips) add(*clip, stateTime);

    // isPosed is set before Bind, whose writes may run hooks that enter another state; setting it
    // afterwards would hide that the new state still needs posing.
    if (!std::exchange(isPosed, true)) pose->Bind(Object(), clips, State().hold);
    pose->Apply(times);
}

void Animator::AdvanceAll() {
    // Those that an event enables join the end of the list and wait for the next frame.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Animator* animator = listed[i];
        if (animator && animator->IsRunning() && animator->controller.shared) Guarded([&] { animator->Advance(); });
    }
    std::erase_if(listed, [](const Handle<Animator>& animator) {
        // Clearing isListed lets a later OnEnable add the animator again.
        if (animator && !animator->IsRunning()) animator->isListed = false;
        return !animator || !animator->isListed;
    });
}

// What was enabled or told to play after the animation phase is not drawn in its rest pose for a frame.
void Animator::PoseLatecomers() {
    // The size is read anew each time, so animators enabled by this posing are posed as well.
    // hasAdvanced is left alone, so a new state's events at 0 are still to come.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Animator* animator = listed[i];
        if (animator && !animator->isPosed && animator->IsRunning() && animator->controller.shared)
            Guarded([&] { animator->ApplyPose(); });
    }
}
