#include "game/app/core_wiring.h"

#include "engine/http/http_client.h"
#include "engine/input/keypad.h"
#include "engine/scene/director.h"
#include "game/app/application.h"
#include "game/core/diagnostics/crash_handler.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/handler.h"
#include "game/net/net_manager.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/widgets/menus.h"

namespace CoreWiring {

namespace {

// Keeps the crash handler's copy of the player current, so that a crash reads values stored beforehand.
struct PlayerWatcher : engine::Object {
    Events::EVENT_EXE onPlayerChanged(Events::EventInfo&) {
        if (PlayerData* player = DataManager::getInstance()->getPlayerData(true)) {
            CrashHandler::notePlayer(player->getCharacterId(), player->getGrade());
        }
        return Events::EVENT_EXE_DONE;
    }
};

}  // namespace

void install() {
    Language::setSource({[](LanguageID id) { return DBManager::getInstance()->queryLanguage(id); },
                         [](const std::string& key) { return DBManager::getInstance()->queryLanguage(key); }});

    engine::Director& director = engine::Director::instance();
    Utils::HostHooks& host = Utils::hostHooks();
    host.stopAnimation = [&director] { director.pause(); };
    host.endDirector = [&director] { director.end(); };
    host.playerName = [] {
        PlayerData* player = DataManager::getInstance()->getPlayerData(true);
        return player ? player->getName() : std::string();
    };

    GameApplication::Plugins& plugins = GameApplication::plugins();
    plugins.setupDirector = [&director] { director.setFrameInterval(1.f / 30); };
    plugins.startAnimation = [&director] { director.resume(); };
    plugins.frame = [&director] { director.step(director.frameInterval()); };
    plugins.pause = [&director] {
        director.pause();
        CustomAudio::getInstance()->pauseBackgroundMusic();
    };
    plugins.resume = [&director] {
        director.resume();
        CustomAudio::getInstance()->resumeBackgroundMusic();
    };
    plugins.preloadMusic = [] { CustomAudio::getInstance()->preloadBackgroundMusic(0); };
    // The first keypad handler, alive for the run; scenes and screens that act on a key add their own.
    plugins.installKeypad = [] {
        static const engine::Ref<CustomKeypadDelegate> delegate = [] {
            engine::Ref<CustomKeypadDelegate> made = engine::makeRef<CustomKeypadDelegate>();
            engine::KeypadDispatcher::instance().add(made);
            return made;
        }();
    };

    NetManager::Hooks& net = NetManager::hooks();
    // The transport's tips take the same road as the handlers' prompts.
    net.showTip = [](const std::string& text) { Handlers::showText(text, Handlers::kPromptKind); };
    net.isReconnect = [] { return DataManager::getInstance()->getISNetReconnect(); };
    net.accountBound = [] { DataManager::getInstance()->setAccountIsBind(true); };
    net.httpGet = [](const std::string& url, const std::string& tag,
                     std::function<void(bool, const std::string&)> done) {
        engine::HttpRequest request;
        request.url = url;
        request.tag = tag;
        engine::HttpClient::shared().send(
            std::move(request),
            [done = std::move(done)](const engine::HttpResponse& reply) { done(reply.succeeded, reply.body); });
    };

    static PlayerWatcher watcher;
    Events::EventInterface::PushCallbackEvent(Events::CE_PLAYER_DATA_CHANGED, &watcher,
                                              &PlayerWatcher::onPlayerChanged);
}

}  // namespace CoreWiring
