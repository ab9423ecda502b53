// The gift-code screen (Home/Extras/GiftCode), which the settings push. It takes a code, but nothing redeems one.
#pragma once

#include <string>
#include <vector>

#include "ui/navigation/PanelController.h"

class InputField;

// One field of the code, kept to capitals, digits and underscores.
class GiftCodeInputItemController : public Component {
    COMPONENT(GiftCodeInputItemController, Component)
public:
    void OnValueChange(const std::string& value);
    void DoResetInput();

    Handle<InputField> inputCode;
};

class GiftCodeInputController : public Component {
    COMPONENT(GiftCodeInputController, Component)
public:
    void OnResetInput();
    // The fields joined; empty unless that makes a whole code.
    std::string GetCode() const;

private:
    std::vector<Handle<GiftCodeInputItemController>> listInputItem;
};

class GiftCodeController : public PanelController {
    COMPONENT(GiftCodeController, PanelController)
public:
    void OnClickButtonSubmit() {}

    Handle<GiftCodeInputController> giftCodeInput;
};
