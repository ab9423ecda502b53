// The buttons of the developer scene Dev/League, which open the league's screens with sample values.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "meta/league/lists/LeagueInformationController.h"
#include "meta/league/popups/RankChangedController.h"

class Text;

// The league home makes these three screens from templates of its own.
class LeagueResultManager : public BaseManager<LeagueResultManager, LeagueResultController> {};
class RankChangedManager : public BaseManager<RankChangedManager, RankChangedController> {};
class LeagueInformationManager : public BaseManager<LeagueInformationManager, LeagueInformationController> {};

class LeagueResultTest : public Component {
    COMPONENT(LeagueResultTest, Component)
public:
    void OnClick(GlobalPrize prize);
};

class RankChangedTest : public Component {
    COMPONENT(RankChangedTest, Component)
public:
    void OnClick();
};

class LeagueInformationTest : public Component {
    COMPONENT(LeagueInformationTest, Component)
public:
    void OnClick();
};

// With a random league, whose daily rewards stand in for the prizes.
class LeaguePrizeTest : public Component {
    COMPONENT(LeaguePrizeTest, Component)
public:
    void OnClick();
};

class GuestManagerTest : public Component {
    COMPONENT(GuestManagerTest, Component)
public:
    void Store(const std::string& token);
    void OnStart() override { Refresh(); }

private:
    void Refresh();

    Handle<Text> textToken;
};
