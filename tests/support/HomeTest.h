// Fixture for tests in the home scene, as a player who is past the tutorials and has had today's reward.
#pragma once

#include "support/GameTest.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"

class HomeTest : public GameTest {
protected:
    HomeTest() {
        options.profile = R"({"lastReceivedDailyRewardDate": "03/04/2026 09:00:00"})";
        Start("Home");
        Play("wait 2");
    }

    static HomeScreenController& Home() { return *HomeScreenController::Instance(); }
    static PanelNavigationController& Stack() { return *Home().contentNavigationController; }

    void Open(const std::string& panel) {
        Stack().Push(Template(panel));
        Play("wait 1");
    }
};
