/*
 * Adds a dated line to a file, first moving the file aside once it has reached kLargestSize.
 */
#include "platform/local/support/Journal.h"

#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "platform/local/support/LocalFiles.h"

void Journal::Append(std::string_view name, std::string_view line) {
    const std::filesystem::path file = LocalFiles::Path(name);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // No size usually means no file yet, so its folder is made; a failure there is left for the
    // append to meet.
    if (error) {
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size >= kLargestSize) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    Files::Append(file, fmt::format("{} {}\n", Calendar::Format(Calendar::Now()), line));
}
