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
#include "engine/core/Log.h"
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

// While the first scene opens, an exception that a wake logs, such as a mistake met in a template, ends the start with
// its one message, as a mistake met while reading would, rather than let the game run without a part of itself. The
// other messages are held back until then, and keep their order.
class StartGuard {
public:
    StartGuard()
        : before(Log::SetSink([this](Log::Level level, std::string_view message) {
              if (level != Log::Level::Exception)
                  held.emplace_back(level, message);
              else if (!failure)
                  failure = message;
          })) {}
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;
    ~StartGuard() {
        Log::SetSink(std::move(before));
        for (const auto& [level, message] : held) Log::Write(level, message);
    }

    // Throws the first exception that was logged, if any.
    void Check() const {
        if (failure) throw std::runtime_error(*failure);
    }

private:
    Log::Sink before;
    std::vector<std::pair<Log::Level, std::string>> held;
    std::optional<std::string> failure;
};

std::shared_ptr<DataManager> LoadProfile(const LaunchOptions& options) {
    try {
        return DataManager::Load(options.profile);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("--profile: {}: {}", options.profileFile, error.what()));
    }
}

void OpenFirstScene(const LaunchOptions& options) {
    // Read now, so that a mistake in them stops the start and is never taken for an unreadable save.
    BuildSettings::Get();
    GameInfo();
    const std::string scene = options.scene.empty() ? Constant::kSceneLogin : options.scene;
    Resources::Document("Scenes", scene);

    DataManager::SetInstance(options.profile.empty() ? nullptr : LoadProfile(options));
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
        Audio::Open(FindAudioFolder());
    } else if (options.size.x > 0) {
        Screen::SetSize(options.size.x, options.size.y);
    }

    InstallLocalPlatform(
        {.offline = options.offline, .opensAddresses = options.windowed, .scoreRules = ScoreRulesOfGame()});
    const StartGuard guard;
    try {
        OpenFirstScene(options);
    } catch (const std::exception&) {
        // The first mistake is the one to mend; what follows from it would only mislead.
        guard.Check();
        throw;
    }
    guard.Check();
}
