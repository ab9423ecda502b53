#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }

    const int id;
};

// A link planted at the temporary's name would otherwise be followed, and the file it points to overwritten; anything
// else there would be renamed into place with the new content. If something takes the name again in between, the
// exclusive creation fails, and so does the write.
bool WriteAndFlush(const std::filesystem::path& path, std::string_view content) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file.id < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file.id, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file.id) == 0;
}

std::filesystem::path dataFolder;

}  // namespace

const std::filesystem::path& Files::DataFolder() { return dataFolder; }

void Files::SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.id < 0) return std::nullopt;
    std::string content;
    char block[16384];
    while (const ssize_t count = read(file.id, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(block, count);
    }
    return content;
}

void Files::WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);

    const auto temporary = std::filesystem::path(file).replace_extension(".tmp");
    if (!WriteAndFlush(temporary, content) || rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
    }
    // Makes the rename itself durable. The file is already in place, so a failure here is not the caller's concern.
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.id >= 0) fsync(directory.id);
}
