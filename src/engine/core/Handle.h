// Weak references. Whatever is kept across frames is a Handle, which reads as absent once its target is gone:
// destroyed, or, for a pooled object, despawned. A despawn ends a life as destruction does, and only a pooled object's
// structure holds across its lives:
//   - a reference that a template makes inside its own tree (a designer's field, remapped when the object is made);
//   - a handle that a component takes to its own pooled object (itself, a sibling, a part below) while it is attached,
//     woken or started, the calls that come once in an object's existence;
//   - the engine's own lists, which say so with AcrossLives.
// Every other handle belongs to one life: any taken during a spawn, an update, a routine or a callback, any taken by
// another object, and every copy of a structural handle made outside those calls. Callbacks, subscriptions, service
// answers and back-key handlers hold their owner by a handle, so those made at run time go with the owner's life, and
// those that a component makes for itself while it wakes are for all its lives. Where a handle comes from tells the two
// apart, and the mistakes are loud: a designer's field that code points at a part of the object is refused at the
// despawn (see Pool.h), and a part taken in OnSpawned or later and kept for the lives after reads as absent from the
// next one, and throws when used. What a caller hands a pooled object for one life is a ForOneLife.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/ObjectHeap.h"
#include "engine/core/Prefetch.h"

// Base of everything a Handle can point to or a Callback can belong to. A copy is a new identity.
class Trackable {
public:
    // How long such an item usually lasts. Those that are made and freed all the time (a tween, a routine) take their
    // slots from lines of slots of their own, so that a pass over many of them reads their lives from few lines.
    enum class Span { Lasting, Brief };

    Trackable() : Trackable(Span::Lasting) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    bool IsAlive() const { return counters[0][slot] == generation; }

    // The pooled object whose lives this shares, if any.
    virtual const Trackable* LivesWith() const { return nullptr; }

    // For code that will soon free this or take a handle to it across its lives, which read the count of its
    // existences: play seldom reads that, so with thousands of items it lies cold.
    void PrefetchExistenceCount() const { Prefetch(&counters[1][slot], 1); }

    static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { ObjectHeap::Free(block, bytes); }

protected:
    explicit Trackable(Span span);

    // Makes every handle read as absent now, although the memory is freed later.
    void Expire() {
        counters[0][slot] = generation + 1;
        ++counters[1][slot];
    }
    // Begins a new life: every handle taken so far reads as absent, except those that hold across lives.
    void Renew() { generation = ++counters[0][slot]; }

private:
    template <class>
    friend class Handle;
    friend class StructureScope;

    // For each slot, the count of its lives, and of its existences (to which handles across lives compare).
    static inline std::uint32_t* counters[2]{};
    // Set during the calls that set up a pooled object's structure.
    static inline const Trackable* structure = nullptr;
    std::uint32_t slot;
    std::uint32_t generation;
};

// While one lives, handles taken to the pooled object that `part` lives with hold across its lives. The engine opens
// one around OnAttached, OnWake and OnStart.
class StructureScope {
public:
    explicit StructureScope(const Trackable& part) : outer(Trackable::structure) {
        Trackable::structure = part.LivesWith();
    }
    StructureScope(const StructureScope&) = delete;
    ~StructureScope() { Trackable::structure = outer; }

private:
    const Trackable* outer;
};

[[noreturn]] void ThrowAbsentHandle();

// Converts to and from T*, so it is tested, compared and passed like a pointer. Using an absent handle throws, which
// ends the routine or callback with a logged error. T may be an interface that a Trackable implements.
template <class T>
class Handle {
public:
    Handle() = default;

    Handle(T* target) : Handle(target, Lives::ByScope) {}

    // Holds across the target's lives: for the engine's bookkeeping and the references of a template's own tree.
    static Handle AcrossLives(T* target) { return Handle(target, Lives::All); }
    // For the target's present life, even while structure is being set up.
    static Handle ThisLife(T* target) { return Handle(target, Lives::This); }

    // A copy of a handle across lives holds across lives only while structure is being set up; elsewhere it is a copy
    // for the target's present life, so that no other object can keep a part of a pooled object for its next life.
    Handle(const Handle& other) { CopyFrom(other); }
    Handle& operator=(const Handle& other) {
        CopyFrom(other);
        return *this;
    }
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&&) noexcept = default;

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) { CopyFrom(other); }

    T* Get() const {
        return pointer && Trackable::counters[slot >> 31][slot & ~kAcrossLives] == generation ? pointer : nullptr;
    }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowAbsentHandle();
        return target;
    }

    bool HoldsAcrossLives() const { return (slot & kAcrossLives) != 0; }

    // Asks early for what Get() reads besides the handle, for a pass that will get it a few items later.
    void PrefetchLife() const { Prefetch(&Trackable::counters[slot >> 31][slot & ~kAcrossLives], 1); }

private:
    template <class>
    friend class Handle;
    template <class...>
    friend class Callback;

    static constexpr std::uint32_t kAcrossLives = 1u << 31;
    enum class Lives { ByScope, This, All };

    Handle(T* target, Lives lives) {
        const Trackable* tracked = AsTrackable(target);
        if (!tracked) return;
        pointer = target;
        slot = tracked->slot;
        generation = tracked->generation;
        const bool isStructure =
            lives == Lives::ByScope && Trackable::structure && tracked->LivesWith() == Trackable::structure;
        if (lives == Lives::All || isStructure) {
            slot |= kAcrossLives;
            generation = Trackable::counters[1][tracked->slot];
        }
    }

    template <class U>
    void CopyFrom(const Handle<U>& other) {
        pointer = other.pointer;
        slot = other.slot;
        generation = other.generation;
        if (!HoldsAcrossLives() || Trackable::structure) return;
        if (!Get()) pointer = nullptr;
        slot &= ~kAcrossLives;
        generation = Trackable::counters[0][slot];
    }

    // The same handle, across lives or not: a callback's owner is settled where the callback is made.
    static Handle Exact(const Handle& other) {
        Handle copy;
        copy.pointer = other.pointer;
        copy.slot = other.slot;
        copy.generation = other.generation;
        return copy;
    }

    static const Trackable* AsTrackable(T* target) { return dynamic_cast<const Trackable*>(target); }

    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
