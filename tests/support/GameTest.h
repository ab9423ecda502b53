// Fixture for tests of the whole game: it starts the game as the driver does, on a data folder of its own and a fixed
// clock, and plays it with lines of driver script. Between lines a test may look at and change the game directly.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "devtools/driver/Driver.h"
#include "support/WorldTest.h"

class GameTest : public WorldTest {
protected:
    GameTest();

    // In the game's first scene unless one is named. A game that is running is quit first.
    void Start(const std::string& scene = "");
    // In a scene written in the test.
    void StartIn(const std::string& sceneYaml);
    void Quit();

    // Runs the lines and returns what they printed. A failing line throws, which fails the test.
    std::string Play(const std::string& script);

    LaunchOptions options;

private:
    std::optional<GameHost> game;
    std::ostringstream output;
    std::optional<Driver> driver;
};
