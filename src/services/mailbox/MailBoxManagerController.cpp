/*
 * Takes the popup through the states none, show and hide. Show starts loading the list while the
 * popup is still inactive, and OnListLoaded then brings it into view or returns it to none. Hide
 * triggers the closing animation, and Reset, which SeftDestruction calls, completes the cycle.
 * GetCountMail stands apart and touches none of this state.
 */
#include "services/mailbox/MailBoxManagerController.h"

#include "core/catalogues/DataPanelList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"
#include "services/mailbox/ListAppRequestControler.h"
#include "services/social/FacebookAPI.h"
#include "services/social/SocialJson.h"

REGISTER_COMPONENT(MailBoxManagerController, FIELDS(listAppRequestController, animator),
                   ACTIONS(Hide, SeftDestruction));

MailBoxManagerController& MailBoxManagerController::Instance() {
    if (!Singleton::Instance()) DataPanelList::MakeHidden<Self>(SceneObject::FindInScene("Canvas")).RegisterInstance();
    return *Singleton::Instance();
}

void MailBoxManagerController::GetCountMail(Callback<int> countMail) {
    const auto count = [countMail](const SocialResult& result) {
        const nlohmann::json entries = SocialJson::DataList(FacebookAPI::CheckAnswer(result.error) ? result.text : "");
        const auto hasObject = [](const nlohmann::json& entry) { return entry.contains("object"); };
        countMail(static_cast<int>(std::count_if(entries.begin(), entries.end(), hasObject)));
    };
    FacebookAPI::ReadingAllRequest({ProcessOwner(), count});
}

void MailBoxManagerController::Show() {
    if (IsActive() || state != State::none) return;
    // Set before the load starts: the popup stays inactive until the answer comes, so the state
    // alone turns away a second Show in the meantime.
    state = State::show;
    listAppRequestController->LoadDataOnList({this, &Self::OnListLoaded});
}

void MailBoxManagerController::OnListLoaded(bool loggedIn) {
    if (!loggedIn) return Reset();
    SetActive(true);
    Object().MakeLastSibling();
}

void MailBoxManagerController::Hide() {
    // While the list is still loading the popup is not active, so a Hide at that time does nothing
    // and the load goes on.
    if (!IsActive() || state != State::show) return;
    state = State::hide;
    animator->SetTrigger("Hide");
    listAppRequestController->CancelLoadData();
    onReceivedReward();
}

void MailBoxManagerController::Reset() {
    state = State::none;
    SetActive(false);
}
