#include "platform/local/LocalCloudFolder.h"

#include <cctype>

#include "engine/core/Files.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"

namespace {

ServiceFault fault{"cloud"};

const CloudResult kUnreachable{CloudResult::kRetryLimitExceeded, "The cloud could not be reached"};

// The whole address becomes one file name with no dot or slash in it, so no account id can lead out of the folder.
std::string FileOf(const std::string& location, const std::string& name) {
    std::string file = "cloud/";
    for (const unsigned char letter : location + name) {
        if (std::isalnum(letter) || letter == '-' || letter == '_') {
            file += static_cast<char>(letter);
        } else {
            file += fmt::format("%{:02X}", letter);
        }
    }
    return file;
}

CloudResult Store(const std::string& file, const std::string& content) {
    if (fault.IsUnreachable()) return kUnreachable;
    if (!LocalFiles::WriteText(file, content)) return {CloudResult::kUnknownError, "The backup could not be stored"};
    return {};
}

CloudResult Retrieve(const std::string& file) {
    if (fault.IsUnreachable()) return kUnreachable;
    Files::Reading backup = Files::ReadFile(LocalFiles::Path(file));
    if (backup.outcome == Files::Reading::Outcome::Read) return {.content = std::move(backup.content)};
    // Only a file that is known to be absent means "no backup", which callers answer by starting afresh.
    if (backup.outcome == Files::Reading::Outcome::Missing) return {CloudResult::kObjectNotFound, "There is no backup"};
    return {CloudResult::kUnknownError, "The backup could not be read"};
}

}  // namespace

void LocalCloudFolder::Upload(const std::string& location, const std::string& name, const std::string& content,
                              std::chrono::seconds, Answer answer) {
    ServiceAnswers::Post(answer, Store(FileOf(location, name), content));
}

void LocalCloudFolder::Download(const std::string& location, const std::string& name, std::chrono::seconds,
                                Answer answer) {
    ServiceAnswers::Post(answer, Retrieve(FileOf(location, name)));
}
