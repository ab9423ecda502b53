// The modal panel that ends an unlock ceremony: what the new feature is, and the gift that came with it.
#pragma once

#include "data/config/Zorv_IGameFunctionInfo.h"
#include "ui/navigation/ClosablePanel.h"

class Image;
class Text;

class GameFunctionUnlockDetailPanelController : public ClosablePanel {
    COMPONENT(GameFunctionUnlockDetailPanelController, ClosablePanel)

public:
    void SetGameFunctionType(Zorv_IGameFunctionInfo::Type type);

    Callback<> onClosed;

private:
    void OnClosing() override { onClosed(); }

    Handle<Image> icon;
    Handle<Text> txtName, txtDescription, txtReward;
};
