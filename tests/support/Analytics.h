// Reads back what the analytics stand-ins were sent.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/local/LocalAnalytics.h"
#include "platform/local/support/LocalFiles.h"

// In order, each as its name followed by its " key=value" parameters.
inline std::vector<std::string> ReportedEvents(const std::string& receiver = "engine") {
    std::vector<std::string> events;
    std::istringstream journal(LocalFiles::ReadText(LocalAnalytics::kFile));
    for (std::string time, name, event; journal >> time >> name >> std::ws && std::getline(journal, event);) {
        if (name == receiver) events.push_back(event);
    }
    return events;
}
