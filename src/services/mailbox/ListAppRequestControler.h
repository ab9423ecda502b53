// The mailbox's scrolling list: it reads the player's requests from the social network and makes a row for each.
#pragma once

#include "engine/scene/Template.h"
#include "services/mailbox/RequestInfo.h"

class ScrollBar;
struct SocialResult;

class ListAppRequestControler : public Component {
    COMPONENT(ListAppRequestControler, Component)

public:
    // Calls back with true once the list is filled, or left empty by an error; with false for a player who is logged
    // out.
    void LoadDataOnList(Callback<bool> callback);
    // Drops the answer that is on its way.
    void CancelLoadData() { cancelLoadData = true; }
    // Shows the bar unless nearly all of the list is in sight.
    void SetUpdateScrollBar();

private:
    void CallbackReadingAllRequest(const SocialResult& result);
    void AddRow(const std::shared_ptr<RequestInfo>& request);
    void RefreshEmptyText();
    Routine HideNeedlessScrollBar();

    Template requestAskforPrefab, requestSendPrefab;
    Handle<SceneObject> list;
    Handle<SceneObject> txtEmpty;
    Handle<ScrollBar> scrollBar;

    Callback<bool> callbackLoadOnList;
    bool cancelLoadData = false;
};
