#include "engine/physics/Contacts.h"

#include <algorithm>

#include <cstddef>
#include <typeinfo>

#include "engine/core/Prefetch.h"
#include "engine/physics/Body.h"
#include "engine/physics/BroadPhase.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace {

// How the step measures a shape. The engine's own two kinds are measured without a call through the shape's type, so
// the step need not read the shape's first line, where that lies.
enum class Measure : std::uint8_t { Sphere, Box, ByItsType };

// Where a shape keeps what the step reads of it, which Shape.h lays out so.
constexpr std::size_t kMeasuredOffset = 64;
constexpr std::size_t kMeasuredBytes = 64;

}  // namespace

// A shape in one of its lives, as the last step found it: what the pass over pairs reads of it, in one cache line. Its
// handle is kept beside it, and a box's axes apart.
struct alignas(64) Contacts::Entry {
    Vec3 center{0};
    Vec3 halfSize{0};
    Vec3 travelled{0};
    // As the step found it, so that pairing shapes need not fetch it.
    const SceneObject* object = nullptr;
    std::uint64_t life = 0;
    std::uint32_t axes = 0;  // A box's, in State::axes.
    bool isBox = false;
    bool isHeard = false;  // Whether a component on its object takes contacts.
    bool hearsAll = false;
    Measure measure = Measure::ByItsType;
};

// A shape enabled since the last step.
struct Contacts::Added {
    Handle<Shape> shape;
    std::uint64_t life = 0;
};

// One side of a contact: `listener` is told about `other`.
struct Contacts::Touch {
    auto Pair() const { return std::pair(listenerLife, otherLife); }

    Handle<Shape> listener, other;
    std::uint64_t listenerLife, otherLife;
    float time;  // The fraction of the step at which they met.
};

struct Contacts::State {
    Volume VolumeOf(const Entry& entry) const {
        Volume volume{.isBox = entry.isBox, .center = entry.center, .halfSize = entry.halfSize};
        if (entry.isBox) volume.axes = axes[entry.axes];
        return volume;
    }
    bool IsCurrent(std::size_t index) const {
        const Shape* shape = shapes[index];
        return shape && shape->life == entries[index].life;
    }
    // Two spheres, the most of them, are told apart without making volumes of them.
    std::optional<float> FirstTouch(const Entry& entry, Vec3 travelled, const Entry& other) const {
        if (entry.isBox || other.isBox) return ::FirstTouch(VolumeOf(entry), travelled, VolumeOf(other));
        return FirstTouchOfSpheres(entry.center, entry.halfSize.x, travelled, other.center, other.halfSize.x);
    }
    static_assert(sizeof(Entry) == 64);

    std::vector<Entry> entries;         // By life, and numbered as in the broad phase.
    std::vector<Handle<Shape>> shapes;  // Of each entry.
    std::vector<glm::mat3> axes;        // Of the boxes among them.
    std::vector<Added> added;
    BroadPhase broadPhase;
    std::vector<Touch> touches, lastTouches;             // By pair.
    std::vector<Touch> begun, ended;                     // Room for those of a step.
    std::vector<std::pair<float, std::uint32_t>> order;  // Of the begun, by time.
    std::vector<std::pair<int, int>> candidates;         // Entries of a listener and another, whose boxes overlap.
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

Measure MeasureOf(const Shape& shape) {
    if (typeid(shape) == typeid(SphereShape)) return Measure::Sphere;
    return typeid(shape) == typeid(BoxShape) ? Measure::Box : Measure::ByItsType;
}

bool Matches(const Shape& shape, std::span<const std::string> tags) {
    return tags.empty() || std::ranges::find(tags, shape.Tag()) != tags.end();
}

}  // namespace

Contacts::State& Contacts::Shared() {
    static State& state = *new State;
    return state;
}

bool Contacts::IsCurrent(const Added& added) { return added.shape && added.shape->life == added.life; }

void Contacts::Reset() { Shared() = {}; }

void Contacts::Add(Shape& shape) {
    shape.life = ++Shared().lifeCount;
    shape.hasLastCenter = false;
    Shared().added.push_back({&shape, shape.life});
}

// The engine's own shapes are measured by the object that the entry holds, with no call through the shape's type.
Volume Contacts::Measured(const Entry& entry, const Shape& shape) {
    switch (entry.measure) {
        case Measure::Sphere: return static_cast<const SphereShape&>(shape).VolumeOn(*entry.object);
        case Measure::Box: return static_cast<const BoxShape&>(shape).VolumeOn(*entry.object);
        default: return shape.WorldVolume();
    }
}

// Spawned objects are placed after they are enabled, so a shape's way starts where the frame of its enabling leaves it.
void Contacts::NoteStartingPlaces() {
    std::erase_if(Shared().added, [](const Added& added) { return !IsCurrent(added); });
    for (const Added& added : Shared().added) {
        if (!std::exchange(added.shape->hasLastCenter, true))
            added.shape->lastCenter = added.shape->WorldVolume().center;
    }
}

void Contacts::Step() {
    MeasureShapes();
    FindCandidates();
    FindTouches();
    ReportChanges();
}

void Contacts::MeasureShapes() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Shape, life) == kMeasuredOffset, "a shape's `life` starts the line that the step reads");
    static_assert(offsetof(Shape, hasLastCenter) < kMeasuredOffset + kMeasuredBytes &&
                      offsetof(SphereShape, radius) + sizeof(float) <= kMeasuredOffset + kMeasuredBytes,
                  "what the step reads of a sphere lies in that line");
#pragma GCC diagnostic pop
    State& state = Shared();
    for (const Added& added : state.added) {
        // The object and the type, which the step reads of the shape's first line, are taken once.
        const Shape* shape = IsCurrent(added) ? added.shape.Get() : nullptr;
        state.entries.push_back({.center = shape ? shape->lastCenter : Vec3(0),
                                 .object = shape ? &shape->Object() : nullptr,
                                 .life = added.life,
                                 .isHeard = shape && HasListener(shape->Object()),
                                 .measure = shape ? MeasureOf(*shape) : Measure::ByItsType});
        state.shapes.push_back(added.shape);
    }
    state.added.clear();

    // One pass drops the dead and measures the rest: with thousands of shapes, fetching each is the main cost.
    state.broadPhase.Clear();
    state.axes.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
        if (i + kLifePrefetchDistance < state.entries.size()) state.shapes[i + kLifePrefetchDistance].PrefetchLife();
        // The entries are read in a row, so the object that one holds is asked for as far ahead as its shape.
        if (i + kPrefetchDistance < state.entries.size()) {
            if (const Shape* soon = state.shapes[i + kPrefetchDistance])
                PrefetchLines(reinterpret_cast<const std::byte*>(soon) + kMeasuredOffset, kMeasuredBytes);
            SceneObject::PrefetchPlacement(state.entries[i + kPrefetchDistance].object);
        }
        if (!state.IsCurrent(i)) continue;
        Entry entry = state.entries[i];
        Shape& shape = *state.shapes[i];
        const Volume volume = Measured(entry, shape);
        const Vec3 lastCenter = entry.center;
        entry.hearsAll = shape.hears.empty();
        entry.center = volume.center;
        entry.halfSize = volume.halfSize;
        entry.isBox = volume.isBox;
        if (volume.isBox) {
            entry.axes = std::uint32_t(state.axes.size());
            state.axes.push_back(volume.axes);
        }
        // The shape is only read, so that its line need not be written back: the entry keeps where it was.
        entry.travelled = volume.center - lastCenter;
        const bool flew = shape.hasLastCenter && glm::length(entry.travelled) <= kLongestSweep;
        if (!shape.hasLastCenter) shape.hasLastCenter = true;
        if (!flew) entry.travelled = Vec3(0);
        state.broadPhase.Add(volume.GetBounds(entry.travelled), entry.isHeard);
        state.entries[kept] = entry;
        if (kept != i) state.shapes[kept] = std::move(state.shapes[i]);
        ++kept;
    }
    state.entries.resize(kept);
    state.shapes.resize(kept);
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
        const auto [first, second] = state.candidates[i];
        const Entry& entry = state.entries[first];
        const Entry& other = state.entries[second];
        if (entry.object == other.object) continue;
        const std::optional<float> time = state.FirstTouch(entry, entry.travelled - other.travelled, other);
        if (!time || !(entry.hearsAll || Matches(*state.shapes[second], state.shapes[first]->hears))) continue;
        const Touch touch{state.shapes[first], state.shapes[second], entry.life, other.life, *time};
        while (last != state.lastTouches.end() && last->Pair() < touch.Pair()) ++last;
        // Two that were touching are swept no further: they have parted unless they overlap now.
        const bool wasTouching = last != state.lastTouches.end() && last->Pair() == touch.Pair();
        if (!wasTouching || state.FirstTouch(entry, Vec3(0), other)) state.touches.push_back(touch);
    }
}

void Contacts::ReportChanges() {
    State& state = Shared();
    // Taken out while the listeners are told, as one may reset the contacts; given back for their room.
    std::vector<Touch> begun = std::move(state.begun), ended = std::move(state.ended);
    begun.clear();
    ended.clear();
    std::ranges::set_difference(state.touches, state.lastTouches, std::back_inserter(begun), {}, &Touch::Pair,
                                &Touch::Pair);
    std::ranges::set_difference(state.lastTouches, state.touches, std::back_inserter(ended), {}, &Touch::Pair,
                                &Touch::Pair);
    // Told by time, and those of one time in the order of their pairs: the order is sorted, not the touches, as
    // sorting them stably would take a buffer at each step.
    std::vector<std::pair<float, std::uint32_t>> order = std::move(state.order);
    order.clear();
    for (std::uint32_t i = 0; i < begun.size(); ++i) order.emplace_back(begun[i].time, i);
    std::ranges::sort(order);
    const auto endedAt = [&](std::size_t i) -> const Touch& { return ended[i]; };
    const auto begunAt = [&](std::size_t i) -> const Touch& { return begun[order[i].second]; };
    TellAll(ended.size(), endedAt, &Component::OnContactEnd);
    TellAll(begun.size(), begunAt, &Component::OnContact);
    Shared().begun = std::move(begun);
    Shared().ended = std::move(ended);
    Shared().order = std::move(order);
}

// Each call reads the lives of both shapes, the shapes, the listener's object, its list of components and the
// components, each found through the one before and all of them scattered. So each level is asked for a few touches
// before the next one needs it, the first furthest ahead: the waits overlap, and what has come is still near when it
// is read. Asked for all at once before the first call, the first touches' lines would be gone by their turn.
template <class TouchAt>
void Contacts::TellAll(std::size_t count, TouchAt touchAt, void (Component::*hook)(Shape&)) {
    constexpr std::ptrdiff_t kLevelsApart = 4;
    const auto soon = [&](std::ptrdiff_t i, std::ptrdiff_t level) -> const Touch* {
        const std::ptrdiff_t at = i + level * kLevelsApart;
        return at >= 0 && at < std::ptrdiff_t(count) ? &touchAt(std::size_t(at)) : nullptr;
    };
    for (std::ptrdiff_t i = -5 * kLevelsApart; i < std::ptrdiff_t(count); ++i) {
        if (const Touch* touch = soon(i, 5)) {
            touch->listener.PrefetchLife();
            touch->other.PrefetchLife();
        }
        if (const Touch* touch = soon(i, 4)) {
            PrefetchLines(touch->listener.Get(), sizeof(Shape));
            PrefetchLines(touch->other.Get(), sizeof(Shape));
        }
        if (const Touch* touch = soon(i, 3); touch && touch->listener)
            SceneObject::PrefetchComponentBounds(&touch->listener->Object());
        if (const Touch* touch = soon(i, 2); touch && touch->listener)
            touch->listener->Object().PrefetchComponentList();
        if (const Touch* touch = soon(i, 1); touch && touch->listener) touch->listener->Object().PrefetchComponents();
        if (i >= 0) Tell(touchAt(std::size_t(i)), hook);
    }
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
        if (state.IsCurrent(index) && Matches(*state.shapes[index], tags) &&
            Overlap(volume, state.VolumeOf(state.entries[index])))
            found.push_back(state.shapes[index]);
    }
}

ShapeHit Contacts::FirstHit(const Volume& volume, Vec3 travelled, std::span<const std::string> tags) {
    State& state = Shared();
    state.broadPhase.Query(volume.GetBounds(travelled), state.nearby);
    std::ranges::sort(state.nearby);
    ShapeHit hit;
    float earliest = 2;
    for (int index : state.nearby) {
        if (!state.IsCurrent(index) || !Matches(*state.shapes[index], tags)) continue;
        const Volume other = state.VolumeOf(state.entries[index]);
        const std::optional<float> time = FirstTouch(volume, travelled, other);
        if (!time || *time >= earliest) continue;
        earliest = *time;
        hit = {state.shapes[index], other.ClosestPoint(volume.center - travelled * (1 - *time))};
    }
    return hit;
}
