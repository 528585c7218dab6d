#include "game/features/update/update_archive.h"

#include <sodium.h>
#include <unzip.h>

#include <charconv>
#include <fstream>
#include <system_error>

#include "engine/assets/package.h"
#include "engine/base/log.h"

namespace UpdateArchive {
namespace {

constexpr std::string_view kPlainMarks[] = {".mp3",          "kx5_gamedata", "libgame.so",
                                            "libgame.dylib", "valdrek.ipa",  "valdrek.apk"};
constexpr std::string_view kLibraryMarks[] = {"libgame.so", "libgame.dylib"};
constexpr std::string_view kHigh = "high/";
constexpr std::string_view kPartSuffix = ".part";

struct Entry {
    std::string name;
    std::string bytes;
};

bool readAll(const std::filesystem::path& zip, std::vector<Entry>& entries) {
    unzFile file = unzOpen(zip.string().c_str());
    if (!file) return false;
    bool ok = unzGoToFirstFile(file) == UNZ_OK;
    while (ok) {
        char name[1024] = {};
        unz_file_info info{};
        if (unzGetCurrentFileInfo(file, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(file) != UNZ_OK) {
            ok = false;
            break;
        }
        Entry entry{name, std::string(info.uncompressed_size, '\0')};
        const int read = entry.bytes.empty()
                             ? 0
                             : unzReadCurrentFile(file, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
        const bool whole = read == static_cast<int>(entry.bytes.size()) && unzCloseCurrentFile(file) == UNZ_OK;
        if (!whole) {
            ok = false;
            break;
        }
        entries.push_back(std::move(entry));
        const int next = unzGoToNextFile(file);
        if (next == UNZ_END_OF_LIST_OF_FILE) break;
        ok = next == UNZ_OK;
    }
    unzClose(file);
    return ok;
}

std::vector<unsigned char> fromHex(std::string_view hex) {
    if (hex.size() < 2) return {};
    std::vector<unsigned char> out(hex.size() / 2);
    std::size_t length = 0;
    if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0) return {};
    out.resize(length);
    return out;
}

const Entry* find(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool isPlainFile(std::string_view name) {
    for (std::string_view mark : kPlainMarks) {
        if (name.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

bool isLibrary(std::string_view name) {
    for (std::string_view mark : kLibraryMarks) {
        if (name.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

std::string plainPath(std::string_view name) {
    const auto high = name.find(kHigh);
    return std::string(high == std::string_view::npos ? name : name.substr(high));
}

std::string packageKey(std::string_view name) {
    const auto high = name.find(kHigh);
    return std::string(high == std::string_view::npos ? name : name.substr(high + kHigh.size()));
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        // A trailing "/" names a folder; an empty part anywhere else is a doubled slash.
        if (part == ".." || part == "." || (part.empty() && end != name.size())) return false;
        start = end + 1;
    }
    return true;
}

bool verify(std::string_view bytes, std::string_view signature, std::string_view publicKeyHex) {
    if (sodium_init() < 0) return false;
    const std::vector<unsigned char> key = fromHex(publicKeyHex);
    if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       key.data()) == 0;
}

Outcome apply(const std::filesystem::path& zip, const std::filesystem::path& storage, engine::Package& package,
              std::string_view publicKeyHex, const Unpacked& unpacked) {
    Outcome outcome;
    std::vector<Entry> entries;
    if (!readAll(zip, entries)) return outcome;

    for (const Entry& entry : entries) {
        outcome.entry = entry.name;
        if (!isSafeName(entry.name)) {
            outcome.result = Result::BadName;
            return outcome;
        }
        if (isLibrary(entry.name) && !entry.name.ends_with(kSignatureSuffix)) {
            const Entry* signature = find(entries, entry.name + std::string(kSignatureSuffix));
            if (!signature || !verify(entry.bytes, signature->bytes, publicKeyHex)) {
                outcome.result = Result::BadSignature;
                return outcome;
            }
        }
    }
    outcome.entry.clear();

    // Plain files first, under temporary names; the package's entries are committed in one transaction.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> staged;
    auto unstage = [&staged] {
        std::error_code ignored;
        for (const auto& [part, final] : staged) std::filesystem::remove(part, ignored);
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (unpacked && i % 100 == 0) {
            const auto percent = static_cast<double>(i + 1) / static_cast<double>(entries.size()) * 100;
            unpacked(static_cast<int>(percent));
        }
        if (entry.name.ends_with('/') || entry.name.ends_with(kSignatureSuffix)) continue;
        if (isPlainFile(entry.name)) {
            const std::filesystem::path final = storage / plainPath(entry.name);
            std::filesystem::path part = final;
            part += kPartSuffix;
            staged.emplace_back(part, final);
            if (!writeFile(part, entry.bytes)) {
                unstage();
                outcome.entry = entry.name;
                outcome.result = Result::WriteFailed;
                return outcome;
            }
        } else {
            const std::string key = packageKey(entry.name);
            package.remove(key);
            outcome.packageKeys.push_back(key);
            if (!package.add(key, entry.bytes)) {
                unstage();
                outcome.entry = entry.name;
                outcome.result = Result::WriteFailed;
                return outcome;
            }
        }
    }
    if (!package.flush()) {
        unstage();
        outcome.result = Result::WriteFailed;
        return outcome;
    }
    for (const auto& [part, final] : staged) {
        std::error_code error;
        std::filesystem::rename(part, final, error);
        if (error) engine::Log::warn("update: cannot move {} into place: {}", final.string(), error.message());
        const std::string relative = std::filesystem::relative(final, storage).generic_string();
        if (!isLibrary(relative) && relative.find("valdrek.") == std::string::npos) {
            outcome.plainFiles.push_back(relative);
        }
    }
    outcome.result = Result::Applied;
    return outcome;
}

Outcome applyToFile(const std::filesystem::path& zip, const std::filesystem::path& storage,
                    const std::filesystem::path& packageFile, std::string_view publicKeyHex,
                    const Unpacked& unpacked) {
    Outcome outcome;
    std::filesystem::path part = packageFile;
    part += kPartSuffix;
    std::error_code error;
    std::filesystem::remove(part, error);
    std::shared_ptr<engine::Package> staged;
    if (std::filesystem::exists(packageFile, error)) {
        std::filesystem::copy_file(packageFile, part, error);
        if (!error) staged = engine::Package::open(part, engine::Package::Access::ReadWrite);
    } else {
        staged = engine::Package::create(part);
    }
    if (!staged) {
        outcome.result = Result::WriteFailed;
        std::filesystem::remove(part, error);
        return outcome;
    }
    outcome = apply(zip, storage, *staged, publicKeyHex, unpacked);
    staged.reset();  // whatever it commits now stays in the copy
    if (outcome.result == Result::Applied) std::filesystem::rename(part, packageFile, error);
    if (outcome.result != Result::Applied || error) {
        if (error) {
            engine::Log::warn("update: cannot put {} in place: {}", packageFile.string(), error.message());
            outcome.result = Result::WriteFailed;
        }
        std::filesystem::remove(part, error);
    }
    return outcome;
}

int compareVersions(std::string_view a, std::string_view b) {
    auto level = [](std::string_view& text) {
        const auto dot = text.find('.');
        const std::string_view head = text.substr(0, dot);
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
        long long value = 0;
        std::from_chars(head.data(), head.data() + head.size(), value);
        return value;
    };
    while (!a.empty() || !b.empty()) {
        const long long left = level(a);
        const long long right = level(b);
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

}  // namespace UpdateArchive
