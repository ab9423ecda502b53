// A call that belongs to an owner and does nothing once the owner is gone, destroyed or despawned:
//     Callback<int> answer{this, &Shop::OnAnswer};
//     Callback<> closed{this, [this] { Refresh(); }};
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

// The owner of callbacks that have no object of their own. It lasts as long as the process.
const Trackable* ProcessOwner();

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Operation>
    requires std::is_member_function_pointer_v<Operation> Callback(Owner* object, Operation operation)
        : owner(dynamic_cast<const Trackable*>(object)),
          function(std::make_shared<Function>([object, operation](Args... args) { (object->*operation)(args...); })) {
        static_assert(sizeof operation <= sizeof identity);
        std::memcpy(identity.data(), &operation, sizeof operation);
    }

    template <class Work>
    requires(!std::is_member_function_pointer_v<Work> && std::is_invocable_v<Work&, Args...>)
        Callback(const Trackable* object, Work work)
        : owner(object), function(std::make_shared<Function>(std::move(work))) {
        if constexpr (std::is_pointer_v<Work>) {
            identity[0] = reinterpret_cast<std::uintptr_t>(work);
        } else {
            static char lambdaType;
            identity[0] = reinterpret_cast<std::uintptr_t>(&lambdaType);
        }
    }

    Callback(const Callback& other)
        : owner(Handle<const Trackable>::Exact(other.owner)), function(other.function), identity(other.identity) {}
    Callback& operator=(const Callback& other) {
        owner = Handle<const Trackable>::Exact(other.owner);
        function = other.function;
        identity = other.identity;
        return *this;
    }
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;

    // False when empty or when the owner is gone.
    explicit operator bool() const { return owner.Get() != nullptr; }

    // Makes the call if there is one. Returns false if it threw; the exception is logged.
    bool operator()(Args... args) const {
        if (!owner) return true;
        const std::shared_ptr<Function> running = function;  // The callee may reassign this callback.
        return Guarded([&] { (*running)(args...); });
    }

    // Equal for the same owner and the same operation (or the same lambda expression).
    bool operator==(const Callback& other) const { return Owner() == other.Owner() && identity == other.identity; }

    const Trackable* Owner() const { return owner; }

private:
    using Function = std::function<void(Args...)>;

    Handle<const Trackable> owner;
    std::shared_ptr<Function> function;
    std::array<std::uintptr_t, 2> identity{};
};
