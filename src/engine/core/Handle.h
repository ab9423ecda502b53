// Weak references. Whatever is kept across frames is a Handle, which reads as absent once its target is destroyed.
#pragma once

#include <cstdint>
#include <type_traits>

// Base of everything a Handle can point to or a Callback can belong to. A copy is a new identity.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    bool IsAlive() const { return generations[slot] == generation; }

protected:
    // Makes every handle read as absent now, although the memory is freed later.
    void Expire() { generations[slot] = generation + 1; }

private:
    template <class>
    friend class Handle;

    static inline std::uint32_t* generations = nullptr;
    std::uint32_t slot;
    std::uint32_t generation;
};

[[noreturn]] void ThrowAbsentHandle();

// Converts to and from T*, so it is tested, compared and passed like a pointer. Using an absent handle throws, which
// ends the routine or callback with a logged error. T may be an interface that a Trackable implements.
template <class T>
class Handle {
public:
    Handle() = default;

    Handle(T* target) {
        if (const Trackable* tracked = AsTrackable(target)) {
            pointer = target;
            slot = tracked->slot;
            generation = tracked->generation;
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : pointer(other.Get()), slot(other.slot), generation(other.generation) {}

    T* Get() const { return pointer && Trackable::generations[slot] == generation ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowAbsentHandle();
        return target;
    }

private:
    template <class>
    friend class Handle;

    static const Trackable* AsTrackable(T* target) { return dynamic_cast<const Trackable*>(target); }

    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
