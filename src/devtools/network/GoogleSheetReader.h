// Reads a range of cells from the spreadsheet service, for importing designers' tables:
//     co_await reader.Load("A1", "I100", "Export");
// The key is a secret, so the request's address is never logged.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

struct HttpResponse;

BOOST_DEFINE_ENUM_CLASS(GoogleSheetDimension, DIMENSION_UNSPECIFIED, ROWS, COLUMNS)

struct GoogleSheetError {
    std::string ToString() const;

    int code = 0;
    std::string message{};
    std::string status{};
};
BOOST_DESCRIBE_STRUCT(GoogleSheetError, (), (code, message, status))

class GoogleSheetReader {
public:
    using Table = std::vector<std::vector<std::string>>;

    GoogleSheetReader(std::string serviceUrl, std::string apiKey, std::string spreadsheetId)
        : serviceUrl(std::move(serviceUrl)), apiKey(std::move(apiKey)), spreadsheetId(std::move(spreadsheetId)) {}

    // The reader must outlive the routine.
    Routine Load(std::string fromCell, std::string toCell, std::string sheetId, bool columnsDimension = false);
    // Empty after an error, and for a range with nothing in it.
    const Table& GetValues() const { return values; }
    bool isError() const { return error.has_value(); }

    std::string serviceUrl;  // Ends in "/".
    std::string apiKey;
    std::string spreadsheetId;

    std::optional<GoogleSheetError> error;
    std::string rawResult;

private:
    void Take(const HttpResponse& response);

    Table values;
};
