// Drawing 1,000 sprites of actor size at 540x960, until the last pixel is done. The target is 10 ms a frame on the
// software rasteriser.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/scene/SceneObject.h"

namespace {

void DrawActorSprites(benchmark::State& state) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition({0, 38, -37});
    camera.SetEuler({46, 0, 0});
    camera.Add<Camera>();

    const std::vector<std::string> monsters = ArtLibrary::List("Monsters");
    for (int i = 0; i < state.range(0); ++i) {
        auto& sprite = SceneObject::Create("Monster").Add<SpriteRenderer>();
        // The pictures are dealt out in turn, starting over after the last, so with 10 of them
        // sprites 0, 10 and 20 look alike.
        sprite.sprite = Sprite::Load(monsters[i % monsters.size()]);
        sprite.faceCamera = true;
        sprite.SetPosition({Random::Range(-7.0f, 7.0f), 0, Random::Range(-19.0f, 30.0f)});
    }

    // Drawn once outside the timed loop, so that what only a first frame has to do does not count.
    Graphics::DrawFrame();
    for (auto _ : state) Graphics::DrawFrame();
    // These are of one frame, the last, and not sums.
    state.counters["drawCalls"] = Graphics::LastFrame().drawCalls;
    state.counters["triangles"] = Graphics::LastFrame().triangles;
    Engine::ShutDown();
}

// The CPU time covers the threads of the whole process, while real time decides how many frames
// are run.
BENCHMARK(DrawActorSprites)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
