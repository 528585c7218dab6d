// Folders for tests: a temporary one, and the built content pack.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

inline std::filesystem::path contentFolder() {
    // Goes by the program's own place and not the working directory: a program at /b/bin/tests
    // finds /b/content.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the X's, so it needs a string it can change.
        std::string pattern = std::filesystem::temp_directory_path() / "brenmoor-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    // A copy's destructor would delete the folder under the other.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};
