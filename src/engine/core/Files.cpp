#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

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

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

// A link planted at the temporary's name would otherwise be followed, and the file it points to overwritten; anything
// else there would be renamed into place with the new content. If something takes the name again in between, the
// exclusive creation fails, and so does the write.
bool WriteAndFlush(const std::filesystem::path& path, std::string_view content) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    return file.id >= 0 && WriteAll(file.id, content) && fsync(file.id) == 0;
}

std::filesystem::path dataFolder;

// The files refused on reading, by their absolute names.
std::set<std::filesystem::path> refused;

std::filesystem::path KeyOf(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::absolute(file, ignored).lexically_normal();
}

Files::Reading Refuse(const std::filesystem::path& file, std::string problem) {
    if (refused.insert(KeyOf(file)).second) Log::Warning("{} is left alone: {}", file.string(), problem);
    return {.outcome = Files::Reading::Outcome::Refused, .problem = std::move(problem)};
}

}  // namespace

const std::filesystem::path& Files::DataFolder() { return dataFolder; }

void Files::SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

Files::Reading Files::ReadFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for good.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (file.id < 0 && errno == ENOENT) {
        AllowReplacing(path);
        return {.outcome = Reading::Outcome::Missing};
    }
    if (file.id < 0) return Refuse(path, std::strerror(errno));

    struct stat status {};
    if (fstat(file.id, &status) != 0) return Refuse(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Refuse(path, "not a regular file");
    // Checked again while reading, for a file that grows.
    const auto tooLarge = [&] { return Refuse(path, fmt::format("larger than {} bytes", kLargestFile)); };
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestFile) return tooLarge();

    std::string content;
    char block[16384];
    while (const ssize_t count = read(file.id, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return Refuse(path, std::strerror(errno));
        if (count > 0) content.append(block, count);
        if (content.size() > kLargestFile) return tooLarge();
    }
    AllowReplacing(path);
    return {.outcome = Reading::Outcome::Read, .content = std::move(content)};
}

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    Reading reading = ReadFile(file);
    if (reading.outcome != Reading::Outcome::Read) return std::nullopt;
    return std::move(reading.content);
}

void Files::AllowReplacing(const std::filesystem::path& file) { refused.erase(KeyOf(file)); }

bool Files::Append(const std::filesystem::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    // A link fails with ELOOP, and a FIFO that nobody reads with ENXIO. Other failures pass, and are not remembered.
    const bool isPlanted = file.id < 0 && (errno == ELOOP || errno == ENXIO);
    struct stat status {};
    if (isPlanted || (file.id >= 0 && (fstat(file.id, &status) != 0 || !S_ISREG(status.st_mode)))) {
        Refuse(path, "not a regular file");
        return false;
    }
    return file.id >= 0 && WriteAll(file.id, text);
}

void Files::WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    if (refused.contains(KeyOf(file)))
        throw std::system_error(EPERM, std::generic_category(), file.string() + " could not be read and is left alone");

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
