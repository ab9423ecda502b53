#include "support/GameTest.h"

#include "core/GamePlaySetting.h"
#include "engine/data/Resources.h"

// What an earlier test in the same process may have left is set as a fresh process has it: the screen's size, and the
// battle's mode, which the play buttons set but which tests that open the battle scene directly do not.
GameTest::GameTest()
    : options{.dataFolder = dataFolder, .size = {540, 960}, .now = Calendar::Parse("2026-03-04T12:00:00")} {
    GamePlaySetting::gamePlayMode = GamePlaySetting::GamePlayMode::StoryMode;
}

void GameTest::Start(const std::string& scene) {
    Quit();
    options.scene = scene;
    game.emplace(options);
    driver.emplace(output, options.seed);
}

void GameTest::StartIn(const std::string& sceneYaml) {
    Resources::Define("Scenes", "Test", sceneYaml);
    Start("Test");
}

void GameTest::Quit() {
    driver.reset();
    game.reset();
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    output.str("");
    driver.value().Run(lines, "script");
    return output.str();
}
