/*
 * Cleans what is typed into each field of a gift code, and joins the fields into one string that
 * is either a whole code or empty.
 */
#include "ui/extras/GiftCodeController.h"

#include <cctype>

#include "engine/canvas/controls/InputField.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GiftCodeInputItemController, FIELDS(inputCode), ACTIONS(OnValueChange));
REGISTER_COMPONENT(GiftCodeInputController, FIELDS(listInputItem), ACTIONS(OnResetInput));
REGISTER_COMPONENT(GiftCodeController, FIELDS(giftCodeInput), ACTIONS(OnClickButtonSubmit));

namespace {
constexpr size_t kCodeLength = 8;
}

void GiftCodeInputItemController::OnValueChange(const std::string& value) {
    std::string code;
    // The cut comes before the filter, so "ab-cdefgh" ends as the seven characters "ABCDEFG". The
    // unsigned char keeps std::isalnum and std::toupper within the range they are defined for.
    for (const unsigned char character : value.substr(0, kCodeLength)) {
        if (std::isalnum(character) || character == '_') code += static_cast<char>(std::toupper(character));
    }
    inputCode->SetText(code);
}

void GiftCodeInputItemController::DoResetInput() { inputCode->SetText(""); }

void GiftCodeInputController::OnResetInput() {
    for (const auto& item : listInputItem) item->DoResetInput();
}

std::string GiftCodeInputController::GetCode() const {
    std::string code;
    for (const auto& item : listInputItem) code += item->inputCode->GetText();
    return code.size() == kCodeLength ? code : "";
}
