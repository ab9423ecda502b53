#include "devtools/network/GoogleSheetReader.h"

#include "data/save/JsonFieldOnlyMapper.h"
#include "platform/Platform.h"
#include "platform/http/WebText.h"

namespace {

struct SheetReply {
    std::optional<GoogleSheetError> error;
    GoogleSheetReader::Table values;
};
BOOST_DESCRIBE_STRUCT(SheetReply, (), (error, values))

}  // namespace

std::string GoogleSheetError::ToString() const { return fmt::format("Error {} - {}: {}", code, status, message); }

Routine GoogleSheetReader::Load(std::string fromCell, std::string toCell, std::string sheetId, bool columnsDimension) {
    error.reset();
    rawResult.clear();
    values.clear();

    const auto dimension = columnsDimension ? GoogleSheetDimension::COLUMNS : GoogleSheetDimension::ROWS;
    const std::string url =
        serviceUrl + fmt::format("v4/spreadsheets/{}/values/'{}'!{}:{}?key={}&majorDimension={}",
                                 WebText::Escape(spreadsheetId), WebText::Escape(sheetId), WebText::Escape(fromCell),
                                 WebText::Escape(toCell), WebText::Escape(apiKey),
                                 boost::describe::enum_to_string(dimension, ""));
    Log::Info("URL");
    const Trackable waiting;
    const Handle<HttpRequest> request =
        Platform::Get().http->Send({url}, {&waiting, [this](const HttpResponse& response) { Take(response); }});
    co_await Until([&] { return !request; });
}

void GoogleSheetReader::Take(const HttpResponse& response) {
    if (!response.Arrived()) {
        error = GoogleSheetError{.message = response.failure};
        return;
    }
    rawResult = response.body;
    try {
        auto reply = JsonFieldOnlyMapper::ToObject<SheetReply>(rawResult);
        error = std::move(reply.error);
        values = std::move(reply.values);
    } catch (const JsonError& problem) {
        error = GoogleSheetError{.code = response.status, .message = problem.what()};
    }
}
