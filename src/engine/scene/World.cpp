/*
 * Runs the game frame by frame and owns what outlasts single objects: the root, the lists of
 * components to start and tick, and the dead. Step fixes the order of a frame, from clocks and
 * scene loads through fixed steps and updates to drawing and freeing. Destroyed objects wait in
 * the graveyard until FreeTheDead, so code still running in them keeps valid memory.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace {

// A longer frame slows the game down instead of making it jump.
constexpr double kLongestFrame = 0.1;

struct State {
    std::array<std::vector<void (*)()>, static_cast<int>(World::Phase::Count)> systems;
    std::array<std::vector<Handle<Component>>, 3> ticking;
    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<SceneObject>> doomed;
    std::vector<std::unique_ptr<Trackable>> graveyard;
    double fixedBacklog = 0;
};

// Never destroyed, like the root: nothing of the game runs while the process's statics are torn down.
State& TheState() {
    static State& state = *new State;
    return state;
}

void RunSystems(World::Phase phase) {
    for (const auto system : TheState().systems[static_cast<int>(phase)]) Guarded(system);
}

template <class... Args>
void Broadcast(void (Component::*hook)(Args...), Args... args) {
    // A snapshot of handles, since a hook may change the tree or destroy components further on.
    for (const Handle<Component>& component : World::Root().GetAllInChildren<Component>()) {
        if (component && component->HasWoken() && component->IsActive()) World::Call(*component, hook, args...);
    }
}

}  // namespace

// Returns true so that a static initialiser can register a system.
bool World::AddSystem(Phase phase, void (*system)()) {
    TheState().systems[static_cast<int>(phase)].push_back(system);
    return true;
}

SceneObject& World::Root() {
    static SceneObject* const root = [] {
        auto* object = new SceneObject("");
        // Set by hand: without a parent, PropagateActive would work out that the root is inactive.
        object->isWorldRoot = object->active = true;
        return object;
    }();
    return *root;
}

void World::Step(double realSeconds, const std::function<void()>& draw) {
    AdvanceClocks(realSeconds);
    Scenes::LoadRequested();
    // Repeated between the stages, so that what one stage brings in gets its OnStart before the
    // next stage ticks it.
    RunStarts();
    RunSystems(Phase::Input);
    RunSystems(Phase::Services);
    RunStarts();
    RunFixedSteps();

    RunTick(Component::kUpdate, &Component::OnUpdate);
    Tween::StepAll();
    RoutineScheduler::Resume(RoutineScheduler::Pass::Frame);
    RunStarts();
    RunSystems(Phase::Animation);
    RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
    RunStarts();
    RunSystems(Phase::Layout);

    if (draw) draw();
    RoutineScheduler::Resume(RoutineScheduler::Pass::EndOfFrame);
    FreeTheDead();
}

void World::NotifyBackground(bool inBackground) { Broadcast(&Component::OnBackground, inBackground); }

void World::NotifyQuit() { Broadcast(&Component::OnQuit); }

void World::Reset() {
    while (Root().ChildCount() > 0) Root().Child(Root().ChildCount() - 1).DestroyNow();
    FreeTheDead();
    Scenes::Forget();
    RunSystems(Phase::Reset);
    TheState().fixedBacklog = 0;
    Time::SetScale(1);
}

void World::AdvanceClocks(double realSeconds) {
    // At scale 0.5, a frame of 0.25 s counts as 0.1 unscaled and 0.05 scaled; only `real` grows by
    // the full 0.25.
    const double unscaled = std::min(realSeconds, kLongestFrame);
    const double scaled = unscaled * Time::Scale();
    Time::State& time = Time::state;
    ++time.frame;
    time.real += realSeconds;
    time.unscaled += unscaled;
    time.now += scaled;
    time.unscaledDelta = static_cast<float>(unscaled);
    time.delta = static_cast<float>(scaled);
    TheState().fixedBacklog += scaled;
}

void World::RunFixedSteps() {
    double& backlog = TheState().fixedBacklog;
    Time::inFixedStep = true;
    // What is left over carries on to the next frame. Were the step 0.02, a backlog of 0.05 would
    // run two steps and keep 0.01.
    for (; backlog >= Time::kFixedStep; backlog -= Time::kFixedStep) {
        RunTick(Component::kFixedStep, &Component::OnFixedStep);
        RunSystems(Phase::Physics);
        RoutineScheduler::Resume(RoutineScheduler::Pass::FixedStep);
        RunStarts();
    }
    Time::inFixedStep = false;
}

void World::Enlist(Component& component) {
    State& state = TheState();
    if (!component.started) state.unstarted.push_back(Handle<Component>::AcrossLives(&component));
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        // A component switched off and on again between passes is still Listed, and so is not
        // added twice.
        if (component.ticks[tick] != Component::TickState::Unlisted) continue;
        component.ticks[tick] = Component::TickState::Listed;
        state.ticking[tick].push_back(Handle<Component>::AcrossLives(&component));
    }
}

void World::RunStarts() {
    auto& unstarted = TheState().unstarted;
    // By index, because OnStart may enlist more components; they join the end and start in this
    // same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->running || component->started) continue;
        // Set before the hook, so that a second entry for the same component is skipped.
        component->started = true;
        const StructureScope scope(*component);
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
    // Components enabled during the pass join the list's end and are left for the next one.
    auto& list = TheState().ticking[tick];
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->running && component->started) Call(*component, hook);

        // Looked at after the hook, which may have stopped the component. One that has stopped
        // gives up its place and can be enlisted again.
        Component::TickState& state = component->ticks[tick];
        if (state == Component::TickState::Listed && !component->running) state = Component::TickState::Unlisted;
        // Closes the gaps in order: if B stops in A B C, C moves to the second place and the erase
        // below removes the third. Entries added during the pass lie beyond `count` and are kept.
        if (state == Component::TickState::Listed) list[kept++] = std::move(list[i]);
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void World::DestroyLater(SceneObject& object) {
    TheState().doomed.push_back(Handle<SceneObject>::AcrossLives(&object));
}

void World::Bury(std::unique_ptr<Trackable> dead) { TheState().graveyard.push_back(std::move(dead)); }

void World::FreeTheDead() {
    State& state = TheState();
    // By index, because DestroyNow may lead to further Destroy calls; those objects go in this
    // same pass.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        if (SceneObject* object = state.doomed[i]) object->DestroyNow();
    }
    state.doomed.clear();
    // Routines go first: their variables may still refer to their objects.
    RoutineScheduler::Sweep();
    // The list is swapped out first, so a destructor that buries something more adds to a fresh
    // list, not to the one being cleared.
    std::exchange(state.graveyard, {}).clear();
}

void World::LogFailure(const Component& component, const std::exception& exception) {
    Log::Write(Log::Level::Exception,
               fmt::format("{} on {}: {}", component.Type().name, component.Object().Path(), exception.what()));
}
