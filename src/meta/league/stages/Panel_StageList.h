// The league home's strip of planets, one for each league, joined by a line over drifting stars and centred on the
// player's own.
#pragma once

#include "engine/scene/Template.h"

class CanvasGroup;
class Image;
class LineConnector;
class Panel_Stage;
class ScrollView;
class ToggleGroup;

class Panel_StageList : public Component {
    COMPONENT(Panel_StageList, Component)
public:
    // On every appearance of the league home. The first makes the planets.
    void Show();
    void CenterItem(SceneObject& item);

private:
    void MakePlanets();
    Routine FadeInStageInfo(float delay);
    Routine ScrollBackground();

    Template prefabPanelStage;
    Handle<ScrollView> scrollRect;
    Handle<ToggleGroup> toggleGroup;
    Handle<Image> imageBackground;
    Handle<CanvasGroup> canvasGroupStageInfo;
    Handle<LineConnector> lineConnector;

    Handle<Panel_Stage> currentStagePanel;
    bool isInitialized = false;
};
