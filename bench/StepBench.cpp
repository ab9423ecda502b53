// A frame of pooled objects, each with a tween, a trigger and a routine. The target is 1 ms for 1,000 of them, and for
// 10,000 at most 11 times what 1,000 take in the same run.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"

namespace {

// World units squared to an object, so that each meets as many others however many there are.
constexpr float kRoomEach = 8;
constexpr float kFlight = 10;

// Flies a stretch, counts its frames and contacts, and is replaced by another from the pool.
class Flyer : public Component {
    COMPONENT(Flyer, Component)

public:
    static void Launch(float side) {
        static const Template source("BenchFlyer");
        const Vec3 start(Random::Range(0.0f, side), 0, Random::Range(0.0f, side));
        SceneObject& object = Pools::Get("Flyers").Spawn(source, start);
        Flyer& flyer = object.Require<Flyer>();
        flyer.StartRoutine(flyer.Fly(side));
    }

    void OnContact(Shape&) override { ++contacts; }

    static inline long contacts = 0;

private:
    Routine Fly(float side) {
        const Vec3 way(Random::Range(-kFlight, kFlight), 0, Random::Range(-kFlight, kFlight));
        const Tween flight = Tween::Move(Object(), Position() + way, Random::Range(1.0f, 3.0f));
        while (flight.IsRunning()) co_await NextFrame();
        Launch(side);
        Despawn(Object());
    }
};

REGISTER_COMPONENT(Flyer);

void StepPooledObjects(benchmark::State& state) {
    constexpr double kFrame = 1.0 / Engine::kFramesPerSecond;
    Resources::Define("Templates", "BenchFlyer", "{Flyer: {}, SphereShape: {radius: 0.5}}");
    for (int i = 0; i < state.range(0); ++i) Flyer::Launch(std::sqrt(kRoomEach * float(state.range(0))));
    for (int frame = 0; frame < 3 * Engine::kFramesPerSecond; ++frame) Engine::RunFrame(kFrame, false);

    Flyer::contacts = 0;
    for (auto _ : state) Engine::RunFrame(kFrame, false);
    state.counters["contacts"] = benchmark::Counter(double(Flyer::contacts), benchmark::Counter::kAvgIterations);
    Engine::ShutDown();
}

BENCHMARK(StepPooledObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
