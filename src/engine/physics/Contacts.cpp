#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/physics/Body.h"
#include "engine/physics/BroadPhase.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

// A shape in one of its lives, as the last step found it.
struct Contacts::Entry {
    Handle<Shape> shape;
    std::uint64_t life = 0;
    bool isHeard = false;  // Whether a component on its object takes contacts.
    Volume volume;
    Vec3 travelled{0};
    // As the step found them, so that pairing shapes need not fetch them.
    const SceneObject* object = nullptr;
    bool hearsAll = false;
};

// One side of a contact: `listener` is told about `other`.
struct Contacts::Touch {
    auto Pair() const { return std::pair(listenerLife, otherLife); }

    Handle<Shape> listener, other;
    std::uint64_t listenerLife, otherLife;
    float time;  // The fraction of the step at which they met.
};

struct Contacts::State {
    std::vector<Entry> entries;  // By life, and numbered as in the broad phase.
    std::vector<Entry> added;    // Since the last step.
    BroadPhase broadPhase;
    std::vector<Touch> touches, lastTouches;      // By pair.
    std::vector<std::pair<int, int>> candidates;  // Entries of a listener and another, whose boxes overlap.
    std::vector<int> nearby;
    std::uint64_t lifeCount = 0;
};

namespace {

// A move of more world units in one step is a jump, not a flight.
constexpr float kLongestSweep = 12;

void StepPhysics() {
    Body::StepAll();
    Contacts::Step();
}

const bool kSystemsAdded = World::AddSystem(World::Phase::Physics, StepPhysics) &&
                           World::AddSystem(World::Phase::Layout, Contacts::NoteStartingPlaces) &&
                           World::AddSystem(World::Phase::Reset, Contacts::Reset);

bool HasListener(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        // Nothing is known of a class that is not registered itself.
        if (component.Type().takesContacts || component.Type().nativeType != typeid(component)) return true;
    }
    return false;
}

bool Matches(const Shape& shape, std::span<const std::string> tags) {
    return tags.empty() || std::ranges::find(tags, shape.Tag()) != tags.end();
}

}  // namespace

Contacts::State& Contacts::Shared() {
    static State& state = *new State;
    return state;
}

bool Contacts::IsCurrent(const Entry& entry) { return entry.shape && entry.shape->life == entry.life; }

void Contacts::Reset() { Shared() = {}; }

void Contacts::Add(Shape& shape) {
    shape.life = ++Shared().lifeCount;
    shape.hasLastCenter = false;
    Shared().added.push_back({&shape, shape.life});
}

// Spawned objects are placed after they are enabled, so a shape's way starts where the frame of its enabling leaves it.
void Contacts::NoteStartingPlaces() {
    std::erase_if(Shared().added, [](const Entry& entry) { return !IsCurrent(entry); });
    for (const Entry& entry : Shared().added) {
        if (!std::exchange(entry.shape->hasLastCenter, true))
            entry.shape->lastCenter = entry.shape->WorldVolume().center;
    }
}

void Contacts::Step() {
    MeasureShapes();
    FindCandidates();
    FindTouches();
    ReportChanges();
}

void Contacts::MeasureShapes() {
    State& state = Shared();
    for (Entry& entry : state.added) entry.isHeard = IsCurrent(entry) && HasListener(entry.shape->Object());
    state.entries.insert(state.entries.end(), state.added.begin(), state.added.end());
    state.added.clear();

    // One pass drops the dead and measures the rest: with thousands of shapes, fetching each is the main cost.
    state.broadPhase.Clear();
    auto kept = state.entries.begin();
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        if (i + kPrefetchDistance < state.entries.size()) {
            Prefetch(state.entries[i + kPrefetchDistance].shape.Get());
            if (const Shape* soon = state.entries[i + kPrefetchDistance / 2].shape)
                SceneObject::PrefetchPlacement(&soon->Object());
        }
        Entry& entry = state.entries[i];
        if (!IsCurrent(entry)) continue;
        Shape& shape = *entry.shape;
        entry.object = &shape.Object();
        entry.hearsAll = shape.hears.empty();
        entry.volume = shape.WorldVolume();
        entry.travelled = entry.volume.center - std::exchange(shape.lastCenter, entry.volume.center);
        const bool flew = std::exchange(shape.hasLastCenter, true) && glm::length(entry.travelled) <= kLongestSweep;
        if (!flew) entry.travelled = Vec3(0);
        state.broadPhase.Add(entry.volume.GetBounds(entry.travelled), entry.isHeard);
        *kept++ = entry;
    }
    state.entries.erase(kept, state.entries.end());
}

// Only shapes that are listened to look around, so a cloud of bullets costs no pairs of its own.
void Contacts::FindCandidates() {
    State& state = Shared();
    state.broadPhase.FindPairs(state.candidates);
}

void Contacts::FindTouches() {
    State& state = Shared();
    std::swap(state.touches, state.lastTouches);
    state.touches.clear();
    // Touches are found in the order of their pairs, so the last step's are passed through once.
    auto last = state.lastTouches.begin();
    for (std::size_t i = 0; i < state.candidates.size(); ++i) {
        if (i + kPrefetchDistance < state.candidates.size())
            Prefetch(&state.entries[state.candidates[i + kPrefetchDistance].second]);
        const Entry& entry = state.entries[state.candidates[i].first];
        const Entry& other = state.entries[state.candidates[i].second];
        if (entry.object == other.object) continue;
        const std::optional<float> time = FirstTouch(entry.volume, entry.travelled - other.travelled, other.volume);
        if (!time || !(entry.hearsAll || Matches(*other.shape, entry.shape->hears))) continue;
        const Touch touch{entry.shape, other.shape, entry.life, other.life, *time};
        while (last != state.lastTouches.end() && last->Pair() < touch.Pair()) ++last;
        // Two that were touching are swept no further: they have parted unless they overlap now.
        const bool wasTouching = last != state.lastTouches.end() && last->Pair() == touch.Pair();
        if (!wasTouching || Overlap(entry.volume, other.volume)) state.touches.push_back(touch);
    }
}

void Contacts::ReportChanges() {
    const State& state = Shared();
    std::vector<Touch> begun, ended;
    std::ranges::set_difference(state.touches, state.lastTouches, std::back_inserter(begun), {}, &Touch::Pair,
                                &Touch::Pair);
    std::ranges::set_difference(state.lastTouches, state.touches, std::back_inserter(ended), {}, &Touch::Pair,
                                &Touch::Pair);
    std::ranges::stable_sort(begun, {}, &Touch::time);
    // Each call reads a listener's shape, its object and its components, which lie scattered. With hundreds of calls,
    // asking for one level of that across all of them before the next lets the waits overlap.
    for (const std::vector<Touch>* told : {&ended, &begun}) {
        for (const Touch& touch : *told) {
            Prefetch(touch.listener.Get());
            Prefetch(touch.other.Get());
        }
        for (const Touch& touch : *told) {
            if (touch.listener) Prefetch(&touch.listener->Object());
        }
        for (const Touch& touch : *told) {
            if (!touch.listener) continue;
            const SceneObject& object = touch.listener->Object();
            for (int i = 0; i < object.ComponentCount(); ++i) Prefetch(&object.ComponentAt(i), 1);
        }
    }
    for (const Touch& touch : ended) Tell(touch, &Component::OnContactEnd);
    for (const Touch& touch : begun) Tell(touch, &Component::OnContact);
}

// An earlier callee may have despawned either side, and even spawned it again as something else.
void Contacts::Tell(const Touch& touch, void (Component::*hook)(Shape&)) {
    const auto isDue = [&] {
        return touch.listener && touch.listener->life == touch.listenerLife && touch.other &&
               touch.other->life == touch.otherLife;
    };
    for (int i = 0; isDue() && i < touch.listener->Object().ComponentCount(); ++i) {
        World::Call(touch.listener->Object().ComponentAt(i), hook, *touch.other);
    }
}

void Contacts::Overlapping(const Volume& volume, std::vector<Handle<Shape>>& found, std::span<const std::string> tags) {
    State& state = Shared();
    found.clear();
    state.broadPhase.Query(volume.GetBounds(), state.nearby);
    std::ranges::sort(state.nearby);
    for (int index : state.nearby) {
        const Entry& entry = state.entries[index];
        if (IsCurrent(entry) && Matches(*entry.shape, tags) && Overlap(volume, entry.volume))
            found.push_back(entry.shape);
    }
}

ShapeHit Contacts::FirstHit(const Volume& volume, Vec3 travelled, std::span<const std::string> tags) {
    State& state = Shared();
    state.broadPhase.Query(volume.GetBounds(travelled), state.nearby);
    std::ranges::sort(state.nearby);
    ShapeHit hit;
    float earliest = 2;
    for (int index : state.nearby) {
        const Entry& entry = state.entries[index];
        if (!IsCurrent(entry) || !Matches(*entry.shape, tags)) continue;
        const std::optional<float> time = FirstTouch(volume, travelled, entry.volume);
        if (!time || *time >= earliest) continue;
        earliest = *time;
        hit = {entry.shape, entry.volume.ClosestPoint(volume.center - travelled * (1 - *time))};
    }
    return hit;
}
