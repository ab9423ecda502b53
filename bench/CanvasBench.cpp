// A frame of a full menu at 540x960: the gallery's page of controls, laid out alone and then also drawn.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace {

void OpenGallery() {
    Scenes::LoadNow("Gallery");
    World::Step(1.0 / 60);
}

void LayOutMenu(benchmark::State& state) {
    OpenGallery();
    for (auto _ : state) Canvas::UpdateAll();
    Engine::ShutDown();
}

void DrawMenu(benchmark::State& state) {
    OpenGallery();
    Graphics::DrawFrame();
    for (auto _ : state) Graphics::DrawFrame();
    state.counters["drawCalls"] = Graphics::LastFrame().drawCalls;
    state.counters["triangles"] = Graphics::LastFrame().triangles;
    Engine::ShutDown();
}

BENCHMARK(LayOutMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawMenu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
