#include "app/GameHost.h"

#include <csignal>

#include "app/ScoreRulesOfGame.h"
#include "core/Constant.h"
#include "core/application/AutoLoadLogin.h"
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalPlatform.h"

namespace {

constexpr const char* kTitle = "Tessarine";
constexpr const char* kSingletons = "Core/Singletons";

void OpenFirstScene(const LaunchOptions& options) {
    // Read now, so that a mistake in them stops the start and is never taken for an unreadable save.
    BuildSettings::Get();
    GameInfo();
    const std::string scene = options.scene.empty() ? Constant::kSceneLogin : options.scene;
    Resources::Document("Scenes", scene);

    DataManager::SetInstance(options.profile.empty() ? nullptr : DataManager::Load(options.profile));
    AutoLoadLogin::loadedLogin = !options.scene.empty();
    Template(kSingletons).Make();
    Scenes::LoadNow(scene);
}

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
    // A write beyond a file size limit must fail as on a full disk, and not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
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

    InstallLocalPlatform(
        {.offline = options.offline, .opensAddresses = options.windowed, .scoreRules = ScoreRulesOfGame()});
    OpenFirstScene(options);
}
