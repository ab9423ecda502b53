// Fixture for tests of starting, saving and quitting, in a scene that has nothing but the application.
#pragma once

#include "core/application/ApplicationManager.h"
#include "engine/core/Files.h"
#include "support/GameTest.h"

class SavingTest : public GameTest {
protected:
    void StartBlank() { StartIn("children: {}"); }
    std::filesystem::path SaveFile() const { return dataFolder / "PlayerInfo.dat"; }
    std::string SaveText() const { return Files::Read(SaveFile()).value(); }
    static ApplicationManager& App() { return *ApplicationManager::instance(); }
};
