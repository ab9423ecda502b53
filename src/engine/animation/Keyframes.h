// A value of up to four channels that changes over time: a track of an animation, or a particle's look over its life.
// In data it is one value, a list of evenly spread values, or a list of `time: value` or `time easing: value`.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

class DataNode;
template <class T>
struct Reader;

// How a value travels to a key from the one before.
struct KeyEasing {
    // `Smooth`, `Step` or the name of an Ease.
    static std::optional<KeyEasing> Find(std::string_view name);

    enum class Kind { Smooth, Step, Eased } kind = Kind::Smooth;
    Ease ease{};
};

class Keyframes {
public:
    struct Timing {
        float length = 1;
        bool loop = false;
        KeyEasing easing;
    };

    Keyframes() = default;
    // Throws DataError.
    Keyframes(const DataNode& node, const Timing& timing, const std::function<Vec4(const DataNode&)>& readValue);

    // Holds the first and last values outside the keys. With no keys, every channel is 1.
    Vec4 At(float time) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope;
        KeyEasing easing;
    };

    void FitSlopes(bool loop);

    std::vector<Key> keys;
};

// Fields that run over a fraction from 0 to 1.
struct FloatCurve {
    float At(float fraction) const { return keys.At(fraction).x; }

    Keyframes keys;
};

struct ColorCurve {
    Color At(float fraction) const {
        const Vec4 value = keys.At(fraction);
        return {value.r, value.g, value.b, value.a};
    }

    Keyframes keys;
};

template <>
struct Reader<FloatCurve> {
    static void Read(const DataNode& node, FloatCurve& curve);
};

template <>
struct Reader<ColorCurve> {
    static void Read(const DataNode& node, ColorCurve& curve);
};
