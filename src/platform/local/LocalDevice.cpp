/*
 * Keeps the id in memory and in a file, journals addresses, and counts the game as covered while a
 * simulated screen shows.
 */
#include "platform/local/LocalDevice.h"

#include "engine/core/Log.h"
#include "engine/window/Desktop.h"
#include "platform/http/WebText.h"
#include "platform/local/support/Journal.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/SimulatedScreen.h"
#include "platform/local/support/UniqueId.h"

namespace {

constexpr const char* kIdFile = "device-id";

}  // namespace

std::string LocalDevice::Id() {
    if (id.empty()) id = LocalFiles::ReadText(kIdFile);
    // Neither memory nor the file had an id, so a new one is made and written for later starts to
    // find.
    if (id.empty()) {
        id = UniqueId();
        LocalFiles::WriteText(kIdFile, id);
    }
    return id;
}

void LocalDevice::OpenAddress(const std::string& address) {
    Journal::Append("addresses.log", address);
    if (!opensAddresses || !WebText::IsWebAddress(address)) return;
    if (const std::string problem = Desktop::OpenAddress(address); !problem.empty())
        Log::Warning("Cannot open {}: {}", address, problem);
}

bool LocalDevice::IsGameCovered() const { return SimulatedScreen::IsAnyShowing(); }
