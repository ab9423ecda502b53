// A value that a routine and a dialog share: copies of a wrapper all refer to the same value, so it is passed and
// kept by value and outlives whichever side ends first.
#pragma once

#include <memory>
#include <utility>

template <class T>
class ValueWrapper {
public:
    ValueWrapper() : ValueWrapper(T{}) {}
    explicit ValueWrapper(T value) : shared(std::make_shared<T>(std::move(value))) {}
    // Declared so that a move copies, and no wrapper is ever left without a value.
    ValueWrapper(const ValueWrapper&) = default;
    ValueWrapper& operator=(const ValueWrapper&) = default;

    T& Value() const { return *shared; }
    const T& Get() const { return *shared; }
    void Set(T value) const { *shared = std::move(value); }

private:
    std::shared_ptr<T> shared;
};

class BoolWrapper : public ValueWrapper<bool> {
public:
    using ValueWrapper::ValueWrapper;

    static BoolWrapper True() { return BoolWrapper(true); }
    static BoolWrapper False() { return BoolWrapper(false); }
};
