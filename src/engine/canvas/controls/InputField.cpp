/*
 * Edits one line of text and copies it to a label at layout. One handle, shared by all fields,
 * names the field that has the keyboard. That field's OnUpdate feeds typed characters through
 * TypeCharacter into SetText, which filters, shortens and announces them.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/text/Utf8.h"

REGISTER_COMPONENT(InputField, FIELDS(text, characterLimit, digitsOnly, label, placeholder, onChange, onEndEdit),
                   ACTIONS(Focus));

namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7F;

Handle<InputField> focused;

}  // namespace

InputField* InputField::Focused() { return focused; }

void InputField::Focus() {
    // Must come before the handle changes, since Unfocus returns at once for a field that is not
    // the focused one, and the old field would never report its end.
    if (focused && focused != this) focused->Unfocus();
    focused = this;
}

void InputField::Unfocus() {
    if (focused != this) return;
    // Cleared before the events, so a listener may focus a field without having that undone here.
    focused = nullptr;
    onEndEdit(text);
    editEnded(text);
}

void InputField::SetText(const std::string& value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [&](char32_t c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == kDelete; });
    // The limit counts code points, not bytes, and applies after the filter: with digitsOnly and a
    // limit of 2, "1a23" becomes "12".
    const std::string accepted = EncodeUtf8(characters.substr(0, characterLimit));
    if (accepted == text) return;
    text = accepted;
    // Listeners get the local copy, which stays intact if one of them calls SetText again.
    onChange(accepted);
    changed(accepted);
}

void InputField::Validate() const {
    if (!label || label->rich) throw std::invalid_argument("an input field needs a label with plain text");
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Gives up the keyboard without raising the end-of-edit events.
    if (focused == this) focused = nullptr;
}

void InputField::OnPointerClick() {
    if (IsInteractable()) Focus();
}

void InputField::Arrange(Axis) {
    label->text = text;
    label->showsCaret = focused == this && std::fmod(Time::Unscaled(), kBlinkSeconds) < kBlinkSeconds / 2;
    if (placeholder) placeholder->SetEnabled(text.empty() && focused != this);
}

void InputField::OnUpdate() {
    if (focused != this) return;
    // A listener may hand the keyboard to another field in the middle of the frame's characters.
    static std::int64_t typedFrame = -1;
    // The frame number is shared by all fields, so a field focused midway does not type the same
    // characters again in its own update.
    if (std::exchange(typedFrame, Time::Frame()) != Time::Frame()) {
        for (char32_t character : DecodeUtf8(Input::TypedText())) {
            if (focused) focused->TypeCharacter(character);
        }
    }
    const bool pressedElsewhere = Input::PointerDown() && !GetRect().ContainsScreenPoint(Input::PointerPosition());
    if (pressedElsewhere || !interactable) Unfocus();
}

void InputField::TypeCharacter(char32_t character) {
    if (character == '\n') return Unfocus();
    std::u32string characters = DecodeUtf8(text);
    if (character != '\b') {
        characters += character;
    } else if (!characters.empty()) {
        characters.pop_back();
    }
    SetText(EncodeUtf8(characters));
}
