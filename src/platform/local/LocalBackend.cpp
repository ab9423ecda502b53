/*
 * Answers through ServiceAnswers, and reads the values file anew for each successful fetch,
 * whatever cache age the caller accepts.
 */
#include "platform/local/LocalBackend.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"

namespace {

ServiceFault startFault{"backend"};
ServiceFault fetchFault{"remote-config"};

RemoteValues ReadValues() {
    const nlohmann::json file = LocalFiles::ReadJson(LocalBackend::kFile);
    RemoteValues values;
    for (const auto& [key, value] : file.items()) {
        // dump() would leave quotes around a string, so strings are taken directly. The number 10
        // becomes "10" and true becomes "true", while arrays and objects are left out.
        if (value.is_primitive()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

void LocalBackend::Start(Callback<Status> answer) {
    ServiceAnswers::Post(answer, startFault.Is() ? Status::UnavailableOther : Status::Available);
}

void LocalBackend::Fetch(std::chrono::seconds, Callback<bool, const RemoteValues&> answer) {
    const bool succeeded = !fetchFault.IsUnreachable();
    ServiceAnswers::Post(answer, succeeded, succeeded ? ReadValues() : RemoteValues{});
}
