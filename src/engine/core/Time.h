// The frame's clocks, in seconds. Game time follows the time scale; unscaled time ignores it; real time also counts
// hitches and the time spent in the background.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // Game time of this frame, or the fixed step while one runs.
    static float Delta() { return inFixedStep ? kFixedStep : state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    static double Now() { return state.now; }
    static double Unscaled() { return state.unscaled; }
    static double Real() { return state.real; }
    static std::int64_t Frame() { return state.frame; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    // Accounts for real time in which no frame ran.
    static void SkipReal(double seconds) { state.real += seconds; }

private:
    friend class World;

    struct State {
        float delta, unscaledDelta;
        double now, unscaled, real;
        std::int64_t frame;
    };

    static inline State state{};
    static inline float scale = 1;
    static inline bool inFixedStep = false;
};
