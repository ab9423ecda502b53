#include "support/GameTest.h"

#include "engine/data/Resources.h"

GameTest::GameTest() : options{.dataFolder = dataFolder, .now = Calendar::Parse("2026-03-04T12:00:00")} {}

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
