/*
 * Answers the game's host calls on a desktop from one method table, filled while the bridge is
 * constructed. Plain questions are answered from the options, from fixed values or from small
 * files in the state folder. Login and payment return nothing at once: their result is posted back
 * to the game as text with fields parted by semicolons. Many entries hold a pointer to the bridge,
 * so it must outlive every use of the table. Two atomics link it to the host, which sets the
 * network state and reads the restart wish.
 */
#include "hosts/desktop/bridge.h"

#include <unistd.h>

#include <random>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/sealed_file.h"
#include "game/core/utils/strings.h"
#include "server/core/channel_proof.h"

namespace DesktopBridge {

namespace {

namespace fs = std::filesystem;
using engine::Host::StringArray;
using std::int32_t;
using std::int64_t;
using std::string;

constexpr const char* kBridge = UtilJNI::kBridgeClass;
constexpr const char* kActivity = ConfigData::kDefaultActivityClass;
// The own account, sealed with a key of its own beside it.
constexpr const char* kAccountFile = "account.bin";
constexpr const char* kAccountKey = "account.key";

// The game's own entries for the platform's answers.
void answerLogin(const string& result) {
    // Posted instead of called, so the game gets the result after its own host call has returned.
    engine::Host::post(kBridge, "LoginFinishedCallBack", {engine::Host::Value(result)});
}

void answerPayment(const string& result) {
    engine::Host::post(kBridge, "RechargeUiFinishedCallBack", {engine::Host::Value(result)});
}

// The device id and the login and instance notes are the player's own: no other user reads them.
constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

// The folders come first because the game is later given their paths as they stand. Creating them
// also creates the state folder itself, and the error code keeps a failure from throwing here. The
// entries capture `this`, which stays valid for the life of the object because its atomic members
// rule out copying and moving.
Bridge::Bridge(Options options) : options_(std::move(options)), table_(std::make_shared<engine::Host::MethodTable>()) {
    std::error_code error;
    for (const char* folder : {"storage", "app", "writable"}) fs::create_directories(options_.state / folder, error);
    addBridgeMethods();
    addActivityMethods();
}

// A file that cannot be read and an empty one give the same answer, so callers take empty as
// "nothing saved yet".
string Bridge::readText(const char* file) const {
    return engine::Files::readAt(options_.state / file).value_or("");
}

// The file is replaced as a whole, so an interrupted write does not leave half a note under the
// real name.
void Bridge::writeText(const char* file, const string& text) const {
    engine::Files::writeAtomic(options_.state / file, text, kOwnerOnly);
}

// Made on the first request and read back from then on. Both the login answers and `getIMEI` use
// it, so deleting the file makes the player a new user to the login.
string Bridge::deviceId() const {
    string id = readText("device_id");
    if (!id.empty()) return id;
    std::random_device random;
    // Four groups padded to four hex digits, 0xa3 becoming 00a3, so the part after the prefix is
    // 16 digits long whatever the draw.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:04x}", random() & 0xFFFF);
    id = "desktop-" + id;
    writeText("device_id", id);
    return id;
}

string Bridge::savedAccount() const {
    return SealedFile::read(options_.state / kAccountFile, options_.state / kAccountKey).value_or("");
}

bool Bridge::accountLost() const {
    return SealedFile::lost(options_.state / kAccountFile, options_.state / kAccountKey);
}

// The two parts are joined with a star and sealed as one text: "ann" and "pw" are kept as
// "ann*pw". `getUserMsg` hands that same joined text back, so the reader has to split it.
void Bridge::saveAccount(const string& name, const string& password) const {
    SealedFile::write(options_.state / kAccountFile, options_.state / kAccountKey, name + "*" + password);
}

void Bridge::addBridgeMethods() {
    engine::Host::MethodTable& t = *table_;
    for (const char* name : {"getChannelId", "getBaseChannelId", "getRechargeChannelId", "getChannelIdForRes"}) {
        t.add(kBridge, name, "()Ljava/lang/String;", [] { return string("11001"); });
    }
    // The login answer below switches on the same option, so the road the game takes and the form
    // of the answer match.
    t.add(kBridge, "getPlatformType", "()I", [this] { return int32_t{options_.platformType}; });
    t.add(kBridge, "getPlaformId", "()I", [] { return int32_t{0}; });
    t.add(kBridge, "getPackageName", "()Ljava/lang/String;", [] { return string(kActivity); });
    t.add(kBridge, "getGatewayBase", "()Ljava/lang/String;", [this] { return options_.gateway; });
    // The stand-in server issues pay orders at the same gateway.
    t.add(kBridge, "getRechargeGatewayBase", "()Ljava/lang/String;", [this] { return options_.gateway; });
    // Loaded at each call, so a change by the host shows at the next question. The load also
    // yields a plain bool, as the atomic itself cannot be copied out.
    t.add(kBridge, "isNetworkAvailable", "()Z", [this] { return network_.load(); });
    t.add(kBridge, "getVsnprintf", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
          [](const string& format, const StringArray& texts) { return Utils::fillPlaceholders(format, texts); });
    t.add(kBridge, "setUserMsg", "(Ljava/lang/String;Ljava/lang/String;)V",
          [this](const string& name, const string& password) { saveAccount(name, password); });
    t.add(kBridge, "getUserMsg", "()Ljava/lang/String;", [this] { return savedAccount(); });
    t.add(kBridge, "isUserMsgLost", "()Z", [this] { return accountLost(); });
    t.add(kBridge, "getIsFirstLogin", "()Ljava/lang/String;", [this] { return readText("first_login"); });
    t.add(kBridge, "setIsFirstLogin", "(Ljava/lang/String;)V",
          [this](const string& text) { writeText("first_login", text); });
    t.add(kBridge, "getInstanceMsg", "()Ljava/lang/String;", [this] { return readText("instance_progress"); });
    t.add(kBridge, "setInstanceMsg", "(Ljava/lang/String;)V",
          [this](const string& text) { writeText("instance_progress", text); });
    t.add(kBridge, "getSDcardSize", "()J", [this] {
        std::error_code error;
        // When the query fails, the standard library sets the space to the largest unsigned value,
        // which this cast turns into -1.
        return static_cast<int64_t>(fs::space(options_.state, error).available);
    });
    // The logo waits for this answer before it starts.
    t.add(kBridge, "setGameInto", "()V", [] { answerLogin("1"); });
    // A stand-in of the platform's own login screen: it answers at the next frame, with the result code that the
    // login road of the platform type waits for.
    t.add(kBridge, "ptLogin", "(I)V", [this](int32_t kind) {
        const string id = deviceId();
        engine::Log::info("host: platform login {}", kind);
        // The user's proof stands where each platform puts its session or token; those without such a field (the
        // channel's, and the regional edition's, whose token is its fixed edition code) carry it after the user's id.
        const string proof = server::channelProof(options_.channelSecret, id);
        // Starts with a semicolon so that a result code can stand directly before it. For type 1,
        // kind 1, id D and proof P the whole answer is
        // "100;D;P;desktop;0;desktop;desktop-pf;desktop-pay".
        const string tokens = ";" + id + ";" + proof + ";desktop;0;desktop;desktop-pf";
        switch (options_.platformType) {
            case 1:
            case 7: return answerLogin((kind == 1 ? "100" : "200") + tokens + ";desktop-pay");
            // The platform SDK of type 5 answers with its session, its user id and the SDK's name.
            case 5: return answerLogin("20006;" + proof + ";" + id + ";desktop-sdk");
            case 2:
            case 3:
            case 4:
                // Facebook is 10102; Google is 10101 (10103 on type 4); the visitor (0) logs in with its own account.
                if (kind == 10102) return answerLogin("10102;" + proof + ";" + id + "." + proof);
                // Both kinds are answered with the code 10101, so the game sees one result code
                // for either.
                if (kind == 10101 || kind == 10103) return answerLogin("10101;" + proof + ";" + id + "." + proof);
                // For these three types any other kind posts nothing, and the game gets no login
                // callback from this call.
                return;
            case 6: return answerLogin("1003;" + id + "." + proof);
            case 8: return answerLogin("11001;" + id + ";" + proof + ";LoginSuc");
            // Takes type 0 and any number outside the cases. The fields are those of types 1 and
            // 7, but the code is 100 whatever the kind.
            default: return answerLogin("100" + tokens + ";desktop-pay");
        }
    });
    // Logout comes back through the login callback. It has the same four fields as the type 8
    // login, with user id and proof left empty, so the last field tells the two apart.
    t.add(kBridge, "letUserLogout", "()V", [] { answerLogin("11001;;;LogoutSuc"); });
    // Stand-ins of the platform's payment screen: every payment goes through with its order id.
    auto paid = [](const string& order) { answerPayment("0;" + order); };
    // The same name is added twice with different signatures, one for each overload the game may
    // call. In both the order id is the second argument.
    t.add(kBridge, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;)V",
          [paid](int32_t, const string& order, const string&) { paid(order); });
    t.add(kBridge, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          [paid](int32_t, const string& order, const string&, const string&) { paid(order); });
    t.add(kBridge, "RechargeQVPlaform", "(ILjava/lang/String;Ljava/lang/String;I)V",
          [paid](int32_t, const string& order, const string&, int32_t) { paid(order); });
    // Raw entries receive their arguments as a span, so the order id is picked by position: here
    // the last of six strings, index 5.
    t.addRaw(kBridge, "rechargePlatformVanTo",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
             "Ljava/lang/String;)V",
             [paid](std::span<const engine::Host::Value> args) {
                 paid(std::get<string>(args[5]));
                 return engine::Host::Value();
             });
    t.addRaw(kBridge, "RAVSdkRechargeHandle",
             "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
             "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             [paid](std::span<const engine::Host::Value> args) {
                 // Two integers come first in this signature, which puts the order id at index 2.
                 // `std::get` throws if the value there is not a string, so the index has to
                 // follow the signature.
                 paid(std::get<string>(args[2]));
                 return engine::Host::Value();
             });
    // Analytics, sharing, pages and adverts have no desktop counterpart: each is logged with its name.
    struct Logged {
        const char* name;
        const char* signature;
    };
    // Every signature here returns V, which lets one callback with an empty result serve them all.
    // A call that expects a value needs an entry of its own above.
    const Logged logged[] = {
        {"onBegin", "(Ljava/lang/String;)V"},
        {"onCompleted", "(Ljava/lang/String;)V"},
        {"onFailed", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"onPurchase", "(Ljava/lang/String;ID)V"},
        {"onUse", "(Ljava/lang/String;I)V"},
        {"onReward", "(ILjava/lang/String;)V"},
        {"setLevel", "(I)V"},
        {"onEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"talkingData", "(IIIILjava/lang/String;Ljava/lang/String;)V"},
        {"setTalkingdataappkey", "(Ljava/lang/String;)V"},
        {"setAppTalkingData", "(Ljava/lang/String;)V"},
        {"setAppsFlyer", "(IIILjava/lang/String;I)V"},
        {"setStatisticsPlayerGrade", "(I)V"},
        {"setStatisticsCreatePlayer", "()V"},
        {"setStatisticsChoiceServerId", "(I)V"},
        {"setUserId", "(IIILjava/lang/String;)V"},
        {"setUserMssage", "(ILjava/lang/String;IILjava/lang/String;)V"},
        {"setUserMssage",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"RAVSdkSubmitData",
         "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;Ljava/lang/String;)V"},
        {"setRechargeRecord", "(ILjava/lang/String;I)V"},
        {"chirpaShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"showConsultation", "()V"},
        {"showNaver", "()V"},
        {"showFloatingAdView", "()V"},
        {"hideFloatingAdView", "()V"},
        {"showStartAdView", "()V"},
        {"showPauseAdView", "()V"},
        {"download", "(Ljava/lang/String;)V"},
        {"createFolder", "(Ljava/lang/String;)V"},
        {"copySoAndRestartGame", "()V"},
        {"restartGame", "()V"},
        {"gameOver", "()V"},
        {"showLoginSuc", "()V"},
        {"recycleSourceVanto", "()V"},
        {"setLoginName", "(Ljava/lang/String;)V"},
        {"setQZAccessToken", "(Ljava/lang/String;)V"},
    };
    for (const Logged& entry : logged) {
        // The callback keeps its own copy of the name, because `entry` and the array are gone once
        // this function returns.
        const string name = entry.name;
        t.addRaw(kBridge, entry.name, entry.signature, [name](std::span<const engine::Host::Value>) {
            // Arguments may carry tokens: only the name of the call is logged.
            engine::Log::info("host: {}", name);
            return engine::Host::Value();
        });
    }
}

void Bridge::addActivityMethods() {
    engine::Host::MethodTable& t = *table_;
    // Local to this function, so the entries below copy it instead of referring to it. The copy
    // still reads the path through the bridge.
    const auto folder = [this](const char* name) { return (options_.state / name).string(); };
    t.add(kActivity, "getSDpath", "()Ljava/lang/String;", [folder] { return folder("storage"); });
    t.add(kActivity, "getAppPath", "()Ljava/lang/String;", [folder] { return folder("app"); });
    t.add(kActivity, "getJNIPackageName", "()Ljava/lang/String;", [] { return string("com.quorvex.zelk.brenmoor"); });
    t.add(kActivity, "getModelName", "()Ljava/lang/String;", [] { return string("desktop"); });
    t.add(kActivity, "getIMEI", "()Ljava/lang/String;", [this] { return deviceId(); });
    t.add(kActivity, "getDeviceInfo", "()Ljava/lang/String;", [] { return string("desktop-linux"); });
    t.add(kActivity, "networkIsWiff", "()Z", [] { return false; });
    // Only raises a flag, and nothing in the class lowers it again. The running game goes on until
    // the host reads `restartRequested`.
    t.add(kActivity, "restart", "()V", [this] { restart_ = true; });
    t.add(kActivity, "onNativeCrashed", "(II)V", [](int32_t character, int32_t level) {
        // Signal context: one write, nothing built.
        char line[96];
        // Two int32_t values take at most 11 characters each, so the line is at most 49 long. The
        // length therefore stays within the 96 bytes and can go to `write` unchecked.
        const int length = std::snprintf(line, sizeof line, "crashed: character %d level %d\n", character, level);
        // Descriptor 2 is standard error, written directly and without the log's sink.
        [[maybe_unused]] auto written = write(2, line, static_cast<std::size_t>(length));
    });
    for (const char* name : {"onShakeRegister", "onShakeUnregister", "notSDcardPrompt", "notNet"}) {
        const string logged = name;
        t.add(kActivity, name, "()V", [logged] { engine::Log::info("host: {}", logged); });
    }
}

}  // namespace DesktopBridge
