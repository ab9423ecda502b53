// The ladder of leagues, the top one first: a panel of the home stack that glides up to the player's own.
#pragma once

#include <vector>

#include "ui/navigation/PanelController.h"

class Image;
class ScrollView;
class Text;
struct League;

class LeagueInformationItemController : public Component {
    COMPONENT(LeagueInformationItemController, Component)
public:
    void SetData(const League& league);

private:
    Handle<Text> textLeague, textBossPoint;
    Handle<Image> imgLeague, imgBoss;
    Handle<SceneObject> panelBossPoint, iconStar, completed, notUnlocked, highlight;
};

class LeagueInformationController : public PanelController {
    COMPONENT(LeagueInformationController, PanelController)
public:
    void Refresh();
    // Centres at once the row that lies that many below the player's league.
    void ScrollToPlayer(int indexOffset);
    void OnClickExit() { GoBack(); }

    void PanelWillAppear() override;
    void PanelDidAppear() override;

private:
    float CalculateScrollPosition(int indexOffset) const;

    Handle<ScrollView> scrollRect;
    Handle<SceneObject> scrollContent;
    Template itemPrefab;

    std::vector<Handle<LeagueInformationItemController>> items;
};
