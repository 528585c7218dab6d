#include "game/scenes/game_scene.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/log.h"
#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/surface.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/core/config/config_data.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/core/utils/time_text.h"
#include "game/core/utils/util_time.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/net/net_manager.h"
#include "game/net/socket_client.h"
#include "game/protocol/kinds.h"
#include "game/protocol/login.h"
#include "game/protocol/scene.h"
#include "game/protocol/session.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/cover_manager.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/ui_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/effect_layer.h"
#include "game/world/map/game_map.h"

namespace scenes {

namespace {

constexpr const char* kHeartbeatTimer = "heartbeat";  // the one pending heartbeat
constexpr int kQuitQuestion = 900393;
constexpr int kConnectionPatience = 9;  // seconds a heartbeat or a connection check may stay unanswered
// Frame times that add up to a whole second must make it, whatever their rounding.
constexpr float kRoundingSlack = 1e-4f;

// The events the layer answers, in the order it subscribes to them; the population answers those of what is on the
// map (line-up, summons, notices, triggers, the transfer point, revival and replayed skills).
constexpr Events::CallbackEventID kEvents[] = {
    Events::CE_TO_LOGIN_SCENE,  Events::CE_HEARTBEAT_RECEIVED,          Events::CE_NET_CONNECTION_CONFIRMED,
    Events::CE_NET_RECONNECTED, Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT,
};

// The town's scene id, which is also its music's.
constexpr int kTownScene = 400000;

// Music by scene type; -1 for none.
int musicOfType(int type) {
    switch (type) {
        case 0: return kTownScene;
        case 1:
        case 6:
        case 7: return 430004;
        case 2: return 430005;
        case 3: return 430001;
        case 4: return 430002;
        case 5: return 430003;
        default: return -1;
    }
}

engine::Label* noticeLabel(float size) {
    engine::Label* label = engine::Label::create("", "default", size);
    label->setColor(engine::Color(255, 255, 255, 255));
    label->setVisible(false);
    return label;
}

// A picture of the loaded sheets under the notice, or nothing when the sheet is not loaded.
void addBack(engine::Node* label, const char* frame, engine::Vec2 at, int tag, bool flip) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::instance().find(frame);
    if (!picture) return;
    engine::Sprite* back = engine::Sprite::createWithFrame(picture);
    back->setFlippedX(flip);
    back->setPosition(at);
    label->addChild(back, -1, tag);
}

}  // namespace

void fitNoticeBand(engine::Node& label) {
    const float half = (label.contentSize().width - 11) / 2;
    if (engine::Node* middle = label.childByTag(2)) {
        middle->setPosition({half + 11, middle->position().y});
        middle->setScaleX(half / 11);
    }
    if (engine::Node* right = label.childByTag(3)) right->setPosition({2 * half + 11, right->position().y});
}

std::function<engine::Scene*()>& GameScene::loginScene() {
    static std::function<engine::Scene*()> make;
    return make;
}

engine::Scene* GameScene::scene(int sceneId, engine::Vec2 cell) {
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<GameScene> layer = engine::makeRef<GameScene>();
    if (!layer || !layer->init(sceneId, cell)) return scene;
    scene->addChild(layer.get(), 0, kTag);
    if (DataManager::getInstance()->getSceneType() != SCENE_TOWN) {
        world::CBoneAnimatManager::getInstance().preLoading(layer->skillEffectCounts_);
        // So are the sounds of the casts, which would otherwise be decoded in the frame of each one's first cast.
        for (int sound : world::FightManager::getInstance().soundsOfCasts())
            CustomAudio::getInstance()->preloadMusicEffect(sound);
    }
    layer->skillEffectCounts_.clear();
    world::GameMap::getInstance()->reviseMapPostion(cell);
    world::GameMap::getInstance()->initPointMonsters(sceneId);
    world::GameMap::getInstance()->moveFinish();
    return scene;
}

GameScene* GameScene::running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<GameScene*>(scene->childByTag(kTag)) : nullptr;
}

bool GameScene::init(int sceneId, engine::Vec2 cell) {
    sceneId_ = sceneId;
    cell_ = cell;
    DataManager::getInstance()->currentSceneId = sceneId;
    // The fight's clock counts this scene's steps from 0. Run on in floats from scene to scene through a long
    // session, it would add each step ever more coarsely (by some 5 % after nine hours), and the battle's clock and
    // cooldowns that read it would run off; a fight would then come out differently after a long session.
    DataManager::getInstance()->setMemoryTotalTime(0);
    registerEvent();
    map_ = world::GameMap::getInstance();
    map_->removeFromParent(false);
    addChild(map_, 0);
    effectLayer_ = world::EffectLayer::getInstance();
    effectLayer_->removeFromParent(false);
    addChild(effectLayer_, 1);
    initTipLabel();
    // Projectiles and hit effects of the scene's fight are drawn on the map.
    skillEffects_.attach(&world::FightManager::getInstance(), map_, false);
    runAction(engine::sequence({engine::delay(kStartDelay), engine::callFunction([this] { addSceneCache(); })}));
    DataManager::getInstance()->setSceneOver(false);
    populate();
    return true;
}

void GameScene::registerEvent() {
    for (Events::CallbackEventID id : kEvents) Events::EventInterface::PushCallbackEvent(id, this, &GameScene::onEvent);
}

void GameScene::initTipLabel() {
    for (auto& label : screenNotices_) {
        label = noticeLabel(24);
        label->setName("GameSceneNotice");  // what the server says, for the scripted driver to read
        addBack(label.get(), "UI_Tips_Back_Left.png", {0, 12}, 1, false);
        addBack(label.get(), "UI_Tips_Back_Middle.png", {64, 12}, 2, false);
        addBack(label.get(), "UI_Tips_Back_Left.png", {128, 12}, 3, true);
        addChild(label.get(), kScreenNoticeZ);
    }
    for (auto& label : powerNotices_) {
        label = noticeLabel(36);
        addChild(label.get(), kPowerNoticeZ);
    }
    specialNotice_ = engine::create<engine::Node>();
    engine::Label* special = engine::Label::create("", "default", 30);
    special->setColor(engine::Color(255, 255, 255, 255));
    specialNotice_->addChild(special, kScreenNoticeZ);
    specialNotice_->setVisible(false);
    addChild(specialNotice_.get(), 1);
}

void GameScene::addSceneCache() {
    UtilTime::initTime();
    sendHeartBeat();
    schedule("updateGame", 0, [this](float dt) { updateGame(dt); });
    started_ = true;
}

GameScene::~GameScene() {
    if (figures_) figures_->removeFromParent();
    skillEffects_.detach();
    if (map_) {
        map_->resetMap();
        map_->removeFromParent(true);
    }
    if (effectLayer_) {
        effectLayer_->removeAll();
        effectLayer_->removeFromParent(true);
    }
    world::FightManager::getInstance().reinitAI();
    world::FightManager::getInstance().setWalkGrid(nullptr);
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::raise(Events::CE_MAIN_UI_HIDE);
    CustomAudio::getInstance()->stopBackgroundMusic();
    CustomAudio::getInstance()->stopAllEffects();
    UITips2::hideUI();
    UITipsWaiting::hideUI();
    UITipsAnnouncement::hideUI();
    DataManager::getInstance()->resetSceneData();
    unschedule(kHeartbeatTimer);
    NetManager::getInstance()->clearSendData();
    CustomAssetManager::sharedAssetManager()->stopLoadAsset();
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.removeUnused();
    engine::Log::info("textures kept after the scene: {}, {} KB", textures.count(), textures.bytes() / 1024);
    UIManager::getInstance()->removeAllUI();
}

void GameScene::onEnter() {
    engine::Layer::onEnter();
    CustomAssetManager::sharedAssetManager()->setInGameScene(true);
    engine::KeypadDispatcher::instance().add(this);
    engine::TouchDispatcher::instance().add(this, kMapTouchPriority, true);
    if (!entered_) {
        entered_ = true;
        loadSceneSuccess();
        enterSceneAfter();
        enterScene();
    }
}

void GameScene::onExit() {
    engine::KeypadDispatcher::instance().remove(this);
    engine::TouchDispatcher::instance().remove(this);
    CustomAssetManager::sharedAssetManager()->setInGameScene(false);
    engine::Layer::onExit();
}

bool GameScene::onTouchBegan(const engine::Touch& touch) {
    // The town's map lies hidden under the town's own picture, which takes the touches.
    if (!map_ || !map_->groundShown() || !population_) return false;
    map_->moveFinishCancel();
    touchDown_ = convertToNodeSpace(touch.location);
    return true;
}

void GameScene::onTouchEnded(const engine::Touch& touch) {
    if (population_) population_->onTouchMap(touchDown_, convertToNodeSpace(touch.location));
}

void GameScene::loadSceneSuccess() {
    Packets::CGIntoScene into;
    into.sceneId = sceneId_;
    Packets::send(into);
}

void GameScene::enterSceneAfter() {
    const int platform = ConfigData::getInstance()->getPlatformType();
    if (StaticVariable::s_uEnterSceneCount == 0 && (platform == 1 || platform == 7)) {
        // Publisher payments are settled at the first entry.
        const std::string open = "0";
        Events::raise(Events::PlatformRechargeSend{.order = &open});
    }
    Events::raise(Events::SceneEntered{.entries = static_cast<int>(StaticVariable::s_uEnterSceneCount++)});
}

void GameScene::initUIMain() {
    DataManager* data = DataManager::getInstance();
    // A first game opens on its story, and the activity centre waits for the story's end (the chapters open it).
    const bool story = data->getIsGameFist();
    Events::raise(Events::MainUiOpen{.mode = sceneId_ == kTownScene ? 0 : sceneId_ == 430002 ? -1 : 1});
    data->setIsGameFist(false);
    // The arrival's opening of the activity centre waits for the town: a login that takes up a battle where it stood
    // fights it uncovered, and the centre opens when the player comes home. The scene's id tells the town, since an
    // instance entered straight from the login has no scene type of its own yet.
    if (StaticVariable::s_uEnterSceneCount == 1 && !story) StaticVariable::s_bActivityCentreWaits = true;
    if (StaticVariable::s_bActivityCentreWaits && sceneId_ == kTownScene) {
        StaticVariable::s_bActivityCentreWaits = false;
        data->setTypeHF(2);
        Events::raise(Events::CE_ACTIVITY_LIST_REQUEST);
    }
}

void GameScene::enterScene() {
    DataManager* data = DataManager::getInstance();
    map_->setVisible(true);
    world::FightManager::getInstance().setIsCamp(false);
    const int type = data->getSceneType();
    if (const int music = musicOfType(type); music >= 0) {
        CustomAudio::getInstance()->playBackgroundMusic(music);
        initUIMain();
    }
    switch (type) {
        case 0:
        case 7: initEventInterface(); break;
        case 1:
        case 2:
        case 5:
        case 6: {
            Events::raise(Events::InstanceDialog{.instanceId = data->getCurrentInstanceID(),
                                                 .type = 1,
                                                 .mode = data->getCurrentInstanceID() == 500001 ? 3 : 1});
            initEventInterface();
            break;
        }
        case 3: Events::raise(Events::CE_ARENA_DATA_INIT); break;
        case 4:
            world::FightManager::getInstance().setIsCamp(true);
            Events::raise(Events::CE_FACTION_BATTLE_SHOW);
            break;
        default: break;
    }
    if (data->getIsLoseBetByBackGround()) {
        data->setIsLoseBetByBackGround(false);
        Events::raise(Events::CE_NET_DISCONNECTED);
    }
}

void GameScene::initEventInterface() {
    DataManager* data = DataManager::getInstance();
    const std::vector<int> queued = data->getUIOpenActions();
    data->clearUIOpenActions();
    for (int id : queued) raise(static_cast<Events::CallbackEventID>(id));
    if (data->getGameCheat()) Events::raise(Events::CE_CHEAT_SHOW);
    if (data->getNetworkOff()) {
        // Raised once: the next scene does not show the prompt again.
        data->setNetworkOff(false);
        Events::raise(Events::CE_NET_BREAK_OFF_SHOW);
    }
}

void GameScene::updateGame(float dt) {
    Events::EventInterface::Tick(static_cast<unsigned>(dt));
    UtilTime::tick(dt);
    updataUI(dt);
    // The world moves by equal steps whatever the frames, so that a fight comes out the same on a slow machine; the
    // figures and the camera then show where the last step left it.
    const int steps = worldSteps_.advance(dt);
    for (int i = 0; i < steps; ++i) stepWorld(WorldSteps::kStep);
    const float stepped = static_cast<float>(steps) * WorldSteps::kStep;
    if (figures_ && steps > 0) figures_->refresh(stepped);
    skillEffects_.refresh();
    showNotices();
    if (map_ && steps > 0) map_->walkPlayerSprite(stepped);
}

void GameScene::stepWorld(float dt) {
    if (effectLayer_) effectLayer_->update(dt);
    if (population_) population_->update(dt);
    world::FightManager::getInstance().updateAI(dt);
}

void GameScene::updataUI(float dt) {
    // The time past a whole second counts toward the next, so that the counts keep to the clock at any frame rate;
    // a frame of several seconds counts each.
    for (secondClock_ += dt; secondClock_ + kRoundingSlack >= 1.0f; secondClock_ -= 1.0f) everySecond();
    threeSecondClock_ += dt;
    if (threeSecondClock_ > 3.0f && iconToggle_) {
        iconToggle_ = false;
        Events::raise(Events::CharacterClickRefresh{.phase = 1});
    } else if (threeSecondClock_ > 6.0f) {
        threeSecondClock_ -= 6.0f;
        iconToggle_ = true;
        Events::raise(Events::CharacterClickRefresh{.phase = 2});
    }
}

void GameScene::everySecond() {
    DataManager* data = DataManager::getInstance();
    if (PlayerData* player = data->getPlayerData(false); player && player->getAskTime() > 0) {
        player->setAskTime(player->getAskTime() - 1);
        if (player->getAskTime() < 1) {
            player->setShowBookTip(true);
            Events::raise(Events::CE_ANSWER_BOOK_REFRESH);
            Events::raise(Events::CE_ASK_NUM_REFRESH);
        }
    }
    // The time the server last gave to the next online gift runs out, to nought.
    if (ActivityData* activity = data->getActivityData(); activity && activity->getCountDownTime() > 0)
        activity->setCountDownTime(activity->getCountDownTime() - 1);
    if (LotteryData* lottery = data->getLotteryData()) {
        bool ready = false;
        for (std::size_t i = 0; i < lottery->boxes.size() && i < 3; ++i) {
            int& left = lottery->boxes[i].secondsToFree;
            if (left <= 0) continue;
            ready |= --left == 0;
        }
        if (ready) {
            Events::raise(Events::PlayerDataChanged{});
        }
    }
    // The link's time of connection is on the game's clock, which a host may run virtually.
    if (checkPending_ && engine::Clock::now() - NetManager::getInstance()->getConnectTime() >
                             std::chrono::seconds(kConnectionPatience)) {
        checkPending_ = false;
        Events::raise(Events::CE_NET_DISCONNECTED);
    }
    // An open socket that has gone silent answers no heartbeat: that is a lost link too. A closed one is the
    // socket's own to report.
    if (heartbeatSentAt_ && SocketClient::connected() &&
        engine::Clock::now() - *heartbeatSentAt_ > std::chrono::seconds(kConnectionPatience)) {
        heartbeatSentAt_.reset();
        raise(Events::CE_NET_DISCONNECTED);
    }
}

void GameScene::startHeartbeat() {
    // Scheduling again only moves the one pending heartbeat.
    unschedule(kHeartbeatTimer);
    schedule(kHeartbeatTimer, static_cast<float>(heartbeatSeconds_), [this](float) {
        unschedule(kHeartbeatTimer);
        sendHeartBeat();
    });
}

void GameScene::sendHeartBeat() {
    if (!heartbeatSentAt_) heartbeatSentAt_ = engine::Clock::now();
    Packets::send(Packets::CGHeartbeat{});
}

void GameScene::sendIsConnection() {
    Packets::send(Packets::CGIsConnection{});
}

void GameScene::judgeGameTime(std::int64_t milliseconds) {
    UtilTime::judeGameTime(milliseconds);
    DataManager* data = DataManager::getInstance();
    data->setServerGameTime(milliseconds / 1000);
    if (data->getJudgeGameTime() == 0)
        data->setJudgeGameTime(static_cast<int>(milliseconds / 1000 - Utils::getCurrentTime()));
}

Events::EVENT_EXE GameScene::onEvent(Events::EventInfo& info) {
    switch (info.id) {
        case Events::CE_NET_CONNECTION_CONFIRMED:
            checkPending_ = false;
            // The heartbeats go on from a link that is known to answer.
            if (!heartbeatSentAt_) sendHeartBeat();
            break;
        case Events::CE_NET_RECONNECTED:
            // The new link is judged by its connection check; the heartbeats wait for its confirmation.
            heartbeatSentAt_.reset();
            if (!checkPending_) {
                sendIsConnection();
                checkPending_ = true;
            }
            break;
        case Events::CE_TO_LOGIN_SCENE:
        case Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT: toLoginScene(); break;
        case Events::CE_HEARTBEAT_RECEIVED:
            if (const auto beat = Events::payloadOf<Events::HeartbeatReceived>(info)) {
                heartbeatSeconds_ = beat->seconds;
                heartbeatSentAt_.reset();
                startHeartbeat();
                judgeGameTime(static_cast<std::int64_t>(
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(beat->timeHigh)) << 32) |
                    static_cast<std::uint32_t>(beat->timeLow)));
            }
            break;
        default: break;
    }
    return Events::EVENT_EXE_DONE;
}

void GameScene::toLoginScene() {
    if (!loginScene()) return;
    engine::Scene* login = loginScene()();
    if (!login) return;
    login->setTag(77777);
    engine::Director::instance().replaceScene(login);
}

// The back key closes the window on top as its close button does; with none open it asks whether to leave.
void GameScene::onKey(engine::Key key) {
    if (key != engine::Key::Back) return;
    if (CoverManager::closeTopWindow(engine::Director::instance().runningScene())) return;
    askToQuit();
}

void askToQuit() {
    if (ConfigData::getInstance()->getPlatformType() == 8) {
        DataManager* data = DataManager::getInstance();
        PlayerData* player = data->getPlayerData(true);
        const std::int64_t levelUp = data->getRoleLevelUpTimeServer();
        UtilJNI::RAVSdkSubmitData(
            5, player ? player->getGold() : 0, fmt::format("{}", my_accountid), player ? player->getName() : "",
            fmt::format("{}", player ? player->getGrade() : 0), player ? player->getSeverId() : 0,
            player ? player->getSeverName() : "", fmt::format("{}", player ? player->getVipGrade() : 0),
            fmt::format("{}", data->getRoleCreateTimeServer()), levelUp ? fmt::format("{}", levelUp) : std::string());
        UtilJNI::gameOver();
        return;
    }
    UITips2::createAndShow(Language::GetText(kQuitQuestion), TipCallback([](engine::Object*) {
                               if (ConfigData::getInstance()->getPlatformType() == 6) UtilJNI::recycleSourceVanto();
                               Utils::gameOff();
                           }));
}

void GameScene::showNotices() {
    // The population's notice board, on the layer's labels from the bottom of the screen up.
    const auto show = [](const std::vector<NoticeLabel>& board, const auto& labels) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            engine::Label* label = labels[i].get();
            const bool shown = i < board.size() && board[i].age >= 0;
            label->setVisible(shown);
            if (!shown) continue;
            label->setString(board[i].text);
            label->setColor(board[i].colour);
            fitNoticeBand(*label);
            label->setPosition(engine::kLogicalSize.width / 2, board[i].y);
        }
    };
    if (!population_) return;
    show(population_->screenLabels(), screenNotices_);
    show(population_->powerLabels(), powerNotices_);
}

void GameScene::populate() {
    population_ = engine::makeRef<WorldPopulation>(sceneId_);
    population_->registerEvents();
    DataManager* data = DataManager::getInstance();
    // A scene the loading did not type (an instance's) fights as its row says.
    int type = data->getSceneType();
    if (type == 0 && sceneId_ != kTownScene) {
        T_SCENE row;
        row.id = sceneId_;
        if (DBManager* db = DBManager::getInstance()) db->queryScene(row);
        type = row.type;
    }
    world::FightManager& fight = world::FightManager::getInstance();
    // Teams walk around what blocks them on a loaded map; without one they walk straight.
    fight.setWalkGrid(map_->grid().width() > 0 ? &map_->grid() : nullptr);
    population_->setBattle(type != 0);
    population_->initScenePlayer(cell_);
    if (type == 1 || type == 2 || type == 5 || type == 6) population_->initMonster();
    if (type == 3) population_->otherPlayerIntoScene(data->getOtherPlayerData());
    // The skill effects of the own team, and in a fight those of every figure that stands in it from the start and
    // of the monsters that wait to enter, with the animations of the statuses they give, are loaded with the scene.
    for (int id : population_->skillEffectIds()) ++skillEffectCounts_[id];
    if (type != 0) {
        for (const world::Follower* member : fight.followers()) {
            if (member->team != population_->ownTeam()) {
                for (int id : member->getSkillAllEffctIDs()) ++skillEffectCounts_[id];
            }
            for (int row : member->getSkillAllEffectRows()) {
                if (const T_SKILL_EFFECT* effect = fight.effect(row); effect && effect->animationId > 0)
                    ++skillEffectCounts_[effect->animationId];
            }
        }
        for (int id : population_->waitingSkillEffectIds()) ++skillEffectCounts_[id];
    }
    if (type != 0) {
        figures_ = engine::makeRef<world::BattleView>();
        // The figures stand on the map, which draws the ground; the map's view follows the own team.
        figures_->initFigures(&fight, map_->getMapSize() / 16.0f);
        // The sheets of every look its figures will show come in with the scene too, those of the members still to
        // enter or to be summoned among them.
        figures_->bringInLooks(population_->waitingAvatarIds(), population_->waitingEffectRows());
        map_->addChild(figures_.get(), 1000);
        fight.setFollowOwnTeam(true);
    }
}

}  // namespace scenes
