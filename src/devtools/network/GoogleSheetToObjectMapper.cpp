#include "devtools/network/GoogleSheetToObjectMapper.h"

#include <fmt/format.h>

#include <cstdlib>

#include "devtools/network/GoogleSheetReader.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GoogleSheetToObjectMapper,
                   FIELDS(serviceUrl, apiKey, spreadSheetID, sheetID, fromCell, toCell, txtPreview), ACTIONS(Preview));

Routine GoogleSheetToObjectMapper::Preview() {
    const char* keyFromEnvironment = std::getenv(kKeyVariable);
    GoogleSheetReader reader(serviceUrl, apiKey.empty() && keyFromEnvironment ? keyFromEnvironment : apiKey,
                             spreadSheetID);
    txtPreview->text = "Loading";
    co_await reader.Load(fromCell, toCell, sheetID);

    txtPreview->text = reader.isError() ? reader.error->ToString() : "";
    for (const auto& row : reader.GetValues()) txtPreview->text += fmt::format("{}\n", fmt::join(row, " | "));
}
