#include "services/mailbox/ListAppRequestControler.h"

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/scene/Registration.h"
#include "services/mailbox/RequestRows.h"
#include "services/social/FacebookAPI.h"
#include "services/social/SocialJson.h"

REGISTER_COMPONENT(ListAppRequestControler, FIELDS(requestAskforPrefab, requestSendPrefab, list, txtEmpty, scrollBar));

namespace {

constexpr float kNearlyAllInSight = 0.9f;

std::shared_ptr<RequestInfo> ReadRequest(const nlohmann::json& entry) {
    auto request = std::make_shared<RequestInfo>();
    request->id = SocialJson::TextAt(entry, "/id");
    request->senderInfo.Init(SocialJson::TextAt(entry, "/from/id"), SocialJson::TextAt(entry, "/from/name"));
    request->objectInfo.id = SocialJson::TextAt(entry, "/object/id");
    request->action_type = SocialJson::TextAt(entry, "/action_type");
    request->message = SocialJson::TextAt(entry, "/message");
    request->created_time = SocialJson::TextAt(entry, "/created_time");
    return request;
}

void Discard(const RequestInfo& request) {
    if (request.id.empty()) return;
    const auto logFailure = [](const SocialResult& result) { FacebookAPI::CheckAnswer(result.error); };
    FacebookAPI::DeleteAppRequest(request.id, {ProcessOwner(), logFailure});
}

}  // namespace

void ListAppRequestControler::LoadDataOnList(Callback<bool> callback) {
    for (const Handle<RequestRow>& row : list->GetAllInChildren<RequestRow>()) {
        row->GetRequestInfo()->senderInfo.CancleLoad();
        row->Object().DestroyNow();
    }
    cancelLoadData = false;
    AppRequestObjectManager::ResetListRequestInfo();
    RefreshEmptyText();
    scrollBar->SetActive(false);

    if (!FacebookAPI::IsLoggedIn()) {
        callback(false);
        return;
    }
    callbackLoadOnList = std::move(callback);
    FacebookAPI::ReadingAllRequest({this, &Self::CallbackReadingAllRequest});
}

void ListAppRequestControler::CallbackReadingAllRequest(const SocialResult& result) {
    if (cancelLoadData) return;
    if (FacebookAPI::CheckAnswer(result.error)) {
        Log::Info("{}", result.text);
        for (const nlohmann::json& entry : SocialJson::DataList(result.text))
            entry.contains("object") ? AddRow(ReadRequest(entry)) : Discard(*ReadRequest(entry));
        RefreshEmptyText();
    }
    std::exchange(callbackLoadOnList, {})(result.error || FacebookAPI::IsLoggedIn());
    if (list->ChildCount() > 0) SetUpdateScrollBar();
}

void ListAppRequestControler::AddRow(const std::shared_ptr<RequestInfo>& request) {
    AppRequestObjectManager::AddRequestInfo(request);
    const bool asks = request->action_type == "askfor";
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
    scrollBar->SetActive(true);
    StartRoutine(HideNeedlessScrollBar());
}

Routine ListAppRequestControler::HideNeedlessScrollBar() {
    co_await NextFrame();  // The bar learns its size from the layout.
    while (scrollBar->IsActive()) {
        co_await FixedStep();
        if (scrollBar->Size() >= kNearlyAllInSight) scrollBar->SetActive(false);
    }
}
