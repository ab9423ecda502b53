// The one modal dialog for failures and confirmations. It outlives scenes, and showing it again replaces what it shows.
//     AlertPanel::ShowError(reason);
//     AlertPanel::instance()->show(title, question, Constant::kYes, Constant::kNo, {this, &Shop::OnAnswer});
#pragma once

#include <string>

#include "core/Singleton.h"

class Text;

class AlertPanel : public Component, private Singleton<AlertPanel> {
    COMPONENT(AlertPanel, Component)

public:
    // With the button that was pressed.
    using OnAlertDidClosed = Callback<int>;
    static constexpr int kOkIndex = 0;  // Also the single button.
    static constexpr int kCancelIndex = 1;

    // Absent where the scenes have none.
    static Handle<AlertPanel> instance();
    static bool isShowing();
    // A failure that asks nothing of the player but to read it.
    static void ShowError(const std::string& message);

    void show(const std::string& title, const std::string& message, const std::string& buttonTitle,
              OnAlertDidClosed callBack = {}, bool willNotCloseOnclick = false);
    void show(const std::string& title, const std::string& message, const std::string& buttonOkTitle,
              const std::string& buttonCancelTitle, OnAlertDidClosed callBack, bool willNotCloseOnclick = false);
    // For a question whose second answer does harm. Holds until the next show.
    void IgnoreBackKey() { ignoresBackKey = true; }

    void Hide() { SelfHide(); }
    void SelfShow();
    void SelfHide();

    // Moves its handler to the top: it lies over any screen that has registered one since it was shown.
    void TakeBackKey();
    // Presses the single button, or else Cancel.
    void OnButtonBackPressed();
    void onButtonDoneClick() { Answer(kOkIndex); }
    void onButtonOkClick() { Answer(kOkIndex); }
    void onButtonCancelClick() { Answer(kCancelIndex); }

    void OnWake() override;

private:
    friend class Singleton<AlertPanel>;

    void Present(const std::string& title, const std::string& message, bool hasTwoButtons, OnAlertDidClosed callBack,
                 bool willNotCloseOnclick);
    void Answer(int buttonIndex);

    Handle<Text> txtTitle, txtMessage;
    Handle<SceneObject> ribbon;  // The title's, hidden with no title.
    Handle<SceneObject> btnDone, btnOk, btnCancel;
    Handle<Text> txtDone, txtOk, txtCancel;

    OnAlertDidClosed callback;
    bool staysOpen = false;
    bool ignoresBackKey = false;
};
