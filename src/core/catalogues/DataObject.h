// Base of the catalogues in Resources/Data. Each is read on first use and kept:  DataTipList::Instance().listTip
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

template <class T>
class DataObject {
public:
    // Throws when the catalogue is missing or wrong.
    static const T& Instance() {
        std::ignore = kReadAtStart;
        if (!cached) cached = LoadAsset(T::kAssetName);
        if (!cached) throw DataError(std::string(T::kAssetName) + " not found");
        return *cached;
    }
    static void SetInstance(std::shared_ptr<const T> catalogue) { cached = std::move(catalogue); }

    // Null, after a line in the log, when there is no file Data/<path><name>.
    static std::shared_ptr<const T> LoadAsset(const std::string& name, const std::string& path = "") {
        if (Resources::HasDocument("Data", path + name)) {
            return std::make_shared<T>(T::Read(Resources::Document("Data", path + name)));
        }
        Log::Info("{} not found", name);
        return nullptr;
    }

private:
    static inline std::shared_ptr<const T> cached;
    static inline const bool kReadAtStart = Resources::AddReader([] { Instance(); });
};
