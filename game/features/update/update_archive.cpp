/*
 * Unpacks a zip into a storage folder and a package, and compares version strings. Both entry
 * points, `apply` and `applyToFile`, run `stage`, which lists the entries, checks names, checks
 * library signatures, and then makes one pass writing plain files to temporary names and the rest
 * into the package. Plain files move to their final names only after the package has flushed.
 * `Staging` remembers what to delete on failure, while `Placing` keeps the replaced files until
 * its caller calls `keep` or `undo`. The helpers share one unzip handle, which has one current
 * entry at a time, so entries are read one after another.
 */
#include "game/features/update/update_archive.h"

#include <sodium.h>
#include <unzip.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/assets/package.h"
#include "engine/base/log.h"

namespace UpdateArchive {
namespace {

// Matched anywhere in an entry's name, not just at its end, so "libgame.so.sig" matches as well;
// `stage` therefore has to skip signatures explicitly.
constexpr std::string_view kPlainMarks[] = {".mp3",          "kx5_gamedata", "libgame.so",
                                            "libgame.dylib", "valdrek.ipa",  "valdrek.apk"};
constexpr std::string_view kLibraryMarks[] = {"libgame.so", "libgame.dylib"};
constexpr std::string_view kHigh = "high/";
constexpr std::string_view kPartSuffix = ".part";

// While an update is being placed, the file it replaces waits under this suffix. `place`, `undo`
// and `keep` each rebuild that path from the final one, so they must go on using the same suffix.
constexpr std::string_view kPreviousSuffix = ".previous";
constexpr std::size_t kPiece = 10240;  // bytes read from an entry at a time

// The archive, closed on every way out.
struct Zip {
    // Null when the archive could not be opened; `stage` tests this before using it.
    unzFile file;
    explicit Zip(const std::filesystem::path& path) : file(unzOpen(path.string().c_str())) {}
    ~Zip() {
        if (file) unzClose(file);
    }
    // A copy would close the same handle a second time.
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
};

struct Listed {
    std::string name;
    // Lets `read` jump straight to the entry, so a signature can be read right after its library
    // wherever it lies in the archive.
    unz_file_pos position{};
};

// Every entry's name and where it starts. A name that does not fit is refused: it is never read as text cut short.
Result list(unzFile file, std::vector<Listed>& entries, std::string& stopped) {
    // `Result::Applied` serves as plain success in these helpers: here it means that the walk
    // reached the end of the list.
    int at = unzGoToFirstFile(file);
    while (at == UNZ_OK) {
        char name[kLongestName + 1] = {};
        unz_file_info info{};
        // One byte of the zeroed buffer is held back, so the text stays terminated even when the
        // name fills the rest.
        if (unzGetCurrentFileInfo(file, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return Result::CannotRead;
        }
        // `size_filename` is the length stored in the archive, not the number of bytes copied, so
        // it shows when the buffer holds just the beginning of a longer name.
        if (info.size_filename > kLongestName) {
            stopped.assign(name, kLongestName);
            return Result::BadName;
        }
        // By its length, so that a NUL inside the name stays in it and is refused.
        Listed entry{std::string(name, info.size_filename), {}};
        if (unzGetFilePos(file, &entry.position) != UNZ_OK) return Result::CannotRead;
        entries.push_back(std::move(entry));
        at = unzGoToNextFile(file);
    }
    return at == UNZ_END_OF_LIST_OF_FILE ? Result::Applied : Result::CannotRead;
}

// Reads one entry in pieces into `sink`, at most `most` bytes; the declared size only has to match what is there.
Result read(unzFile file, const Listed& entry, std::uint64_t most,
            const std::function<bool(const char*, std::size_t)>& sink) {
    unz_file_info info{};
    // The order matters: the jump selects the entry that the next two calls work on.
    if (unzGoToFilePos(file, const_cast<unz_file_pos*>(&entry.position)) != UNZ_OK ||
        unzGetCurrentFileInfo(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(file) != UNZ_OK) {
        return Result::CannotRead;
    }
    char piece[kPiece];
    std::uint64_t total = 0;
    Result result = Result::Applied;
    for (;;) {
        const int count = unzReadCurrentFile(file, piece, sizeof piece);
        if (count < 0) {
            result = Result::CannotRead;
            break;
        }
        if (count == 0) break;
        total += static_cast<std::uint64_t>(count);
        // Tested before the sink gets the piece, so the sink is never handed a byte beyond `most`.
        // Exactly `most` bytes are still accepted.
        if (total > most) {
            result = Result::TooLarge;
            break;
        }
        if (!sink(piece, static_cast<std::size_t>(count))) {
            result = Result::WriteFailed;
            break;
        }
    }
    // Closing checks the checksum of a whole entry; an entry that ends before its declared size is not whole.
    const bool closed = unzCloseCurrentFile(file) == UNZ_OK;
    // An earlier failure is kept as it is: after stopping halfway, neither the close nor the byte
    // count says anything about the entry.
    if (result == Result::Applied && (!closed || total != info.uncompressed_size)) result = Result::CannotRead;
    return result;
}

Result readWhole(unzFile file, const Listed& entry, std::uint64_t most, std::string& bytes) {
    // Cleared first because `stage` reuses one buffer for many entries. After a failure it holds
    // the pieces that came before the stop.
    bytes.clear();
    return read(file, entry, most, [&bytes](const char* piece, std::size_t count) {
        bytes.append(piece, count);
        return true;
    });
}

std::vector<unsigned char> fromHex(std::string_view hex) {
    if (hex.size() < 2) return {};
    std::vector<unsigned char> out(hex.size() / 2);
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, the whole text must be hex digits in pairs.
    // Otherwise the result is empty, which `verify` refuses by its size.
    if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0) return {};
    out.resize(length);
    return out;
}

std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// Plain files as they take their places: the file that was there waits beside it until the whole update is in.
struct Placing {
    struct Placed {
        std::filesystem::path final;
        bool hadOld = false;
    };
    std::vector<Placed> placed;

    bool place(const std::filesystem::path& part, const std::filesystem::path& final) {
        std::error_code error;
        // `symlink_status` looks at a link itself, not at its target. A link is therefore moved
        // aside like a file, even if it points to a folder or to nothing.
        const auto status = std::filesystem::symlink_status(final, error);
        Placed entry{final, std::filesystem::exists(status)};
        // A folder in the way is not the update's to take away.
        if (std::filesystem::is_directory(status)) {
            engine::Log::warn("update: {} is a folder", final.string());
            return false;
        }
        if (entry.hadOld) {
            const auto previous = withSuffix(final, kPreviousSuffix);
            // Clears a leftover from an earlier run. A failure here is not tested, since the
            // rename sets `error` anew and decides.
            std::filesystem::remove(previous, error);
            std::filesystem::rename(final, previous, error);
            if (error) {
                engine::Log::warn("update: cannot move {} aside: {}", final.string(), error.message());
                return false;
            }
        }
        std::filesystem::rename(part, final, error);
        if (error) {
            engine::Log::warn("update: cannot move {} into place: {}", final.string(), error.message());
            std::error_code ignored;
            // This file is not in `placed` yet, so `undo` would not know of it; the old one has to
            // be put back here.
            if (entry.hadOld) std::filesystem::rename(withSuffix(final, kPreviousSuffix), final, ignored);
            return false;
        }
        placed.push_back(std::move(entry));
        return true;
    }

    // Puts back what was there, latest first.
    void undo() {
        std::error_code ignored;
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            std::filesystem::remove(it->final, ignored);
            if (it->hadOld) std::filesystem::rename(withSuffix(it->final, kPreviousSuffix), it->final, ignored);
        }
        // The empty list turns a later `keep` into a no-op, which `apply` and `applyToFile` rely
        // on when they call it after a failure.
        placed.clear();
    }

    // Ends the chance to go back: the replaced files are deleted, so call it only when nothing
    // that follows can still fail the update.
    void keep() {
        std::error_code ignored;
        for (const Placed& entry : placed) {
            if (entry.hadOld) std::filesystem::remove(withSuffix(entry.final, kPreviousSuffix), ignored);
        }
        placed.clear();
    }
};

// Plain files written under temporary names, and the folders made for them, gone again unless they are placed.
struct Staging {
    // Nothing here cleans up by itself: `stage` calls `clear` through its `stop` on failure. It
    // must not be called after a successful placing, because removing the made folders would take
    // the placed files with them.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files;  // part, final
    std::vector<std::filesystem::path> madeFolders;

    bool makeFolderOf(const std::filesystem::path& file) {
        std::filesystem::path top;
        std::error_code error;
        // Climbs to the outermost folder that is missing. If "s" exists and the file is
        // "s/high/snd/a.mp3.part", `top` becomes first "s/high/snd" and then "s/high", so removing
        // that one folder later undoes the whole chain.
        for (auto folder = file.parent_path(); !folder.empty() && !std::filesystem::exists(folder, error);
             folder = folder.parent_path()) {
            top = folder;
            // A root is its own parent, so without this the climb would not end.
            if (folder == folder.parent_path()) break;
        }
        // Nothing is missing, but the parent may still be a file, which cannot hold the new one.
        if (top.empty()) return std::filesystem::is_directory(file.parent_path(), error);
        // Recorded before the folders are made, so that a chain made only in part is removed too.
        madeFolders.push_back(top);
        std::filesystem::create_directories(file.parent_path(), error);
        return !error;
    }

    void clear() {
        std::error_code ignored;
        for (const auto& [part, final] : files) std::filesystem::remove(part, ignored);
        for (const auto& folder : madeFolders) std::filesystem::remove_all(folder, ignored);
        files.clear();
        madeFolders.clear();
    }
};

}  // namespace

bool isPlainFile(std::string_view name) {
    // Any mark anywhere in the name is enough: "high/snd/a.mp3" is a plain file, "high/ui/a.png"
    // is not.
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
    // "res/high/a.mp3" becomes "high/a.mp3"; a name without "high/" is kept whole. Cutting at the
    // front adds no ".." part, so a name that passed `isSafeName` still has none.
    const auto high = name.find(kHigh);
    return std::string(high == std::string_view::npos ? name : name.substr(high));
}

std::string packageKey(std::string_view name) {
    // Unlike `plainPath`, this drops "high/" itself: "res/high/ui/a.png" becomes "ui/a.png".
    const auto high = name.find(kHigh);
    return std::string(high == std::string_view::npos ? name : name.substr(high + kHigh.size()));
}

bool isSafeName(std::string_view name) {
    // A colon is refused as well, since on Windows it can introduce a drive.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // `<=` gives the empty part after a trailing slash its turn. For "a/" that part ends at 2, the
    // size, and passes; for "a//b" the empty part ends at 2 of 4 and is refused.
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
    // `sodium_init` returns 1 when the library is already set up, so only a negative value is a
    // failure.
    if (sodium_init() < 0) return false;
    const std::vector<unsigned char> key = fromHex(publicKeyHex);
    // The check below reads a fixed number of bytes from both pointers, so the lengths must be
    // exact before it runs. A missing or malformed key arrives here empty and fails as well.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       key.data()) == 0;
}

std::uint64_t unpackedLimit(std::uint64_t declaredBytes) {
    constexpr std::uint64_t kTimes = 4;
    constexpr std::uint64_t kMargin = std::uint64_t(64) << 20;
    constexpr std::uint64_t kMost = std::uint64_t(1) << 40;
    // The size is capped before it is multiplied, so the product cannot overflow. 10 MiB gives 10
    // * 4 + 64 = 104 MiB, 0 gives 64 MiB, and nothing gives more than 1 TiB.
    return std::min(kMost, std::min(declaredBytes, kMost) * kTimes + kMargin);
}

namespace {

// Everything but the last step: names and signatures checked, plain files placed (their old files kept aside in
// `placing`) and the package's entries flushed into `package`.
Outcome stage(const std::filesystem::path& zipPath, const std::filesystem::path& storage, engine::Package& package,
              std::string_view publicKeyHex, const Limits& limits, Placing& placing) {
    Outcome outcome;
    Zip zip(zipPath);
    // The outcome still holds its default result, `CannotRead`.
    if (!zip.file) return outcome;
    std::vector<Listed> entries;
    outcome.result = list(zip.file, entries, outcome.entry);
    if (outcome.result != Result::Applied) return outcome;

    // Names: safe, each once, and no plain file where another needs a folder.
    std::set<std::string> names, plainPaths;
    for (const Listed& entry : entries) {
        outcome.entry = entry.name;
        // Set ahead of the test so that the early return carries it. The clash check after this
        // loop also returns with this value, so it must not be changed in between.
        outcome.result = Result::BadName;
        if (!isSafeName(entry.name) || !names.insert(entry.name).second) return outcome;
        // Folders and signatures are left out because the writing loop below skips them too.
        if (isPlainFile(entry.name) && !entry.name.ends_with('/') && !entry.name.ends_with(kSignatureSuffix)) {
            plainPaths.insert(plainPath(entry.name));
        }
    }
    for (const std::string& path : plainPaths) {
        // The set is sorted, so the first path at or after "a.mp3/" shows whether anything lies
        // inside "a.mp3". Looking at the next neighbour would not do: "a.mp3-b.mp3" sorts between
        // the two, as "-" comes before "/".
        const auto inside = plainPaths.lower_bound(path + "/");
        if (inside != plainPaths.end() && inside->starts_with(path + "/")) {
            outcome.entry = *inside;
            return outcome;
        }
    }

    // Signatures, before anything is written.
    auto find = [&entries](std::string_view name) -> const Listed* {
        for (const Listed& entry : entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    };
    for (const Listed& entry : entries) {
        // A signature's own name contains the library mark; without this skip it would need a
        // signature of its own.
        if (!isLibrary(entry.name) || entry.name.ends_with(kSignatureSuffix) || entry.name.ends_with('/')) continue;
        outcome.entry = entry.name;
        const Listed* signatureEntry = find(entry.name + std::string(kSignatureSuffix));
        std::string bytes, signature;
        if (signatureEntry) {
            // The signature covers all the library's bytes, so the library is held in memory
            // whole. These bytes do not count against `left`, which starts afresh for the writing
            // pass.
            outcome.result = readWhole(zip.file, entry, limits.mostBytes, bytes);
            if (outcome.result != Result::Applied) return outcome;
            // A longer signature is no signature: it is read no further than one byte past the length.
            const Result read = readWhole(zip.file, *signatureEntry, crypto_sign_BYTES + 1, signature);
            if (read != Result::Applied && read != Result::TooLarge) {
                outcome.result = read;
                return outcome;
            }
        }
        if (!signatureEntry || !verify(bytes, signature, publicKeyHex)) {
            outcome.result = Result::BadSignature;
            return outcome;
        }
    }
    outcome.entry.clear();

    // The entries, in pieces, within the limit: plain files under temporary names, the rest into the package.
    Staging staging;
    // One budget for all entries. With 100 bytes allowed, an entry of 60 leaves 40, and a
    // following one of 50 stops with `TooLarge`.
    std::uint64_t left = limits.mostBytes;
    // From here on every failing return has to go through this, or the temporary files and new
    // folders would stay behind.
    auto stop = [&](Result result, std::string entry = {}) {
        staging.clear();
        outcome.result = result;
        outcome.entry = std::move(entry);
        outcome.plainFiles.clear();
        return outcome;
    };
    std::string bytes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Listed& entry = entries[i];
        if (limits.unpacked && i % 100 == 0) {
            // Reported before entry i is handled, skipped entries included. For 250 entries the
            // calls give 0, 40 and 80, so a listener must not wait for 100.
            const auto percent = static_cast<double>(i + 1) / static_cast<double>(entries.size()) * 100;
            limits.unpacked(static_cast<int>(percent));
        }
        if (entry.name.ends_with('/') || entry.name.ends_with(kSignatureSuffix)) continue;
        std::uint64_t taken = 0;
        Result got;
        if (isPlainFile(entry.name)) {
            const std::filesystem::path final = storage / plainPath(entry.name);
            const std::filesystem::path part = withSuffix(final, kPartSuffix);
            if (!staging.makeFolderOf(part)) return stop(Result::WriteFailed, entry.name);
            // Listed before the file is opened, so that a half-written one is deleted too.
            staging.files.emplace_back(part, final);
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            got = read(zip.file, entry, left, [&](const char* piece, std::size_t count) {
                out.write(piece, static_cast<std::streamsize>(count));
                taken += count;
                return static_cast<bool>(out);
            });
            out.close();
            // Closing writes out what is still buffered, so a full disk may show only here. This
            // also catches a file that could not be opened for an empty entry, where the sink is
            // never called.
            if (got == Result::Applied && !out) got = Result::WriteFailed;
        } else {
            got = readWhole(zip.file, entry, left, bytes);
            taken = bytes.size();
            if (got == Result::Applied) {
                const std::string key = packageKey(entry.name);
                package.remove(key);
                outcome.packageKeys.push_back(key);
                if (!package.add(key, bytes)) got = Result::WriteFailed;
            }
        }
        if (got != Result::Applied) return stop(got, entry.name);
        // Cannot wrap below zero: `read` succeeds only with at most `left` bytes.
        left -= taken;
    }
    bytes = std::string();
    if (limits.accept) {
        // At this point the new files still have their temporary names, so a refusal leaves the
        // old ones untouched.
        for (const auto& [part, final] : staging.files) {
            const std::string path = std::filesystem::relative(final, storage).generic_string();
            if (!limits.accept(path, part)) return stop(Result::Damaged, path);
        }
    }
    // Comes before the first move, so a package that cannot be written costs no plain file its
    // place.
    if (!package.flush()) return stop(Result::WriteFailed);
    for (const auto& [part, final] : staging.files) {
        if (!placing.place(part, final)) {
            // Brings back the files replaced so far; `stop` then deletes the temporary files not
            // yet moved and the folders made for them.
            placing.undo();
            return stop(Result::WriteFailed, final.lexically_relative(storage).generic_string());
        }
        const std::string relative = std::filesystem::relative(final, storage).generic_string();
        // Libraries and names holding "valdrek." are put in place like the others but not reported
        // in `plainFiles`.
        if (!isLibrary(relative) && relative.find("valdrek.") == std::string::npos) {
            outcome.plainFiles.push_back(relative);
        }
    }
    outcome.result = Result::Applied;
    return outcome;
}

}  // namespace

Outcome apply(const std::filesystem::path& zip, const std::filesystem::path& storage, engine::Package& package,
              std::string_view publicKeyHex, const Limits& limits) {
    Placing placing;
    Outcome outcome = stage(zip, storage, package, publicKeyHex, limits, placing);
    // Right for both outcomes: when `stage` fails, nothing is left in `placing`, and on success
    // the replaced files are no longer needed.
    placing.keep();
    return outcome;
}

Outcome applyToFile(const std::filesystem::path& zip, const std::filesystem::path& storage,
                    const std::filesystem::path& packageFile, std::string_view publicKeyHex, const Limits& limits) {
    Outcome outcome;
    const std::filesystem::path part = withSuffix(packageFile, kPartSuffix);
    std::error_code error;
    // `copy_file` refuses an existing target by default, so a copy left by an interrupted run
    // would block this one.
    std::filesystem::remove(part, error);
    std::shared_ptr<engine::Package> staged;
    if (std::filesystem::exists(packageFile, error)) {
        std::filesystem::copy_file(packageFile, part, error);
        if (!error) staged = engine::Package::open(part, engine::Package::Access::ReadWrite);
    } else {
        staged = engine::Package::create(part);
    }
    // Covers a failed copy as well as a package that could not be opened or created.
    if (!staged) {
        outcome.result = Result::WriteFailed;
        std::filesystem::remove(part, error);
        return outcome;
    }
    Placing placing;
    outcome = stage(zip, storage, *staged, publicKeyHex, limits, placing);
    staged.reset();  // whatever it commits now stays in the copy
    if (outcome.result == Result::Applied) {
        // The last step that can fail. The plain files are already in place by now, but their old
        // versions still wait in `placing`, so `undo` can bring them back.
        std::filesystem::rename(part, packageFile, error);
        if (error) {
            engine::Log::warn("update: cannot put {} in place: {}", packageFile.string(), error.message());
            placing.undo();
            outcome.result = Result::WriteFailed;
            outcome.plainFiles.clear();
        }
    }
    // After a failure the list is already empty and this does nothing. It must stay behind the
    // rename, since it deletes what `undo` needs.
    placing.keep();
    if (outcome.result != Result::Applied) std::filesystem::remove(part, error);
    return outcome;
}

int compareVersions(std::string_view a, std::string_view b) {
    // Takes the first level off `text` and returns its number. An empty level, or one that does
    // not start with a number, leaves `value` at 0.
    auto level = [](std::string_view& text) {
        const auto dot = text.find('.');
        const std::string_view head = text.substr(0, dot);
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
        long long value = 0;
        std::from_chars(head.data(), head.data() + head.size(), value);
        return value;
    };
    // Runs until both are used up, the shorter one supplying zeros. "10001.2" against "10001.10"
    // ties on 10001, then 2 < 10 gives -1; "1" against "1.0" gives 0.
    while (!a.empty() || !b.empty()) {
        const long long left = level(a);
        const long long right = level(b);
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

}  // namespace UpdateArchive
