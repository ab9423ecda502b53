#include "app/GameHost.h"

#include <csignal>

#include "app/EveryFile.h"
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

// The first exception that is logged ends the start, or the game in its window, with its message as the one line,
// rather than let the game run on without a part of itself. While the first scene opens, the other messages are held
// back until then, and keep their order; later they pass as usual.
class FailureGuard {
public:
    enum class Others { Held, Passed };

    explicit FailureGuard(Others others, void (*onFailure)() = nullptr)
        : others(others),
          onFailure(onFailure),
          before(Log::SetSink([this](Log::Level level, std::string_view message) { Take(level, message); })) {}
    FailureGuard(const FailureGuard&) = delete;
    FailureGuard& operator=(const FailureGuard&) = delete;
    ~FailureGuard() {
        Log::SetSink(std::move(before));
        for (const auto& [level, message] : held) Log::Write(level, message);
    }

    // Throws the first exception that was logged, if any.
    void Check() const {
        if (failure) throw std::runtime_error(*failure);
    }

private:
    void Take(Log::Level level, std::string_view message) {
        if (level == Log::Level::Exception) {
            if (failure) return;
            failure = message;
            if (onFailure) onFailure();
        } else if (others == Others::Held) {
            held.emplace_back(level, message);
        } else {
            before ? before(level, message) : Log::WriteToConsole(level, message);
        }
    }

    Others others;
    void (*onFailure)();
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
    CheckEveryFile();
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

void GameHost::Play() {
    const FailureGuard guard(FailureGuard::Others::Passed, [] { Engine::RequestQuit(); });
    windowLoop.value().Run();
    guard.Check();
}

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
    const FailureGuard guard(FailureGuard::Others::Held);
    try {
        OpenFirstScene(options);
    } catch (const std::exception&) {
        // The first mistake is the one to mend; what follows from it would only mislead.
        guard.Check();
        throw;
    }
    guard.Check();
}
