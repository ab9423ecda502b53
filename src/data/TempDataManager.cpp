/*
 * Keeps one shared instance, built by the first access or by an explicit load. Destroying it
 * discards the list, so pointers obtained earlier become invalid.
 */
#include "data/TempDataManager.h"

#include <optional>

#include "engine/core/Log.h"

namespace {

std::optional<TempDataManager> instance;

}  // namespace

TempDataManager* TempDataManager::Instance() {
    if (!instance) LoadAllData();
    return &*instance;
}

void TempDataManager::LoadAllData() {
    if (instance) return Log::Warning("Temp Data has already been loaded");
    Log::Info("Start load Temp Data");
    instance.emplace();
}

void TempDataManager::DestroyInstance() { instance.reset(); }
