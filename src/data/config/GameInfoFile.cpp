// Reads the configuration from Data/GameInfo and the files that it names.
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/data/Reader.h"

namespace {

// A table of the root may be given as the path of its file, and so may each record of a table that is a list.
DataNode WithFilesInPlace(const DataNode& table) {
    const auto follow = [](const DataNode& node) {
        const bool isPath = node.IsScalar() && node.Text().find('/') != std::string::npos;
        return isPath ? Resources::Linked("Data", node) : node;
    };
    const DataNode content = follow(table);
    if (!content.IsList()) return content;

    std::vector<DataNode> items;
    for (const DataNode& item : content.Items()) items.push_back(follow(item));
    return content.WithEntries(std::move(items));
}

Zorv_GameInfomation ReadGameInfo() {
    const DataNode& root = Resources::Document("Data", "GameInfo");
    Zorv_GameInfomation info;
    for (const DataNode& entry : root.Entries()) {
        bool isKnown = false;
        ForEachField<Zorv_GameInfomation>([&](std::string_view name, auto member) {
            if (name != entry.Key()) return;
            ReadField<Zorv_GameInfomation>(WithFilesInPlace(entry), name, info.*member);
            isKnown = true;
        });
        if (!isKnown) entry.Fail("unknown field");
    }
    CheckAt(root, [&] { info.Validate(); });
    return info;
}

}  // namespace

Zorv_GameInfomation& GameInfo() {
    static Zorv_GameInfomation info = ReadGameInfo();
    return info;
}
