// Small secrets kept at rest: a file sealed with a key file that only its owner may read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace SealedFile {

// The key file is made on first use with mode 0600. False when either file cannot be written.
bool write(const std::filesystem::path& file, const std::filesystem::path& keyFile, const std::string& secret);
// Nothing when either file is missing, or the file was not sealed with this key.
std::optional<std::string> read(const std::filesystem::path& file, const std::filesystem::path& keyFile);
// True when the sealed file is there but cannot be opened: cut short, changed, or its key gone or replaced. A file
// never written is not lost.
bool lost(const std::filesystem::path& file, const std::filesystem::path& keyFile);

}  // namespace SealedFile
