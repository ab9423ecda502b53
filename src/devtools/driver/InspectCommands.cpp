// The driver's commands for looking at the game: pictures, the object tree and what frames cost.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>

#include "devtools/driver/Driver.h"
#include "devtools/driver/ObjectPath.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace {

void Shoot(Driver&, const Arguments& arguments) {
    std::ofstream file(arguments.Text(0), std::ios::binary);
    if (!(file << Graphics::CapturePng() << std::flush)) throw std::runtime_error("cannot write the file");
}

void PrintTree(std::ostream& output, const SceneObject& object, int depth) {
    output << std::string(2 * depth, ' ') << object.name;
    if (!object.IsActive()) {
        output << " (inactive)\n";
        return;
    }
    const Vec3 position = object.Position();
    output << fmt::format("  at {:.1f} {:.1f} {:.1f} ", position.x, position.y, position.z);
    for (int i = 0; i < object.ComponentCount(); ++i) output << ' ' << object.ComponentAt(i).Type().name;
    output << '\n';
    for (int i = 0; i < object.ChildCount(); ++i) PrintTree(output, object.Child(i), depth + 1);
}

void PrintTrees(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() > 0) return PrintTree(driver.Output(), RequireObjectAt(arguments.Text(0)), 0);
    for (const SceneObject* object : World::Root().Children()) PrintTree(driver.Output(), *object, 0);
}

void Measure(Driver& driver, const Arguments& arguments) {
    using Clock = std::chrono::steady_clock;
    const bool draw = arguments.Count() > 1;
    if (draw && arguments.Text(1) != "drawn") throw std::runtime_error("the last word can only be \"drawn\"");
    std::vector<double> milliseconds(std::max(1, RoundToInt(arguments.Number(0) * Engine::kFramesPerSecond)));
    FrameStatistics worst;
    for (double& frameTime : milliseconds) {
        const Clock::time_point start = Clock::now();
        driver.Step(draw);
        frameTime = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const FrameStatistics& frame = Graphics::LastFrame();
        worst = {std::max(worst.drawCalls, frame.drawCalls), std::max(worst.triangles, frame.triangles),
                 worst.drawingsRasterised + frame.drawingsRasterised, std::max(worst.textureBytes, frame.textureBytes)};
    }
    std::ranges::sort(milliseconds);
    const std::size_t count = milliseconds.size();
    driver.Output() << fmt::format("{} frames: median {:.3f} ms, 99 in 100 within {:.3f} ms, worst {:.3f} ms\n", count,
                                   milliseconds[count / 2], milliseconds[count * 99 / 100], milliseconds.back());
    if (!draw) return;
    driver.Output() << fmt::format(
        "at most {} draw calls, {} triangles and {} MB of textures; {} pictures rasterised\n", worst.drawCalls,
        worst.triangles, worst.textureBytes >> 20, worst.drawingsRasterised);
}

const Driver::Command kCommands[] = {
    {"shot", "FILE.png", Shoot},
    {"tree", "[/PATH]", PrintTrees},
    {"measure", "SECONDS [drawn]", Measure},
};

}  // namespace
