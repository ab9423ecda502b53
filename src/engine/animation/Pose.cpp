#include "engine/animation/Pose.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace {

using Kind = AnimatedProperty::Kind;

constexpr unsigned kAllChannels = 0b1111;

// `chosen` in the given channels and `other` in the rest.
Vec4 Merge(unsigned channels, Vec4 chosen, Vec4 other) {
    for (int i = 0; i < 4; ++i) {
        if (channels & (1u << i)) other[i] = chosen[i];
    }
    return other;
}

}  // namespace

// Writing a flag runs other components' hooks, which may release this pose: so the loops below go by index and touch
// nothing of a target after writing it.
void Pose::Target::Write(unsigned channels, Vec4 newValue, const Sprite& newSprite) const {
    if (!channels || !object || (property.componentType && !holder)) return;
    if (property.kind == Kind::Sprite) {
        property.SpriteOf(*holder) = newSprite;
        return;
    }
    if (channels != kAllChannels) newValue = Merge(channels, newValue, property.Read(*object, holder));
    property.Write(*object, holder, newValue);
}

std::size_t Pose::TakeUp(SceneObject& root, SceneObject& object, const AnimationTrack& track) {
    const AnimatedProperty& property = track.property;
    auto target = std::ranges::find_if(
        targets, [&](const Target& known) { return known.object == &object && known.property == property; });
    if (target == targets.end()) {
        // A clip that switches its own animator off must not be undone by the release that follows.
        const bool neverRests = property.kind == Kind::Active && root.IsWithin(object);
        target = targets.insert(target, {&object, property.FindHolder(object), property, 0, 0, neverRests});
    }
    // One Euler angle cannot be read back apart from the others.
    const unsigned channels = property.kind == Kind::Rotation ? kAllChannels : track.channels;
    if (const unsigned fresh = channels & ~target->displaced) {
        target->rest = Merge(fresh, property.Read(object, target->holder), target->rest);
        if (property.kind == Kind::Sprite) target->restSprite = property.SpriteOf(*target->holder);
    }
    target->driven |= channels;
    if (!target->neverRests) target->displaced |= channels;
    return target - targets.begin();
}

void Pose::Bind(SceneObject& root, std::span<const AnimationClip* const> clips, bool hold) {
    bindings.clear();
    for (Target& target : targets) target.driven = 0;
    for (std::size_t clip = 0; clip < clips.size(); ++clip) {
        for (const AnimationTrack& track : clips[clip]->tracks) {
            if (SceneObject* object = track.FindTarget(root))
                bindings.push_back({&track, clip, TakeUp(root, *object, track)});
        }
    }
    // Absolute tracks go first, so that relative ones build on them.
    std::ranges::stable_partition(bindings, [](const Binding& binding) { return !binding.track->relative; });
    for (std::size_t i = 0; !hold && i < targets.size(); ++i) {
        Target& target = targets[i];
        const unsigned abandoned = target.displaced & ~target.driven;
        target.displaced &= target.driven;
        target.Write(abandoned, target.rest, target.restSprite);
    }
}

void Pose::Apply(std::span<const float> times) {
    for (Target& target : targets) {
        target.value = target.rest;
        target.sprite = &target.restSprite;
    }
    for (const auto& [track, clip, index] : bindings) {
        Target& target = targets[index];
        Vec4 value = track->keys.At(times[clip]);
        if (track->relative) value = track->property.IsFactor() ? target.value * value : target.value + value;
        target.value = Merge(track->channels, value, target.value);
        if (!track->sprites.empty()) target.sprite = &track->sprites[static_cast<std::size_t>(value.x)];
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].Write(targets[i].driven, targets[i].value, *targets[i].sprite);
}

void Pose::Release() {
    bindings.clear();
    for (const Target& target : std::exchange(targets, {}))
        target.Write(target.displaced, target.rest, target.restSprite);
}
