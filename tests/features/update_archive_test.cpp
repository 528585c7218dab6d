// Applying update packages: safe names, signed libraries, and nothing half-applied.
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/resource.h>
#include <zip.h>

#include <fmt/format.h>
#include <json/reader.h>

#include <fstream>
#include <sstream>

#include "engine/assets/package.h"
#include "game/core/build_settings.h"
#include "game/features/update/update_archive.h"
#include "game/features/update/update_scene.h"
#include "tests/support/folders.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes the entries in the order given and does not look at the names, so odd, clashing and
// repeated names reach the archive as they are. Several tests depend on the order, because it
// decides what has already been done when a later entry fails. Returning the path lets the call
// stand inside another.
std::filesystem::path makeZip(const std::filesystem::path& path, const Entries& entries) {
    zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                  ZIP_OK);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return path;
}

// A file that does not exist reads as an empty string, so comparing with a non-empty text also
// fails when the file is gone.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh signing key pair, with the public half also as hex text, the form in which the update
// code takes it.
struct Keys {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    std::string publicHex;

    Keys() {
        // sodium_init returns 0 the first time, 1 when the library is already set up and -1 on
        // failure, so a second pair in the same process must accept 1.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey, secretKey);
        // Two hex digits for each byte and one place for the closing zero: 32 bytes need 65
        // characters.
        char hex[crypto_sign_PUBLICKEYBYTES * 2 + 1];
        sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
        publicHex = hex;
    }
    // Makes a detached signature: only the raw signature bytes, without the message, which is what
    // the .sig entry holds. Its length is fixed, so the length output is not asked for.
    std::string sign(std::string_view bytes) const {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), secretKey);
        return signature;
    }
};

// Gives each test a storage folder in a temporary place, with a package holding one old picture
// and an installed library beside it. Tests apply an archive to it and then check either the new
// contents or, through expectUntouched, that nothing at all has changed.
class UpdateArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage = folder.path() / "storage";
        std::filesystem::create_directories(storage / "high");
        package = engine::Package::create(storage / "addres.db");
        ASSERT_TRUE(package);
        package->add("images/old.png", "old picture");
        package->flush();
        folder.write("storage/high/libgame.so", "installed library");
    }

    // Applies to the package that is already open. Tests that need the package file itself
    // replaced or left alone call applyToFile with a path instead, and close this handle first.
    UpdateArchive::Outcome apply(const Entries& entries, std::string_view key) {
        return UpdateArchive::apply(makeZip(folder.path() / "update.zip", entries), storage, *package, key);
    }

    // Looks for both kinds of damage: old contents that changed and new names that appeared,
    // including the .part file written on the way. It reads through the package member, so a test
    // that closed the package must open it again before calling this.
    void expectUntouched() {
        EXPECT_EQ(readFile(storage / "high/libgame.so"), "installed library");
        EXPECT_EQ(package->read("images/old.png").value_or(""), "old picture");
        EXPECT_FALSE(package->contains("images/new.png"));
        EXPECT_FALSE(std::filesystem::exists(storage / "high/kx5_gamedata"));
        EXPECT_FALSE(std::filesystem::exists(storage / "high/kx5_gamedata.part"));
    }

    // Members are destroyed in reverse order, so the package is released before the folder that
    // holds its file.
    TempFolder folder;
    std::filesystem::path storage;
    std::shared_ptr<engine::Package> package;
    Keys keys;
};

}  // namespace

TEST_F(UpdateArchiveTest, AppliesPictures_Files_AndASignedLibrary) {
    // The leading assets/ is dropped. Names under high/images/ go into the package as images/...,
    // and the others become files under storage/high.
    const std::string library = "new library";
    const auto outcome = apply({{"assets/high/images/old.png", "new picture"},
                                {"assets/high/images/new.png", "added"},
                                {"assets/high/kx5_gamedata", "database"},
                                {"assets/high/libgame.so", library},
                                {"assets/high/libgame.so.sig", keys.sign(library)}},
                               keys.publicHex);
    ASSERT_EQ(outcome.result, UpdateArchive::Result::Applied) << outcome.entry;
    EXPECT_EQ(package->read("images/old.png").value_or(""), "new picture");
    EXPECT_EQ(package->read("images/new.png").value_or(""), "added");
    EXPECT_EQ(readFile(storage / "high/kx5_gamedata"), "database");
    EXPECT_EQ(readFile(storage / "high/libgame.so"), library);
    EXPECT_FALSE(std::filesystem::exists(storage / "high/libgame.so.part"));
    // Only the database is reported: pictures went into the package, and the library and its
    // signature are not plain files.
    EXPECT_EQ(outcome.plainFiles, std::vector<std::string>{"high/kx5_gamedata"});
}

TEST_F(UpdateArchiveTest, RefusesHostileNamesBeforeWritingAnything) {
    for (const char* name :
         {"../evil.png", "/etc/evil", "high/../../evil", "high\\..\\evil", "high/./x", "a//b", "c:/evil"}) {
        // Two good entries stand in front of the bad name, so an unchanged storage shows that all
        // names are looked at before the first write. The names cover parent steps, an absolute
        // path, backslashes, a single dot, an empty part and a drive letter.
        const auto outcome =
            apply({{"assets/high/kx5_gamedata", "database"}, {"assets/high/images/new.png", "added"}, {name, "x"}},
                  keys.publicHex);
        EXPECT_EQ(outcome.result, UpdateArchive::Result::BadName) << name;
        EXPECT_EQ(outcome.entry, name);
        expectUntouched();
    }
    // Seen from the storage folder, ../evil.png would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "evil.png"));
}

TEST_F(UpdateArchiveTest, RefusesALibraryWithoutAGoodSignatureAndKeepsTheInstalledOne) {
    const std::string library = "hostile library";
    // A second, fully valid pair: its signature is well formed and matches the bytes, and only the
    // key is the wrong one.
    Keys stranger;
    struct Case {
        const char* what;
        Entries entries;
        std::string key;
    };
    const Case cases[] = {
        {"no signature", {{"high/libgame.so", library}}, keys.publicHex},
        {"another key's signature",
         {{"high/libgame.so", library}, {"high/libgame.so.sig", stranger.sign(library)}},
         keys.publicHex},
        {"a signature of other bytes",
         {{"high/libgame.so", library}, {"high/libgame.so.sig", keys.sign("other")}},
         keys.publicHex},
        {"a short signature", {{"high/libgame.so", library}, {"high/libgame.so.sig", "short"}}, keys.publicHex},
        {"no key", {{"high/libgame.so", library}, {"high/libgame.so.sig", keys.sign(library)}}, ""},
    };
    // Taken by value because an entry is added to it. That entry is a good picture at the front,
    // which must not reach the package when the library behind it is refused. With an empty key
    // even a correct signature does not count.
    for (Case c : cases) {
        c.entries.insert(c.entries.begin(), {"high/images/new.png", "added"});
        const auto outcome = apply(c.entries, c.key);
        EXPECT_EQ(outcome.result, UpdateArchive::Result::BadSignature) << c.what;
        expectUntouched();
    }
}

TEST_F(UpdateArchiveTest, RefusesWhatIsNoZip) {
    // The file starts with the two letters of a zip but has no directory, so reading it must fail
    // before anything is applied.
    const auto outcome =
        UpdateArchive::apply(folder.write("broken.zip", "PK not really"), storage, *package, keys.publicHex);
    EXPECT_EQ(outcome.result, UpdateArchive::Result::CannotRead);
    expectUntouched();
}

TEST(UpdateOffer, NamesItsSizeInWholeMegabytesAndAtLeastOne) {
    // Whole megabytes of 1,048,576 bytes, rounded down: 500,000 gives 0 and is raised to 1, and
    // one byte above five megabytes stays 5.
    EXPECT_EQ(UpdateScene::megabytes(0), 1);
    EXPECT_EQ(UpdateScene::megabytes(500'000), 1);
    EXPECT_EQ(UpdateScene::megabytes(5 * 1024 * 1024 + 1), 5);
}

TEST(UpdateOffer, TheHighestLevelThatRoseNamesWhatIsFetched) {
    using Kind = UpdateScene::Kind;
    // The cases fit a version read as one application digit, two library digits and two resource
    // digits. 10199 to 10200 raises the library from 01 to 02, so the library is fetched although
    // the resource level falls from 99 to 00.
    const struct {
        const char* installed;
        const char* offered;
        Kind kind;
        const char* package;
        std::uint64_t bytes;
    } cases[] = {
        {"10001", "10002", Kind::Resources, "assets10002.zip", 300},
        // The library level rose: the resource level rising too does not matter.
        {"10001", "10102", Kind::Library, "libgame.zip", 200},
        {"10001", "20001", Kind::Application, "valdrek.zip", 100},
        // Only a level below the offered one counts; a higher one here brings nothing.
        {"10105", "10103", Kind::None, "", 0},
        {"10199", "10200", Kind::Library, "libgame.zip", 200},
    };
    for (const auto& c : cases) {
        // Doubled braces are how the format string writes plain ones; only the single pair is
        // replaced, and it puts the version in as a number without quotes. The first three sizes
        // belong to application, library and resources, so a library update reports 200 bytes.
        Json::Value body;
        std::istringstream(fmt::format(
            R"({{"ret": 0, "url": "http://h:1", "size": "100,200,300,0,0,0", "lastupver": {}}})", c.offered)) >>
            body;
        UpdateScene::Offer offer;
        // An answer that brings nothing new is still readable, so this returns true for Kind::None
        // too, and newer tells the two apart.
        ASSERT_TRUE(UpdateScene::readOffer(body, c.installed, offer)) << c.offered;
        EXPECT_EQ(offer.kind, c.kind) << c.installed << " -> " << c.offered;
        EXPECT_EQ(offer.package, c.package) << c.installed << " -> " << c.offered;
        EXPECT_EQ(offer.bytes, c.bytes) << c.installed << " -> " << c.offered;
        EXPECT_EQ(offer.newer, c.kind != Kind::None);
    }
}

TEST(UpdateVersions, CompareLevelByLevel) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Levels are compared as numbers, so 10001.2 comes before 10001.10, which a comparison of text
    // would turn round. A level left out counts as 0, which makes 10001 equal to 10001.0, and an
    // earlier level outweighs all later ones.
    for (const Case& c : {Case{"10001", "10001", 0}, Case{"10001", "10002", -1}, Case{"10001.2", "10001.10", -1},
                          Case{"10002", "10001.9", 1}, Case{"10001", "10001.0", 0}, Case{"", "1", -1}}) {
        EXPECT_EQ(UpdateArchive::compareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
        // Swapping the two must turn the sign, which catches a comparison that looks at the extra
        // levels of one side only.
        EXPECT_EQ(UpdateArchive::compareVersions(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
}

TEST(UpdateOffer, ReadsTheGatewaysAnswerAndRefusesWhatItCannotUse) {
    struct Case {
        const char* body;
        bool usable;
        bool newer;
    };
    // To be usable an answer needs a ret that is present and 0, and an http address. The six sizes
    // are required only when the offered version is above the installed 10001.
    const Case cases[] = {
        {R"({"ret": 0, "url": "http://h:1", "size": "0,0,900,0,0,0", "lastupver": 10002})", true, true},
        {R"({"ret": 0, "url": "http://h:1", "size": "0,0,900,0,0,0", "lastupver": 10001})", true, false},
        // An offer of size 0 is still an update: the box names 1 MB.
        {R"({"ret": 0, "url": "http://h:1", "size": "0,0,0,0,0,0", "lastupver": 10002})", true, true},
        {R"({"ret": 0, "url": "file:///etc", "size": "0,0,900,0,0,0", "lastupver": 10002})", false, true},
        {R"({"ret": 0, "url": "http://h:1", "size": "0,0,900", "lastupver": 10002})", false, false},
        // Fewer than six sizes stop only an update that is due.
        {R"({"ret": 0, "url": "http://h:1", "size": "0,0,900", "lastupver": 10001})", true, false},
        {R"({"ret": 0, "url": "http://h:1", "lastupver": 10001})", true, false},
        {R"({"ret": 3, "url": "http://h:1", "size": "0,0,900,0,0,0", "lastupver": 10002})", false, false},
        {R"({"url": "http://h:1", "size": "0,0,900,0,0,0", "lastupver": 10002})", false, false},
    };
    for (const Case& c : cases) {
        Json::Value body;
        std::istringstream(c.body) >> body;
        UpdateScene::Offer offer;
        EXPECT_EQ(UpdateScene::readOffer(body, "10001", offer), c.usable) << c.body;
        // The offer is looked at only after an answer that was accepted, so the newer flag of the
        // refused rows plays no part.
        if (c.usable) {
            EXPECT_EQ(offer.newer, c.newer) << c.body;
        }
    }
}

// The build's stand-in pair: its seed signs what the client, built with its public key, accepts.
TEST_F(UpdateArchiveTest, TheBuildsStandInKeySignsWhatTheClientTrusts) {
    const auto folderOfKey = contentFolder().parent_path() / "stand_in_update_key";
    std::string seedHex;
    std::ifstream(folderOfKey / "seed.hex") >> seedHex;
    // The seed stays empty when its file cannot be read, and the test is then skipped instead of
    // failing.
    if (seedHex.empty()) GTEST_SKIP() << "the build was given a key of its own";
    unsigned char seed[crypto_sign_SEEDBYTES];
    ASSERT_EQ(sodium_hex2bin(seed, sizeof seed, seedHex.data(), seedHex.size(), nullptr, nullptr, nullptr), 0);
    // The constructor draws a random pair, and the next line overwrites both halves with the pair
    // that belongs to the seed. The hex text still describes the random one, so it must not be
    // used here; the check runs against the key in the build settings.
    Keys pair;
    // The same seed gives the same pair each time, so the library is accepted only if the seed
    // matches the public key the build carries.
    crypto_sign_seed_keypair(pair.publicKey, pair.secretKey, seed);
    const std::string library = "library of this build";
    const auto outcome = apply({{"high/libgame.so", library}, {"high/libgame.so.sig", pair.sign(library)}},
                               BuildSettings::kUpdatePublicKey);
    EXPECT_EQ(outcome.result, UpdateArchive::Result::Applied);
    EXPECT_EQ(readFile(storage / "high/libgame.so"), library);
}

// A write that fails after the package has taken entries: the package file is the one from before, and the files
// of the update are gone again.
TEST_F(UpdateArchiveTest, AnUpdateThatFailsHalfWayLeavesThePackageFileAsItWas) {
    package.reset();
    const auto packageFile = storage / "addres.db";
    // A file where the music folder should be makes the plain file unwritable.
    folder.write("storage/high/music", "in the way");
    // The picture comes first so that the package has already taken it when the tune cannot be
    // written.
    const auto zip =
        makeZip(folder.path() / "update.zip", {{"high/images/new.png", "added"}, {"high/music/theme.mp3", "tune"}});
    const auto failed = UpdateArchive::applyToFile(zip, storage, packageFile, keys.publicHex);
    EXPECT_EQ(failed.result, UpdateArchive::Result::WriteFailed);
    // The half-filled working file next to the package must be gone as well, or a later update
    // would find it.
    EXPECT_FALSE(std::filesystem::exists(storage / "addres.db.part"));
    package = engine::Package::open(packageFile, engine::Package::Access::ReadWrite);
    ASSERT_TRUE(package);
    expectUntouched();
    package.reset();

    // With the obstacle gone the very same archive applies, which shows that the earlier failure
    // came from the blocked folder and not from the archive.
    std::filesystem::remove(storage / "high/music");
    const auto applied = UpdateArchive::applyToFile(zip, storage, packageFile, keys.publicHex);
    EXPECT_EQ(applied.result, UpdateArchive::Result::Applied);
    package = engine::Package::open(packageFile, engine::Package::Access::ReadOnly);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->read("images/new.png").value_or(""), "added");
    // The update adds to the package; entries it does not name stay.
    EXPECT_EQ(package->read("images/old.png").value_or(""), "old picture");
    EXPECT_EQ(readFile(storage / "high/music/theme.mp3"), "tune");
}

namespace {

// The most memory this process has held so far, in bytes.
std::uint64_t peakMemory() {
    // Linux reports this value in units of 1,024 bytes, hence the factor. It is a high-water mark
    // that never falls, so a difference between two readings shows how far the peak has risen, not
    // what is in use now.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// One stored entry whose directory says it unpacks to `declared` bytes, written raw so the lie is kept.
std::filesystem::path makeLyingZip(const std::filesystem::path& path, const std::string& name,
                                   const std::string& bytes, unsigned long declared) {
    zipFile zip = zipOpen(path.string().c_str(), APPEND_STATUS_CREATE);
    zip_fileinfo info{};
    // Method 0 stores the bytes as they are, and the final 1 selects raw mode, in which the
    // closing call takes the size from the caller instead of counting what was written.
    EXPECT_EQ(zipOpenNewFileInZip2(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1), ZIP_OK);
    zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    // No checksum: an entry that ends before its declared size is never checked against one.
    zipCloseFileInZipRaw(zip, declared, 0);
    zipClose(zip, nullptr);
    return path;
}

}  // namespace

// Each case runs in a process of its own, so the peak is this case's. A declared size is never allocated up front,
// and the unpacked total stops at the limit however small the archive is.
TEST_F(UpdateArchiveTest, DeclaredSizesAreNotTrustedAndTheUnpackedTotalIsLimited) {
    // Read before the first archive, so that memory taken by the setup is not counted against the
    // update.
    const std::uint64_t before = peakMemory();
    // Five real bytes that claim to be 4,294,967,280. The entry ends long before its stated size,
    // and that makes it unreadable.
    const auto lying = makeLyingZip(folder.path() / "lying.zip", "high/images/new.png", "12345", 0xFFFFFFF0ul);
    EXPECT_EQ(UpdateArchive::apply(lying, storage, *package, keys.publicHex).result,
              UpdateArchive::Result::CannotRead);
    expectUntouched();

    // Three entries of 6 MiB of zeros each, a few kilobytes compressed, against a limit of 16 MiB.
    const std::string zeros(6u << 20, '\0');
    // The first two entries add up to 12 MiB and pass the limit of 16; the third would make 18.
    // That is why the failure names b.png, the last one.
    const auto bomb = makeZip(folder.path() / "bomb.zip",
                              {{"high/images/new.png", zeros}, {"high/music/a.mp3", zeros}, {"high/images/b.png", zeros}});
    // Shows that the archive itself is small, so only counting the unpacked bytes can stop it.
    EXPECT_LT(std::filesystem::file_size(bomb), 100'000u);
    package.reset();
    const auto packageFile = storage / "addres.db";
    // The braces give the limit on unpacked bytes and an empty check, so no plain file is turned
    // down by a callback.
    const auto outcome = UpdateArchive::applyToFile(bomb, storage, packageFile, keys.publicHex, {16u << 20, {}});
    EXPECT_EQ(outcome.result, UpdateArchive::Result::TooLarge);
    EXPECT_EQ(outcome.entry, "high/images/b.png");
    package = engine::Package::open(packageFile, engine::Package::Access::ReadWrite);
    ASSERT_TRUE(package);
    expectUntouched();
    // The tune was the second entry, before the limit was hit, so undoing must take away the
    // folder made for it too.
    EXPECT_FALSE(std::filesystem::exists(storage / "high/music"));
    // Far below the 4 GB the first archive once asked for: about 40 MB here, and up to 80 MB under the address
    // sanitizer, which holds freed blocks back for a while.
    EXPECT_LT(peakMemory() - before, std::uint64_t(256) << 20);
    RecordProperty("peakMegabytes", static_cast<int>((peakMemory() - before) >> 20));

    // The limit follows the update's size, with room for what compresses well.
    EXPECT_EQ(UpdateArchive::unpackedLimit(1'200'000), 4'800'000u + (64u << 20));
    // The archive is under 100,000 bytes, yet the fixed 64 MiB alone leave room for its 18 MiB, so
    // the same file applies under the ordinary limit. This runs last because it changes the
    // package.
    EXPECT_EQ(UpdateArchive::apply(bomb, storage, *package, keys.publicHex,
                                   {UpdateArchive::unpackedLimit(std::filesystem::file_size(bomb)), {}})
                  .result,
              UpdateArchive::Result::Applied);
}

// A name must fit its buffer whole; one cut short would be another name.
TEST_F(UpdateArchiveTest, NamesTooLongOrClashingAreRefusedAndLeaveNothing) {
    // Lengths count the whole name. The second case has 5 characters in front, kLongestName - 8
    // letters and 4 at the end, which is one more than allowed. The last two cases have names that
    // are fine alone and clash only with each other.
    const struct {
        Entries entries;
        std::string what;
    } cases[] = {
        {{{"high/images/" + std::string(1100, 'a') + ".png", "long"}}, "a name of 1,116 bytes"},
        {{{"high/" + std::string(UpdateArchive::kLongestName - 8, 'b') + ".mp3", "long"}}, "a name of 1,024 bytes"},
        {{{"high/lnk.mp3", "a"}, {"high/lnk.mp3/evil.mp3", "b"}}, "a file where a folder of another goes"},
        {{{"high/images/new.png", "a"}, {"high/images/new.png", "b"}}, "a name twice"},
    };
    for (const auto& c : cases) {
        const auto outcome = apply(c.entries, keys.publicHex);
        EXPECT_EQ(outcome.result, UpdateArchive::Result::BadName) << c.what;
        expectUntouched();
        // The clashing pair could leave its first file behind, under its own name or as a .part,
        // and expectUntouched does not know these names.
        EXPECT_FALSE(std::filesystem::exists(storage / "high/lnk.mp3")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(storage / "high/lnk.mp3.part")) << c.what;
    }
    // 5 + (kLongestName - 9) + 4 is exactly the limit, so this name must still fit. It goes last
    // because it is the one that is really applied.
    const std::string longest = "high/" + std::string(UpdateArchive::kLongestName - 9, 'c') + ".png";
    ASSERT_EQ(longest.size(), UpdateArchive::kLongestName);
    EXPECT_EQ(apply({{longest, "fits"}}, keys.publicHex).result, UpdateArchive::Result::Applied);
}

// A file that cannot take its place, after others have taken theirs: those go back to what they were, and the update
// is not applied.
TEST_F(UpdateArchiveTest, AFileThatCannotTakeItsPlaceUndoesTheOthers) {
    package.reset();
    folder.write("storage/high/a.mp3", "old tune");
    // A folder with something in it stands at the name of an incoming file, so that file can be
    // written as a .part but cannot be moved into place.
    folder.write("storage/high/z.mp3/inside", "a folder where a file goes");
    // a.mp3 comes before z.mp3, so its new version has already replaced the old one when the move
    // of z.mp3 fails. That makes the test cover the way back and not just an early stop.
    const auto zip = makeZip(folder.path() / "update.zip",
                             {{"high/a.mp3", "new tune"}, {"high/images/new.png", "added"}, {"high/z.mp3", "x"}});
    const auto failed = UpdateArchive::applyToFile(zip, storage, storage / "addres.db", keys.publicHex);
    EXPECT_EQ(failed.result, UpdateArchive::Result::WriteFailed);
    EXPECT_EQ(failed.entry, "high/z.mp3");
    EXPECT_EQ(readFile(storage / "high/a.mp3"), "old tune");
    // None of the names used along the way may remain: unfinished files, the old version set
    // aside, or the working package.
    for (const char* left : {"high/a.mp3.part", "high/a.mp3.previous", "high/z.mp3.part", "addres.db.part"}) {
        EXPECT_FALSE(std::filesystem::exists(storage / left)) << left;
    }
    package = engine::Package::open(storage / "addres.db", engine::Package::Access::ReadOnly);
    ASSERT_TRUE(package);
    expectUntouched();
}

// The last look at a plain file keeps the old one when it says no.
TEST_F(UpdateArchiveTest, APlainFileTheCheckRefusesLeavesTheOldInPlace) {
    folder.write("storage/high/kx5_gamedata", "old database");
    std::vector<std::string> looked;
    UpdateArchive::Limits limits;
    // The callback gets the entry's name and the path where its bytes lie at that moment. Reading
    // the file here shows that it is already complete when the question is asked, and returning
    // false refuses it.
    limits.accept = [&looked](const std::string& path, const std::filesystem::path& written) {
        looked.push_back(path + "=" + readFile(written));
        return path != "high/kx5_gamedata";
    };
    const auto outcome = UpdateArchive::apply(
        makeZip(folder.path() / "update.zip", {{"high/music/a.mp3", "tune"}, {"high/kx5_gamedata", "empty"}}), storage,
        *package, keys.publicHex, limits);
    EXPECT_EQ(outcome.result, UpdateArchive::Result::Damaged);
    EXPECT_EQ(outcome.entry, "high/kx5_gamedata");
    // Both files were looked at, in the order of the archive. Accepting the first does not save
    // it: one refusal rejects the whole update, so the music folder must be gone too.
    EXPECT_EQ(looked, (std::vector<std::string>{"high/music/a.mp3=tune", "high/kx5_gamedata=empty"}));
    // Checked by hand instead of through expectUntouched, which demands that no kx5_gamedata
    // exists, while this test starts with one.
    EXPECT_EQ(readFile(storage / "high/kx5_gamedata"), "old database");
    EXPECT_FALSE(std::filesystem::exists(storage / "high/music"));
    EXPECT_FALSE(std::filesystem::exists(storage / "high/kx5_gamedata.part"));
}
