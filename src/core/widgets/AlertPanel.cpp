/*
 * Fills, shows and answers the one shared dialog. Both forms of show set their button captions and
 * pass the rest to Present, which replaces the previous content, callback and flags before showing
 * the panel. Button presses and the back key meet in Answer, which reports the button's index to
 * the callback.
 */
#include "core/widgets/AlertPanel.h"

#include "core/Constant.h"
#include "core/application/ApplicationManager.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AlertPanel,
                   FIELDS(txtTitle, txtMessage, ribbon, btnDone, btnOk, btnCancel, txtDone, txtOk, txtCancel),
                   ACTIONS(onButtonDoneClick, onButtonOkClick, onButtonCancelClick));

Handle<AlertPanel> AlertPanel::instance() {
    // One that has yet to wake is set up now, so that its waking cannot hide what is about to be shown.
    if (AlertPanel* found = FindInstance()) found->OnWake();
    return Instance();
}

bool AlertPanel::isShowing() { return Instance() && Instance()->IsActive(); }

void AlertPanel::ShowError(const std::string& message) { instance()->show(Constant::kError, message, Constant::kOk); }

void AlertPanel::OnWake() {
    // This can run twice, from instance() and from the engine's own waking. The second run finds
    // this panel registered already and leaves it as it is, shown or not.
    if (Instance() != this && RegisterPersistentInstance()) SetActive(false);
}

void AlertPanel::show(const std::string& title, const std::string& message, const std::string& buttonTitle,
                      OnAlertDidClosed callBack, bool willNotCloseOnclick) {
    txtDone->text = buttonTitle;
    Present(title, message, false, std::move(callBack), willNotCloseOnclick);
}

void AlertPanel::show(const std::string& title, const std::string& message, const std::string& buttonOkTitle,
                      const std::string& buttonCancelTitle, OnAlertDidClosed callBack, bool willNotCloseOnclick) {
    txtOk->text = buttonOkTitle;
    txtCancel->text = buttonCancelTitle;
    Present(title, message, true, std::move(callBack), willNotCloseOnclick);
}

void AlertPanel::Present(const std::string& title, const std::string& message, bool hasTwoButtons,
                         OnAlertDidClosed callBack, bool willNotCloseOnclick) {
    txtTitle->text = title;
    if (ribbon) ribbon->SetActive(!title.empty());
    txtMessage->text = message;
    btnDone->SetActive(!hasTwoButtons);
    btnOk->SetActive(hasTwoButtons);
    btnCancel->SetActive(hasTwoButtons);
    callback = std::move(callBack);
    staysOpen = willNotCloseOnclick;
    // Reset on each show, so IgnoreBackKey has to be called after show, not before it.
    ignoresBackKey = false;
    SelfShow();
}

void AlertPanel::SelfShow() {
    SetActive(true);
    TakeBackKey();
}

void AlertPanel::TakeBackKey() {
    // Removed first, so that the handler is never registered twice and gets a new place in the
    // order.
    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnButtonBackPressed});
    ApplicationManager::RegisterBackKeyHandler({this, &Self::OnButtonBackPressed});
}

void AlertPanel::SelfHide() {
    SetActive(false);
    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnButtonBackPressed});
}

void AlertPanel::OnButtonBackPressed() {
    // The single button being active tells which layout is up: the back key then answers 0, and
    // otherwise 1.
    if (!ignoresBackKey) Answer(btnDone->IsActiveSelf() ? kOkIndex : kCancelIndex);
}

void AlertPanel::Answer(int buttonIndex) {
    // Hidden before the callback runs, so that an alert shown from within the callback is not
    // closed by this same press.
    if (!staysOpen) SelfHide();
    callback(buttonIndex);
}
