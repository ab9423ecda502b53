#include "devtools/showcases/LeagueTests.h"

#include "data/config/Zorv_GameInfomation.h"
#include "devtools/showcases/LeaguePrizeController.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "meta/login/GuestManager.h"
#include "ui/navigation/PanelNavigationController.h"

REGISTER_COMPONENT(LeagueResultTest, ACTIONS(OnClick));
REGISTER_COMPONENT(RankChangedTest, ACTIONS(OnClick));
REGISTER_COMPONENT(LeagueInformationTest, ACTIONS(OnClick));
REGISTER_COMPONENT(LeaguePrizeTest, ACTIONS(OnClick));
REGISTER_COMPONENT(GuestManagerTest, FIELDS(textToken), ACTIONS(Store));

namespace {

WSLeaderboardItem SamplePilot(int rank, bool me = false) {
    WSLeaderboardItem pilot;
    pilot.fullName = fmt::format("Pilot {}", rank);
    pilot.avatarUrl = fmt::format("art://Avatars/Pilot{:02}", rank);
    pilot.rank = rank;
    pilot.score = 120'000 / rank;
    pilot.me = me;
    return pilot;
}

void PushFrom(const Component& button, PanelController& panel) {
    button.Object().GetInParents<PanelNavigationController>()->pushPanelController(panel);
}

}  // namespace

void LeagueResultTest::OnClick(GlobalPrize prize) {
    LeagueResultManager::Controller().DoShow({SamplePilot(1), SamplePilot(2)}, SamplePilot(5, true), {}, prize);
}

void RankChangedTest::OnClick() { RankChangedManager::Controller().DoShow(SamplePilot(10), SamplePilot(9, true)); }

void LeagueInformationTest::OnClick() { PushFrom(*this, LeagueInformationManager::Controller()); }

void LeaguePrizeTest::OnClick() {
    const std::vector<League>& leagues = GameInfo().leagueInfo.list;
    const League& league = leagues.at(Random::Range(0, static_cast<int>(leagues.size())));
    LeaguePrizeManager::DoShow(league);

    LeaguePrizeController& panel = LeaguePrizeManager::Controller();
    const auto rows = panel.panelItems->GetAllInChildren<LeaguePrizeItemController>();
    for (int band = 0; band < std::ssize(rows); ++band) {
        rows[band]->SetData(League::Prize(league.dailyRewards.at(band % league.dailyRewards.size())), band);
    }
    PushFrom(*this, panel);
}

void GuestManagerTest::Store(const std::string& token) {
    GuestManager::SetAccessToken(token);
    Refresh();
}

void GuestManagerTest::Refresh() { textToken->text = "Guest token: " + GuestManager::AccessToken(); }
