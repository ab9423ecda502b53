#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

// The value of an object that a tween changes.
struct TweenChannel {
    Vec4 (*read)(const SceneObject& object);
    void (*write)(SceneObject& object, Vec4 from, Vec4 to, float eased);
};

class TweenState : public Trackable {
public:
    enum class Repeat { No, Loop, BackAndForth };

    void Stop() { Expire(); }

    void Step() {
        if (!IsAlive()) return;
        if (!object) return Stop();
        elapsed += inRealTime ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < 0) return;
        if (!std::exchange(hasBegun, true) && channel->read) from = channel->read(*object);

        const float progress = Progress();
        const float eased = Eased(ease, progress);
        if (channel->write) {
            channel->write(*object, from, to, eased);
        } else {
            onValue(glm::mix(from.x, to.x, eased));
        }
        if (progress < 1 || repeat != Repeat::No || !IsAlive()) return;
        Stop();
        onComplete();
    }

    Handle<SceneObject> object;
    const TweenChannel* channel = nullptr;
    Vec4 from{}, to{};
    float seconds = 0;
    float elapsed = 0;  // Negative during the delay.
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::No;
    bool inRealTime = false;
    bool hasBegun = false;
    Callback<float> onValue;
    Callback<> onComplete;

private:
    float Progress() const {
        if (!(seconds > 0)) return 1;
        const float laps = elapsed / seconds;
        if (repeat == Repeat::Loop) return laps - std::floor(laps);
        if (repeat == Repeat::BackAndForth) return 1 - std::abs(std::fmod(laps, 2.0f) - 1);
        return laps > 1 - 1e-5f ? 1 : laps;
    }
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

std::vector<std::unique_ptr<TweenState>>& running = *new std::vector<std::unique_ptr<TweenState>>;

}  // namespace

Tween Tween::Start(SceneObject& object, const TweenChannel& channel, Vec4 to, float seconds) {
    Tween tween;
    tween.state = running.emplace_back(std::make_unique<TweenState>()).get();
    tween.state->object = &object;
    tween.state->channel = &channel;
    tween.state->to = to;
    tween.state->seconds = seconds;
    std::erase_if(object.tweens, [](const Handle<TweenState>& other) { return !other; });
    object.tweens.push_back(tween.state);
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
    tween.state->from = Vec4(from);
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
    state->ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    state->elapsed = -delaySeconds;
    return *this;
}

Tween Tween::Then(Callback<> onComplete) const {
    state->onComplete = std::move(onComplete);
    return *this;
}

Tween Tween::InRealTime() const {
    state->inRealTime = true;
    return *this;
}

Tween Tween::Looping() const {
    state->repeat = TweenState::Repeat::Loop;
    return *this;
}

Tween Tween::BackAndForth() const {
    state->repeat = TweenState::Repeat::BackAndForth;
    return *this;
}

void Tween::Stop() const {
    if (state) state->Stop();
}

Wait Tween::operator co_await() const { return {.kind = Wait::Kind::Ending, .ending = state}; }

void Tween::StepAll() {
    // Tweens started by a completion make their first step in the next frame.
    const std::size_t count = running.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count) {
            Prefetch(running[i + kPrefetchDistance].get());
            Prefetch(running[i + kPrefetchDistance / 2]->object.Get());
        }
        running[i]->Step();
        if (running[i]->IsAlive()) std::swap(running[kept++], running[i]);
    }
    running.erase(running.begin() + kept, running.begin() + count);
}
