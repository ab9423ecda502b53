// The settings of a spreadsheet import, and in Scenes/Dev/Spreadsheet a preview of the table that they give.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

class GoogleSheetToObjectMapper : public Component {
    COMPONENT(GoogleSheetToObjectMapper, Component)

public:
    // Used while `apiKey` is empty, so that the key need not be kept in a file.
    static constexpr const char* kKeyVariable = "TESSARINE_SHEET_KEY";

    Routine Preview();

    std::string serviceUrl, apiKey, spreadSheetID;
    std::string sheetID = "Export", fromCell = "A1", toCell = "I100";
    Handle<Text> txtPreview;
};
