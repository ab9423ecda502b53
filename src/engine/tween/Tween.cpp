#include "engine/tween/Tween.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Gaps.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

// The value of an object that a tween changes.
struct TweenChannel {
    Vec4 (*read)(const SceneObject& object);
    void (*write)(SceneObject& object, Vec4 from, Vec4 to, float eased);
};

// What handles to a tween point to: its identity and its calls, which a step seldom needs. The rest lives in the list
// of running tweens, where the pass over them reads it in a row.
class TweenState : public Trackable {
public:
    TweenState() : Trackable(Span::Brief) {}

    void Stop();

    std::uint32_t id = 0;  // Its place in that list is places[id].
    Callback<float> onValue;
    Callback<> onComplete;
};

namespace {

constexpr int kAllAxes = -1;

template <auto Get, auto Set, int Axis = kAllAxes>
constexpr TweenChannel kVector{
    [](const SceneObject& object) { return Vec4((object.*Get)(), 0); },
    [](SceneObject& object, Vec4 from, Vec4 to, float eased) {
        Vec3 value = glm::mix(from, to, eased);
        if constexpr (Axis != kAllAxes) {
            const float moved = value[Axis];
            value = (object.*Get)();
            value[Axis] = moved;
        }
        (object.*Set)(value);
    },
};

Vec4 Pack(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat Unpack(Vec4 v) { return {v[0], v[1], v[2], v[3]}; }

template <auto Get, auto Set>
constexpr TweenChannel kRotation{
    [](const SceneObject& object) { return Pack((object.*Get)()); },
    [](SceneObject& object, Vec4 from, Vec4 to, float eased) {
        (object.*Set)(glm::normalize(glm::slerp(Unpack(from), Unpack(to), eased)));
    },
};

template <int Axis>
constexpr const TweenChannel& kPosition = kVector<&SceneObject::Position, &SceneObject::SetPosition, Axis>;
template <int Axis>
constexpr const TweenChannel& kLocal = kVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Axis>;
constexpr TweenChannel kCallbackOnly{};

enum class Repeat { No, Loop, BackAndForth };

// A tween as the pass over them reads it: one after another, touching nothing else but the object it moves.
struct RunningTween {
    float Progress() const {
        if (!(seconds > 0)) return 1;
        const float laps = elapsed / seconds;
        if (repeat == Repeat::Loop) return laps - std::floor(laps);
        if (repeat == Repeat::BackAndForth) return 1 - std::abs(std::fmod(laps, 2.0f) - 1);
        return laps > 1 - 1e-5f ? 1 : laps;
    }

    // Alive while the tween runs, with no handle to check: each end of an object's life, a despawn as well as its
    // destruction, stops its tweens (SceneObject.cpp).
    SceneObject* object;
    const TweenChannel* channel;
    Vec4 from{}, to{};
    float seconds = 0;
    float elapsed = 0;  // Negative during the delay.
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::No;
    bool inRealTime = false;
    bool hasBegun = false;
    bool hasEnded = false;
    std::uint32_t id;
    std::unique_ptr<TweenState> state;  // None once it has ended and the pass has seen it.
};

// In the order of starting, so that of two tweens of one value the later wins. Ended ones leave a gap until there are
// enough gaps to close; an id's place changes only then.
struct Running {
    std::vector<RunningTween> tweens;
    std::vector<std::uint32_t> places;  // By id.
    std::vector<std::uint32_t> freeIds;
    std::size_t gaps = 0;
};

Running& running = *new Running;

RunningTween& Find(const TweenState& state) { return running.tweens[running.places[state.id]]; }

std::uint32_t TakeId(std::size_t place) {
    if (running.freeIds.empty()) running.places.push_back(0);
    const std::uint32_t id =
        running.freeIds.empty() ? std::uint32_t(running.places.size() - 1) : running.freeIds.back();
    if (!running.freeIds.empty()) running.freeIds.pop_back();
    running.places[id] = std::uint32_t(place);
    return id;
}

// Steps the tween at that place, and says whether it goes on. Whatever it calls may start and stop tweens.
bool Step(std::size_t place) {
    RunningTween& tween = running.tweens[place];
    if (tween.hasEnded) return false;
    SceneObject* object = tween.object;
    tween.elapsed += tween.inRealTime ? Time::UnscaledDelta() : Time::Delta();
    if (tween.elapsed < 0) return true;
    if (!std::exchange(tween.hasBegun, true) && tween.channel->read) tween.from = tween.channel->read(*object);

    const float progress = tween.Progress();
    const float eased = Eased(tween.ease, progress);
    if (tween.channel->write) {
        tween.channel->write(*object, tween.from, tween.to, eased);
    } else {
        const float value = glm::mix(tween.from.x, tween.to.x, eased);
        tween.state->onValue(value);
    }
    // The call may have stopped it, or started others and so moved the list.
    RunningTween& after = running.tweens[place];
    if (after.hasEnded) return false;
    if (progress < 1 || after.repeat != Repeat::No) return true;
    after.state->Stop();
    after.state->onComplete();
    return false;
}

}  // namespace

void TweenState::Stop() {
    Expire();
    Find(*this).hasEnded = true;
}

Tween Tween::Start(SceneObject& object, const TweenChannel& channel, Vec4 to, float seconds) {
    RunningTween& started =
        running.tweens.emplace_back(RunningTween{.object = &object, .channel = &channel, .to = to, .seconds = seconds});
    started.id = TakeId(running.tweens.size() - 1);
    started.state = std::make_unique<TweenState>();
    started.state->id = started.id;
    std::erase_if(object.tweens, [](const Handle<TweenState>& other) { return !other; });
    Tween tween;
    tween.state = object.tweens.emplace_back(started.state.get());
    return tween;
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Start(object, kPosition<kAllAxes>, {to, 0}, seconds);
}
Tween Tween::MoveX(SceneObject& object, float to, float seconds) {
    return Start(object, kPosition<0>, Vec4(to), seconds);
}
Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
    return Start(object, kPosition<1>, Vec4(to), seconds);
}
Tween Tween::MoveZ(SceneObject& object, float to, float seconds) {
    return Start(object, kPosition<2>, Vec4(to), seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Start(object, kLocal<kAllAxes>, {to, 0}, seconds);
}
Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) {
    return Start(object, kLocal<0>, Vec4(to), seconds);
}
Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) {
    return Start(object, kLocal<1>, Vec4(to), seconds);
}
Tween Tween::MoveLocalZ(SceneObject& object, float to, float seconds) {
    return Start(object, kLocal<2>, Vec4(to), seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Start(object, kVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>, {to, 0}, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 to, float seconds) {
    return Start(object, kRotation<&SceneObject::Rotation, &SceneObject::SetRotation>, Pack(FromEuler(to)), seconds);
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 to, float seconds) {
    const TweenChannel& channel = kRotation<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;
    return Start(object, channel, Pack(FromEuler(to)), seconds);
}

Tween Tween::Value(SceneObject& object, float from, float to, float seconds, Callback<float> onValue) {
    const Tween tween = Start(object, kCallbackOnly, Vec4(to), seconds);
    Find(*tween.state).from = Vec4(from);
    tween.state->onValue = std::move(onValue);
    return tween;
}

void Tween::StopAll(SceneObject& object) {
    for (TweenState* state : object.tweens) {
        if (state) state->Stop();
    }
    object.tweens.clear();
}

Tween Tween::With(Ease ease) const {
    Find(*state).ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    Find(*state).elapsed = -delaySeconds;
    return *this;
}

Tween Tween::Then(Callback<> onComplete) const {
    state->onComplete = std::move(onComplete);
    return *this;
}

Tween Tween::InRealTime() const {
    Find(*state).inRealTime = true;
    return *this;
}

Tween Tween::Looping() const {
    Find(*state).repeat = Repeat::Loop;
    return *this;
}

Tween Tween::BackAndForth() const {
    Find(*state).repeat = Repeat::BackAndForth;
    return *this;
}

void Tween::Stop() const {
    if (state) state->Stop();
}

Wait Tween::operator co_await() const { return {.kind = Wait::Kind::Ending, .ending = state}; }

void Tween::StepAll() {
    // Tweens started by a completion make their first step in the next frame.
    const std::size_t count = running.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) SceneObject::PrefetchPlacement(running.tweens[i + kPrefetchDistance].object);
        if (!running.tweens[i].state || Step(i)) continue;
        running.freeIds.push_back(running.tweens[i].id);
        running.tweens[i].state.reset();
        ++running.gaps;
    }
    CloseGapsIfMany(
        running.tweens, running.gaps, running.places, [](const RunningTween& tween) { return !tween.state; },
        [](const RunningTween& tween) { return tween.id; });
}
