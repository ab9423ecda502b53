// The driver's commands for time, scenes and the life of the process.
#include <fmt/core.h>

#include "core/scenes/SceneLoader.h"
#include "devtools/driver/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Calendar.h"
#include "engine/scene/Scenes.h"

namespace {

bool HasArrivedIn(const std::string& scene) {
    return Scenes::ActiveName() == scene && !Scenes::IsLoading() && !SceneLoader::isLoading;
}

void WaitForScene(Driver& driver, const Arguments& arguments) {
    if (!driver.WaitUntil([&] { return HasArrivedIn(arguments.Text(0)); }, arguments.Number(1, Driver::kUsualPatience)))
        throw std::runtime_error(fmt::format("timed out in the scene {}", Scenes::ActiveName()));
}

const Driver::Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& driver, const Arguments& arguments) { driver.Wait(arguments.Number(0)); }},
    {"wait-scene", "NAME [SECONDS]", WaitForScene},
    {"clock", "SECONDS", [](Driver&, const Arguments& arguments) { Calendar::Advance(arguments.Number(0)); }},
    {"background", "", [](Driver&, const Arguments&) { Engine::SetBackground(true); }},
    {"foreground", "", [](Driver&, const Arguments&) { Engine::SetBackground(false); }},
    {"quit", "", [](Driver&, const Arguments&) { Engine::RequestQuit(); }},
};

}  // namespace
