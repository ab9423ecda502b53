// A new temporary folder, which goes with this object. A failure leaves it behind, with the input that caused it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tessarine-faults-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (std::uncaught_exceptions() == 0) std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};
