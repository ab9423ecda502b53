/*
 * Fills the mailbox with the player's requests from Facebook. LoadDataOnList clears the old rows
 * and the shared request list, keeps the caller's callback and asks for the requests;
 * CallbackReadingAllRequest makes a row of each usable entry, has the others deleted, and then
 * answers the caller. The text for an empty mailbox follows the shared list, not the rows.
 */
#include "services/mailbox/ListAppRequestControler.h"

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/scene/Registration.h"
#include "services/mailbox/RequestRows.h"
#include "services/social/FacebookAPI.h"
#include "services/social/SocialJson.h"

REGISTER_COMPONENT(ListAppRequestControler, FIELDS(requestAskforPrefab, requestSendPrefab, list, txtEmpty, scrollBar));

namespace {

constexpr float kNearlyAllInSight = 0.9f;

std::shared_ptr<RequestInfo> ListRequest(const nlohmann::json& entry) {
    const auto text = [&entry](const char* path) { return SocialJson::TextAt(entry, path); };
    return AppRequestObjectManager::AddRequestInfo(text("/id"), text("/from/id"), text("/from/name"),
                                                   text("/object/id"), text("/message"), text("/action_type"),
                                                   text("/created_time"));
}

void Discard(const std::string& requestId) {
    if (requestId.empty()) return;
    const auto logFailure = [](const SocialResult& result) { FacebookAPI::CheckAnswer(result.error); };
    // A free function has no component of its own to own the callback, hence ProcessOwner.
    FacebookAPI::DeleteAppRequest(requestId, {ProcessOwner(), logFailure});
}

}  // namespace

void ListAppRequestControler::LoadDataOnList(Callback<bool> callback) {
    for (const Handle<RequestRow>& row : list->GetAllInChildren<RequestRow>()) {
        // Whatever the row's sender is still loading is called off before the row goes.
        row->GetRequestInfo()->senderInfo.CancleLoad();
        row->Object().DestroyNow();
    }
    cancelLoadData = false;
    // Must come before RefreshEmptyText, which reads this list.
    AppRequestObjectManager::ResetListRequestInfo();
    RefreshEmptyText();
    scrollBar->SetActive(false);

    if (!FacebookAPI::IsLoggedIn()) {
        // Answers at once, before the callback is stored, so no request is sent.
        callback(false);
        return;
    }
    callbackLoadOnList = std::move(callback);
    FacebookAPI::ReadingAllRequest({this, &Self::CallbackReadingAllRequest});
}

void ListAppRequestControler::CallbackReadingAllRequest(const SocialResult& result) {
    // A cancelled load ends silently: the caller's callback is not called, and stays stored until
    // the next load replaces it.
    if (cancelLoadData) return;
    if (FacebookAPI::CheckAnswer(result.error)) {
        Log::Info("{}", result.text);
        for (const nlohmann::json& entry : SocialJson::DataList(result.text))
            entry.contains("object") ? AddRow(ListRequest(entry)) : Discard(SocialJson::TextAt(entry, "/id"));
        RefreshEmptyText();
    }
    // The member is emptied before the call, so the callback may start another load and store a
    // new one. It gets true after an error too; false means there was no error but the player is
    // no longer logged in.
    std::exchange(callbackLoadOnList, {})(result.error || FacebookAPI::IsLoggedIn());
    if (list->ChildCount() > 0) SetUpdateScrollBar();
}

void ListAppRequestControler::AddRow(const std::shared_ptr<RequestInfo>& request) {
    const bool asks = request->action_type == "askfor";
    // Any other action type is logged and gets no row.
    if (!asks && request->action_type != "send")
        return Log::Info("ERROR : ListAppRequestControler.CallbackReadingAllRequest");
    RequestRow& row = (asks ? requestAskforPrefab : requestSendPrefab).Make<RequestRow>(list);
    row.Install(request);
    row.onRemoved.Add({this, &Self::RefreshEmptyText});
}

void ListAppRequestControler::RefreshEmptyText() {
    txtEmpty->SetActive(AppRequestObjectManager::listRequestInfo.empty());
}

void ListAppRequestControler::SetUpdateScrollBar() {
    // Shown first and hidden again if not needed: the routine's loop ends as soon as the bar is
    // inactive.
    scrollBar->SetActive(true);
    StartRoutine(HideNeedlessScrollBar());
}

Routine ListAppRequestControler::HideNeedlessScrollBar() {
    co_await NextFrame();  // The bar learns its size from the layout.
    // Goes on checking while the bar is up, as removed rows can make the rest fit. A size of 0.75
    // keeps the bar and 0.95 hides it, after which only another load brings it back.
    while (scrollBar->IsActive()) {
        co_await FixedStep();
        if (scrollBar->Size() >= kNearlyAllInSight) scrollBar->SetActive(false);
    }
}
