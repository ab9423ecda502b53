// The popup that renames the player, for a price in diamonds that rises with each rename. The settings panel keeps one
// of its own; the manager serves anyone else.
#pragma once

#include <string>

#include "core/popups/AnimatedPopup.h"
#include "core/popups/BaseManager.h"

class Button;
class InputField;
class Text;

class ChangeNameController : public AnimatedPopup {
    COMPONENT(ChangeNameController, AnimatedPopup)

public:
    static constexpr int kMaxNameLength = 25;

    static int price();

    RoutineHandle DoShow();
    void DoSubmit(const std::string& value);

    void OnValueChange(const std::string& text);
    void OnEndEdit(const std::string& value);
    void OnClickButtonOk();
    void OnClickButtonCancel() { Close(); }

private:
    Handle<Text> txtPrice;
    Handle<InputField> inputName;
    Handle<Button> buttonOk;
};

class ChangeNameManager : public BaseManager<ChangeNameManager, ChangeNameController> {
public:
    static RoutineHandle DoShow() { return Controller().DoShow(); }
};
