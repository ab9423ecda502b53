// Fixture for tests that need a player: a blank profile past both tutorials, the real configuration, and a calendar
// that stands at noon on Wednesday, 4 March 2026.
#pragma once

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "support/WorldTest.h"

class ProfileTest : public WorldTest {
protected:
    ProfileTest() {
        SetNow("2026-03-04T12:00:00");
        DataManager::SetInstance(std::make_shared<DataManager>());
    }

    ~ProfileTest() override {
        DataManager::SetInstance(nullptr);
        GameInfo() = configuration;
    }

    static DateTime At(std::string_view time) { return Calendar::Parse(time).value(); }
    static void SetNow(std::string_view time) { Calendar::Set(At(time)); }

    // Replaces the profile with what its own text reads back as.
    static void Reload() { DataManager::SetInstance(DataManager::Load(DataManager::GenerateDataJsonString())); }

private:
    // Tests may change the configuration; it is put back afterwards.
    Zorv_GameInfomation configuration = GameInfo();
};
