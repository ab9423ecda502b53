// One line of typed text. A click gives it the keyboard; Enter or a press elsewhere ends the editing.
#pragma once

#include <string>

#include "engine/canvas/controls/Control.h"

class Text;

class InputField : public Control {
    COMPONENT(InputField, Control)

public:
    InputField() { pressedScale = 1; }

    static InputField* Focused();
    void Focus();
    void Unfocus();

    const std::string& GetText() const { return text; }
    // Drops what could not have been typed, and raises the change events if it is a change.
    void SetText(const std::string& value);

    void Validate() const override;
    void OnDisable() override;
    void OnPointerClick() override;
    void Arrange(Axis axis) override;

    int characterLimit = 64;
    bool digitsOnly = false;
    Handle<Text> label;
    Handle<Text> placeholder;  // shown while it is empty; optional
    BoundActions onChange;
    BoundActions onEndEdit;
    Event<const std::string&> changed;
    Event<const std::string&> editEnded;

private:
    void OnUpdate() override;
    void TypeCharacter(char32_t character);

    std::string text;
};
