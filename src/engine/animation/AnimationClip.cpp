/*
 * Reads clips from data and answers where in a clip a playing time falls. Load caches whole files
 * by their link, while Read also serves a controller's states, which embed a clip among their own
 * fields. Each track's key is split into an object path, a property and options, and the clip's
 * own settings are the defaults for them. FindTarget resolves the path later, against the object
 * being animated.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/Words.h"
#include "engine/data/Reader.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace {

// "position", "position.y", "Image.color" or "Image.color.a". Returns whether it names a single channel.
bool ReadProperty(const std::string& text, AnimationTrack& track) {
    const DataNode& place = track.source;
    const std::vector<std::string> parts = SplitWords(text, '.');
    const ComponentType* type = parts.size() > 1 ? ComponentType::Find(parts[0]) : nullptr;
    // "Image.color" starts with a component type and "position.y" does not, so the first part
    // decides where the property's name stands.
    track.property = type ? AnimatedProperty::OfComponent(*type, parts[1], place)
                          : AnimatedProperty::OfObject(parts.empty() ? text : parts[0], place);
    const std::size_t channelCount = track.property.ChannelCount();
    const std::size_t extraParts = parts.size() - (type ? 2 : 1);
    if (extraParts == 0) {
        // The lowest bits, one for each channel: 3 channels give 0b111.
        track.channels = (1u << channelCount) - 1;
        return false;
    }
    const std::string_view names = track.property.kind == AnimatedProperty::Kind::Color ? "rgba" : "xyzw";
    const std::size_t channel = names.find(parts.back());
    // The search gives a huge index for an unknown letter, so one comparison rejects both "q" and
    // the "w" of a position. For "position.y" the index is 1 and the mask 0b10.
    if (extraParts > 1 || parts.back().size() > 1 || channel >= channelCount) place.Fail("there is no such channel");
    track.channels = 1u << channel;
    return true;
}

KeyEasing ReadEasing(const std::string& name, const DataNode& place) {
    const std::optional<KeyEasing> easing = KeyEasing::Find(name);
    if (!easing) place.Fail(fmt::format("'{}' is not an option or an easing", name));
    return *easing;
}

// `track` and `timing` come with what the clip sets for all its tracks.
AnimationTrack ReadTrack(const DataNode& entry, AnimationTrack track, Keyframes::Timing timing) {
    const std::vector<std::string> words = SplitWords(entry.Key());
    if (words.size() < 2) entry.Fail("a track is named by an object and a property");
    track.source = entry;
    track.path = SplitWords(words[0], '/');
    const bool isOneChannel = ReadProperty(words[1], track);
    // An option can switch a flag on for its track, but not off again when the clip has set it.
    for (const std::string& option : std::span(words).subspan(2)) {
        if (option == "relative") {
            track.relative = true;
        } else if (option == "optional") {
            track.optional = true;
        } else {
            timing.easing = ReadEasing(option, entry);
        }
    }
    // Such a property has nothing between its keys to ease or add, so the clip's settings and the
    // track's options are overruled. This must come before the keys are read with this timing.
    if (track.property.IsDiscrete()) {
        track.relative = false;
        timing.easing = {KeyEasing::Kind::Step};
    }
    track.keys = Keyframes(entry, timing, [&](const DataNode& value) {
        if (track.property.kind == AnimatedProperty::Kind::Sprite) {
            // The key holds the sprite's place in the list: 0 for the first one read.
            track.sprites.push_back(value.As<Sprite>());
            return Vec4(track.sprites.size() - 1);
        }
        return isOneChannel ? Vec4(value.As<float>()) : track.property.Parse(value);
    });
    return track;
}

std::vector<AnimationEvent> ReadEvents(const DataNode& list, float length) {
    std::vector<AnimationEvent> events;
    for (const DataNode& item : list.Items()) {
        for (const DataNode& call : item.Entries()) {
            // The entry's key is the time and the entry itself the call. Both ends of the clip are
            // allowed.
            const float time = call.WithText(call.Key()).As<float>();
            if (time < 0 || time > length) call.Fail("the event lies outside the length");
            events.push_back({time, call});
        }
    }
    // Stable, so events at the same time keep the order of the file.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    return events;
}

}  // namespace

SceneObject* AnimationTrack::FindTarget(SceneObject& root) const {
    SceneObject* object = &root;
    for (const std::string& step : path) {
        // Once a step finds nothing, the rest are passed over. "../Door" goes to the parent and
        // searches for Door below it.
        if (object && step != ".") object = step == ".." ? object->Parent() : object->FindDescendant(step);
    }
    if (object && (!property.componentType || property.FindHolder(*object))) return object;
    if (!optional) source.Fail(fmt::format("'{}' has no such {}", root.name, object ? "component" : "object"));
    return nullptr;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const DataNode& link) {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> loaded;
    // The slot is filled only after a complete read. If that throws, it stays empty and the next
    // call tries again.
    std::shared_ptr<const AnimationClip>& shared = loaded[link.Text()];
    if (!shared) {
        const DataNode& file = Resources::Linked("Animations", link);
        file.AllowOnly({"length", "loop", "tracks", "events", "relative", "optional", "ease"});
        auto clip = std::make_shared<AnimationClip>();
        clip->Read(file);
        shared = std::move(clip);
    }
    return shared;
}

void AnimationClip::Read(const DataNode& node) {
    // The present values are the defaults, so a caller can set a length and loop flag beforehand,
    // as ReadState does.
    length = node.Get("length", length);
    loop = node.Get("loop", loop);
    if (length < 0) node.Fail("the length is negative");

    const AnimationTrack common{.relative = node.Get("relative", false), .optional = node.Get("optional", false)};
    const Keyframes::Timing timing{length, loop, ReadEasing(node.Get<std::string>("ease", "Smooth"), node)};
    if (const DataNode* map = node.Find("tracks")) {
        for (const DataNode& entry : map->Entries()) tracks.push_back(ReadTrack(entry, common, timing));
    }
    if (const DataNode* list = node.Find("events")) events = ReadEvents(*list, length);
}

float AnimationClip::TimeAfter(double seconds) const {
    // With a length of 2, 7.5 seconds give 1.5 in a loop and 2 otherwise. A loop of length 0 takes
    // the second way, since the remainder of a division by 0 is not a number.
    return static_cast<float>(loop && length > 0 ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}
