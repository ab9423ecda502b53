/*
 * Names the picture after the current time, writes it, and only then notes the caption in the
 * journal and tells the player, so the journal lists no picture that failed to save.
 */
#include "platform/local/LocalSharing.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "platform/local/support/Journal.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"
#include "platform/local/support/SimulatedDialog.h"

namespace {

ServiceFault fault{"sharing"};

}  // namespace

void LocalSharing::SharePicture(const std::string& caption, const std::string& png) {
    std::string name = fmt::format("{}/{}.png", kFolder, Calendar::Format(Calendar::Now()));
    // Windows allows no colons in file names, and a formatted time may hold them.
    std::ranges::replace(name, ':', '-');
    // With the fault set, the write is not even tried.
    if (fault.Is() || !LocalFiles::WriteText(name, png))
        return SimulatedDialog::Tell("Share", "The picture could not be saved.");
    Journal::Append("shared.log", name + ' ' + caption);
    Log::Info("Shared picture: {}", LocalFiles::Path(name).string());
    SimulatedDialog::Tell("Share", fmt::format("\"{}\"\n\nThe picture is in the game's data folder, under services/{}.",
                                               caption, kFolder));
}
