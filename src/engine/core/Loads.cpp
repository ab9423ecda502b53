/*
 * Holds a borrowed pointer to the caller's list, which must outlive the recording.
 */
#include "engine/core/Loads.h"

#include <fmt/core.h>

namespace {

std::vector<std::string>* record = nullptr;

}  // namespace

void Loads::Note(std::string_view kind, std::string_view name) {
    if (record) record->push_back(fmt::format("{} {}", kind, name));
}

void Loads::RecordInto(std::vector<std::string>* list) { record = list; }
