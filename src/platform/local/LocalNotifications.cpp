/*
 * Each operation reads the whole pending list from disk, changes it and writes it back, so nothing
 * is held in memory between calls. New entries go at the end with the next id, which keeps the ids
 * rising along the list. A launch check takes out one due entry and posts it as tapped.
 */
#include "platform/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"

namespace {

constexpr const char* kFile = "notifications.json";
// A game that was killed never cancels its own, so the oldest give way.
constexpr std::size_t kMostPending = 64;

ServiceFault fault{"notifications"};

struct Pending {
    int id = 0;
    std::string due;
    std::string title, text, ticker, smallIcon;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pending, id, due, title, text, ticker, smallIcon)

std::vector<Pending> ReadPending() {
    // A missing key, a wrong type or an entry that lacks a field makes the conversion throw, and
    // the whole list then counts as empty.
    try {
        return LocalFiles::ReadJson(kFile).at("pending");
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void WritePending(const std::vector<Pending>& pending) { LocalFiles::WriteJson(kFile, {{"pending", pending}}); }

// A due time that can't be parsed becomes the earliest date, so such an entry is due at once
// instead of staying forever.
bool IsDue(const Pending& entry) { return Calendar::Parse(entry.due).value_or(kMinDate) <= Calendar::Now(); }

}  // namespace

int LocalNotifications::Schedule(const Notification& notification, int delaySeconds) {
    if (fault.Is()) throw std::runtime_error("Notifications are not allowed");
    std::vector<Pending> pending = ReadPending();
    const int id = pending.empty() ? 1 : pending.back().id + 1;
    if (pending.size() >= kMostPending) pending.erase(pending.begin());
    pending.push_back({id, Calendar::Format(Calendar::AddSeconds(Calendar::Now(), delaySeconds)), notification.title,
                       notification.text, notification.ticker, notification.smallIcon});
    WritePending(pending);
    return id;
}

void LocalNotifications::Cancel(int id) {
    std::vector<Pending> pending = ReadPending();
    if (std::erase_if(pending, [id](const Pending& entry) { return entry.id == id; })) WritePending(pending);
}

// Takes the first due entry in list order, one for each call. It is cancelled before the answer is
// posted, so the next check can't report it again.
void LocalNotifications::CheckForLaunch() {
    const std::vector<Pending> pending = ReadPending();
    const auto due = std::ranges::find_if(pending, IsDue);
    if (due == pending.end()) return;
    Cancel(due->id);
    const Notification tapped{due->title, due->text, due->ticker, due->smallIcon};
    ServiceAnswers::Post(Callback<>{this, [this, tapped] { received(tapped); }});
}
