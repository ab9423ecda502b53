/*
 * Reads the store and account identifiers from the build settings, registers the shared tags
 * before main runs, and finds the Monday that begins a date's week.
 */
#include "core/Constant.h"

#include "data/BuildSettings.h"
#include "engine/scene/Tags.h"

namespace {

[[maybe_unused]] const bool kTagsKnown = Tags::Add(Constant::kTags);

}  // namespace

const std::string& Constant::kApplinkUrl() { return BuildSettings::Get().applinkUrl; }
const std::string& Constant::kItuneId() { return BuildSettings::Get().appStoreId; }
const std::string& Constant::kWPAppId() { return BuildSettings::Get().windowsStoreId; }
const std::string& Constant::kFBID() { return BuildSettings::Get().socialAppId; }
const std::string& Constant::kFBEnergyId() { return BuildSettings::Get().socialEnergyObjectId; }

DateTime Constant::GetFirstDayOfWeek(DateTime date) {
    const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(date)};
    // Weekday differences wrap to 0 to 6 days: Monday stays, Wednesday goes back two, Sunday six.
    return date - (day - std::chrono::Monday);
}

DateTime Constant::GetNextMonday(DateTime date) { return GetFirstDayOfWeek(date) + std::chrono::weeks{1}; }
