#include "app/GameHost.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr const char* kTitle = "Tessarine";
constexpr const char* kFirstScene = "Loading";

}  // namespace

GameHost::GameHost(const LaunchOptions& options) {
    try {
        Start(options);
    } catch (...) {
        Engine::ShutDown();
        throw;
    }
}

GameHost::~GameHost() { Engine::ShutDown(); }

void GameHost::Play() { windowLoop.value().Run(); }

void GameHost::Start(const LaunchOptions& options) {
    Resources::SetRoot(FindResourceFolder());
    Files::SetDataFolder(options.dataFolder.empty() ? UsualDataFolder() : options.dataFolder);
    dataFolderLock.emplace(Files::DataFolder());
    Preferences::Reload();
    Random::Seed(options.seed);
    if (options.now) Calendar::Set(*options.now);

    if (options.windowed) {
        windowLoop.emplace(Graphics::OpenWindow(kTitle, options.size));
        Audio::Open();
    } else if (options.size.x > 0) {
        Screen::SetSize(options.size.x, options.size.y);
    }

    Scenes::LoadNow(options.scene.empty() ? kFirstScene : options.scene);
}
