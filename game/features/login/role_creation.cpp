// A new account's road: the name page, the choice of a starting hero, and leaving the login scene.

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/utils/strings.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_records.h"
#include "game/data/tables/db_manager.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_screens.h"
#include "game/features/login/role_name.h"
#include "game/protocol/login.h"
#include "game/protocol/scene.h"
#include "game/protocol/net_io.h"
#include "game/ui/screen/tips.h"

namespace {

constexpr int kTextEmptyName = 900401;
// The opening movie plays once in a run, however many new accounts log in.
bool movieShown = false;
constexpr int kGuideNamed = 213;
constexpr int kResumeTreasure = 1;  // the kind of battle the server says a role left unfinished: a treasure instance

// The arrows beside the other forms of a hero sway outwards and back, for as long as the page lives.
void nudgeArrows(UICreateRole& page) {
    constexpr float kSway = 6;           // points
    constexpr float kHalfSwing = 0.45f;  // seconds
    // The sign points each arrow away from the hero: the left one moves by -6 and back by 6, the
    // right one the other way round. Each swing takes 0.9 seconds and ends where it began, so the
    // endless repeat doesn't drift.
    const std::pair<engine::Node*, float> arrows[] = {{page.arrowLeft.get(), -kSway}, {page.arrowRight.get(), kSway}};
    for (const auto& [arrow, outward] : arrows) {
        if (!arrow) continue;
        arrow->runAction(engine::forever(
            engine::sequence({engine::moveBy(kHalfSwing, {outward, 0}), engine::moveBy(kHalfSwing, {-outward, 0})})));
    }
}

}  // namespace

// The hook is made on the first call and handed out by reference, so the code that owns the world
// scene can assign it without an instance of this class. While it is empty, joinMainScene only
// writes a log line.
UILoginLogic::EnterWorld& UILoginLogic::enterWorld() {
    static EnterWorld hook;
    return hook;
}

// Only an account with firstGame equal to 1 is led to the movie or the name page. For any other
// account this just hides the enter button and leaves the rest to later events.
Events::EVENT_EXE UILoginLogic::onLoggedIn(Events::EventInfo& info) {
    const auto loggedIn = Events::payloadOf<Events::LoginSucceeded>(info);
    if (!loggedIn) return Events::EVENT_EXE_DONE;
    if (loggedIn->firstGame == 1) {
        if (movieShown) {
            showUIPlayerInputName();
        } else {
            // Set as the movie opens, not when it ends, so a second new account in the same run
            // goes straight to naming even if the first one skipped.
            movieShown = true;
            showUIMovie0107();
            showUIMovieCloseBtn();
        }
    }
    showLoginEnter(false);
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::showUIMovie0107() {
    // Until movieEnded sets this again, the handler of UIMovieCloseBtn2 refuses to act.
    movieEnded_ = false;
    openScreen(movie_, UIMovie01_07::kLayout);
}

void UILoginLogic::hideUIMovie0107() {
    closeScreen(movie_);
}

// The buttons are a screen of their own beside the movie, so whatever closes one has to close the
// other too.
void UILoginLogic::showUIMovieCloseBtn() {
    openScreen(movieButtons_, UIMovieCloseBtn::kLayout);
}

void UILoginLogic::hideUIMovieCloseBtn() {
    closeScreen(movieButtons_);
}

// The scenes have played: the last picture shows, and the skip button gives way to continue.
void UILoginLogic::movieEnded() {
    movieEnded_ = true;
    if (movie_) movie_->showLastPicture();
    // The picture and the buttons are checked separately, because either screen may already be
    // gone when the scenes end.
    if (!movieButtons_) return;
    if (movieButtons_->skip) movieButtons_->skip->setVisible(false);
    if (movieButtons_->continueButton) movieButtons_->continueButton->setVisible(true);
}

// Works at any moment of the movie, unlike UIMovieCloseBtn2, which waits for its end.
ON_CLICK(UILoginLogic, UIMovieCloseBtn) {
    hideUIMovieCloseBtn();
    hideUIMovie0107();
    showUIPlayerInputName();
}

ON_CLICK(UILoginLogic, UIMovieCloseBtn2) {
    if (!movie_ || !movieEnded_) return;
    hideUIMovieCloseBtn();
    hideUIMovie0107();
    showUIPlayerInputName();
}

ON_CLICK(UILoginLogic, UIInstanceLoseNewBtn) {}

// The page is built once and afterwards only hidden and shown, so every field that must start
// fresh is set here on each showing.
void UILoginLogic::showUIPlayerInputName() {
    if (!login_) return;
    if (!namePage_) {
        namePage_ = openScreen<UIPlayerInputName>(UIPlayerInputName::kLayout, login_);
        if (!namePage_) return;
    } else {
        namePage_->setIsClickAndVisible(true, true);
    }
    if (namePage_->errorTip) namePage_->errorTip->setVisible(false);
    if (namePage_->hintTip) namePage_->hintTip->setVisible(true);
    // Coming back from the hero page restores the accepted name. After a refused name or a return
    // to the login, roleName_ is empty and so is the box.
    if (namePage_->input) namePage_->input->setText(roleName_);
    // No head until the chooser answers: the icon stays hidden.
    showUIplayerChooseIcon(0);
}

// Serves both the head icon itself and the change button. The present head goes along, 0 meaning
// that none is chosen yet.
void UILoginLogic::callBackChooseIcon(engine::Object*) {
    Events::raise(Events::PlayerHeadChooseShow{.headId = headId_, .town = 0});
}

ON_CLICK(UILoginLogic, UIPlayerInputNameChangeIconBtn) {
    callBackChooseIcon(sender);
}

Events::EVENT_EXE UILoginLogic::onHeadSelected(Events::EventInfo& info) {
    if (const auto selected = Events::unpack<Events::LoginHeadSelected>(info.param))
        showUIplayerChooseIcon(selected->headId);
    return Events::EVENT_EXE_DONE;
}

// The choice is stored before the page is checked, so it holds even with no page open. Ids of 0
// and below hide the icon.
void UILoginLogic::showUIplayerChooseIcon(int headId) {
    headId_ = headId;
    if (!namePage_ || !namePage_->head) return;
    namePage_->head->setVisible(headId_ > 0);
    if (headId_ > 0) {
        namePage_->head->initViewToAI(headId_, 0, 0, this, Selector(&UILoginLogic::callBackChooseIcon), nullptr, false);
    }
}

// Hidden, not closed: namePage_ stays set, and the next showing takes the reuse branch.
void UILoginLogic::hideUIPlayerInputName() {
    if (namePage_) namePage_->setIsClickAndVisible(false, true);
}

ON_CLICK(UILoginLogic, UIPlayerInputNameDice) {
    Packets::CGRandomName request;
    // The chosen head goes with the request, or 0 when the player has not picked one.
    request.figureId = headId_;
    Packets::send(request);
}

Events::EVENT_EXE UILoginLogic::onRandomName(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::RandomNameReceived>(info);
    if (!received || !namePage_ || !namePage_->input) return Events::EVENT_EXE_DONE;
    // The suggestion only fills the box. roleName_ stays as it was until the server accepts a
    // name, so the player may still edit it.
    namePage_->input->setText(*received->name);
    return Events::EVENT_EXE_DONE;
}

ON_CLICK(UILoginLogic, UIPlayerInputNameConfirmBtn) {
    if (!namePage_ || !namePage_->input) return;
    const std::string text = namePage_->input->text();
    // An empty box is answered here without asking the server. The error takes the place of the
    // hint, and the name kept from before is dropped.
    if (text.empty()) {
        if (namePage_->errorTip) {
            namePage_->errorTip->setString(Language::GetText(kTextEmptyName));
            namePage_->errorTip->setVisible(true);
        }
        if (namePage_->hintTip) namePage_->hintTip->setVisible(false);
        roleName_.clear();
        return;
    }
    Packets::CGCheckName request;
    // The limit counts bytes, not letters. If it falls inside a three-byte character, that whole
    // character is left out, so the server never gets a broken one. setCheckName makes the same
    // cut when it keeps the name.
    request.name = RoleName::cut(text, kNameMax);
    Packets::send(request);
}

Events::EVENT_EXE UILoginLogic::onCheckName(Events::EventInfo& info) {
    const auto checked = Events::unpack<Events::CheckNameResult>(info.param);
    setCheckName(checked ? checked->result : 0);
    return Events::EVENT_EXE_DONE;
}

// Results below 1 accept the name and move on to the hero page. From 1 up the number is the key of
// the message to show, and both the box and roleName_ are emptied so the refused name doesn't come
// back.
void UILoginLogic::setCheckName(int result) {
    if (!namePage_) return;
    if (result < 1) {
        if (namePage_->errorTip) namePage_->errorTip->setVisible(false);
        if (namePage_->hintTip) namePage_->hintTip->setVisible(true);
        roleName_ = namePage_->input ? RoleName::cut(namePage_->input->text(), kNameMax) : std::string();
        hideUIPlayerInputName();
        showUICreateRole();
        // The guide state keeps the naming step from being reported again once it is set.
        if (!DataManager::getInstance()->getGuideState(kGuideNamed)) {
            Events::raise(Events::GuideStateSend{.guide = kGuideNamed});
            // The event holds a pointer to this string, so it needs a name and must live until
            // raise returns.
            const std::string step = "GiveName";
            Events::raise(Events::StatStep{.step = {&step}});
        }
        return;
    }
    if (namePage_->errorTip) {
        namePage_->errorTip->setString(DBManager::getInstance()->queryShowMsg(result));
        namePage_->errorTip->setVisible(true);
    }
    if (namePage_->hintTip) namePage_->hintTip->setVisible(false);
    if (namePage_->input) namePage_->input->setText("");
    roleName_.clear();
}

ON_CLICK(UILoginLogic, UIPlayerInputNameReturnBtn) {
    // Everything chosen on the way is forgotten, so the next account to log in starts clean.
    chosenHero_ = shownHero_ = 10003;
    headId_ = 0;
    roleName_.clear();
    showLoginEnter(true);
    hideUIPlayerInputName();
    // On platform type 0 the enter button is pressed on the player's behalf, so its handler must
    // cope with a null sender.
    if (ConfigData::getInstance()->getPlatformType() == 0) onClickButtonCallBack_UILoginEnterBtn(nullptr, {});
}

// As with the name page, the arrows' endless animation is started only when the page is built;
// starting it at each showing would stack one sway on another.
void UILoginLogic::showUICreateRole() {
    if (!login_) return;
    if (!rolePage_) {
        rolePage_ = openScreen<UICreateRole>(UICreateRole::kLayout, login_);
        if (!rolePage_) return;
        nudgeArrows(*rolePage_);
    } else {
        rolePage_->setIsClickAndVisible(true, true);
    }
    DBManager* database = DBManager::getInstance();
    for (std::size_t i = 0; i < rolePage_->heroes.size(); ++i) {
        UIPlayerActionClick* hero = rolePage_->heroes[i];
        if (!hero) continue;
        // The position decides the id: slot 0 is kFirstHero, slot 1 the next id, and so on.
        // setHostId uses the same rule to mark the chosen slot, so the two must change together.
        // The id travels boxed with the icon for callBackPlayerButton to read.
        const int id = kFirstHero + static_cast<int>(i);
        const T_CHARACTER* row = database ? database->queryCharacter(id) : nullptr;
        hero->initViewToAI(row ? row->headId : 0, 0, 0, this, Selector(&UILoginLogic::callBackPlayerButton),
                           engine::box(id), false);
    }
    // A draw of 1 gives the first hero and a draw of 5 the fifth, so the preselected hero varies
    // from visit to visit.
    chosenHero_ = kFirstHero + Utils::getRand(1, 5) - 1;
    // chosenHero_ is the hero that will be created; shownHero_ is the form on view, which the
    // arrows move. They start out equal, and both are set before setHostId, which reads
    // chosenHero_ for the mark.
    shownHero_ = chosenHero_;
    setHostId(chosenHero_);
}

void UILoginLogic::hideUICreateRole() {
    if (rolePage_) rolePage_->setIsClickAndVisible(false, true);
}

// Fills the page with the details of id, while the selection mark follows chosenHero_. Looking
// through other forms therefore leaves the mark in place. An id without a row changes nothing.
void UILoginLogic::setHostId(int id) {
    if (!rolePage_) return;
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
    if (!row) return;
    UICreateRole& page = *rolePage_;
    for (std::size_t i = 0; i < page.heroes.size(); ++i) {
        if (page.heroes[i]) page.heroes[i]->setSelected(kFirstHero + static_cast<int>(i) == chosenHero_);
    }
    // A hero of quality 3 gets UI_Character_Quality_3.png.
    if (page.quality) page.quality->setSpriteFrame(fmt::format("UI_Character_Quality_{}.png", row->quality));
    for (std::size_t i = 0; i < page.occupations.size(); ++i) {
        // Occupations count from 1 and the icons from 0: occupation 1 lights icon 0. A value with
        // no icon hides them all.
        if (page.occupations[i]) page.occupations[i]->setVisible(row->occupation == static_cast<int>(i) + 1);
    }
    // The icons do not stand in the order of the values: the first is for sex 1, the second for 0,
    // the third for 2. The page may not have more sex icons than this list has entries.
    constexpr int kSexes[] = {1, 0, 2};
    for (std::size_t i = 0; i < page.sexes.size(); ++i) {
        if (page.sexes[i]) page.sexes[i]->setVisible(row->sex == kSexes[i]);
    }
    // Layouts may lack a label, so each one is checked. Among the texts below, faction 1 reads
    // 100002, 2 reads 100003 and others 100001; race 3 reads 100007, and a race outside 0 to 10
    // falls back to 100004.
    auto set = [](Label* label, const std::string& text) {
        if (label) label->setString(text);
    };
    set(page.occupationText, Utils::getOccupationName(row->occupation));
    set(page.sexText, Utils::getGenderName(row->sex));
    set(page.name, row->name);
    set(page.heroTitle, row->title);
    set(page.faction, Language::GetText(row->faction == 1 ? 100002 : row->faction == 2 ? 100003 : 100001));
    set(page.race, Language::GetText(row->race >= 0 && row->race <= 10 ? 100004 + row->race : 100004));
    // A portrait stretches whole into its box: the thirds of a frame's slicing would pull its middle apart.
    if (page.avatar && Utils::setTexture2DByIconID(page.avatar, row->iconId))
        page.avatar->setCapInsets(engine::Rect({}, page.avatar->originalSize()));
    set(page.talk, row->speech);
    set(page.desc, row->desc);
    // An arrow with no form of the hero on its side shows dimmed, and its animation rests.
    DBManager* db = DBManager::getInstance();
    // An answer below 1 means there is no form on that side. The two arrow handlers test the same
    // thing before they move.
    const bool lower = db->queryQualityUpFront(id) >= 1, higher = db->queryQualityUpNext(id) >= 1;
    if (page.previous) page.previous->setEnabled(lower);
    if (page.next) page.next->setEnabled(higher);
    if (page.arrowLeft) page.arrowLeft->setVisible(lower);
    if (page.arrowRight) page.arrowRight->setVisible(higher);
    const std::vector<int> skills = DBManager::getInstance()->queryCharacterForSkill(id);
    for (std::size_t k = 0; k < page.skills.size(); ++k) {
        UISkillClickWar* icon = page.skills[k];
        if (!icon) continue;
        // Icons past the end of the hero's skills are hidden: with two skills, icons 0 and 1 show
        // and the rest go. They are hidden rather than skipped because the hero shown before may
        // have had more.
        icon->setVisible(k < skills.size());
        if (k >= skills.size()) continue;
        constexpr std::int16_t kFirstLevel = 1;
        icon->initViewToSkill(skills[k], 0, this, Selector(&UILoginLogic::callBackUIKillInfo),
                              SkillData::create(skills[k], kFirstLevel));
    }
}

// The id comes from the box that showUICreateRole attached; a sender without one is ignored.
// Picking a hero also brings the view back from any other form to the hero itself.
void UILoginLogic::callBackPlayerButton(engine::Object* icon) {
    auto* head = dynamic_cast<BaseAction*>(icon);
    const int* id = head ? engine::unbox<int>(head->userObject()) : nullptr;
    if (!id) return;
    chosenHero_ = shownHero_ = *id;
    setHostId(chosenHero_);
}

// Expects the SkillData that setHostId makes for each icon, and ignores any other object.
void UILoginLogic::callBackUIKillInfo(engine::Object* skill) {
    auto* data = dynamic_cast<SkillData*>(skill);
    if (!data) return;
    Events::raise(Events::SkillInfoShow{.skillId = data->getId(), .level = data->getLevel(), .kind = 0});
}

ON_CLICK(UILoginLogic, UICreateRolePreviousBtn) {
    const int id = DBManager::getInstance()->queryQualityUpFront(shownHero_);
    if (id < 1) return;
    // Only the form on view moves. chosenHero_ stays, so entering the game after browsing still
    // creates the hero that was picked.
    shownHero_ = id;
    setHostId(id);
}

ON_CLICK(UILoginLogic, UICreateRoleNextBtn) {
    // The search starts from the form on view, so repeated presses walk along the chain until the
    // query finds no further form.
    const int id = DBManager::getInstance()->queryQualityUpNext(shownHero_);
    if (id < 1) return;
    shownHero_ = id;
    setHostId(id);
}

ON_CLICK(UILoginLogic, UICreateRoleEnterBtn) {
    // The limits are in bytes and both ends are allowed. A name shorter than kNameMin gets no
    // message here; the press simply does nothing.
    if (roleName_.size() < kNameMin || roleName_.size() > kNameMax) return;
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(chosenHero_);
    Packets::CGCreateRole request;
    request.characterId = chosenHero_;
    request.name = roleName_;
    // The role wears the chosen hero's head, the last column of its row.
    request.headId = row ? row->headId : 0;
    Packets::send(request);
}

ON_CLICK(UILoginLogic, UICreateRoleReturnBtn) {
    // roleName_ is still set, so the box shows the accepted name again, but the head has to be
    // chosen anew.
    showUIPlayerInputName();
    hideUICreateRole();
}

Events::EVENT_EXE UILoginLogic::onRoleReady(Events::EventInfo&) {
    toNextScene();
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::toNextScene() {
    // The role-ready event may come more than once; only the first one schedules the change of
    // scene.
    if (leaving_) return;
    leaving_ = true;
    // The kind of battle is read when the half second is over, not when the event arrives, so data
    // that comes in meanwhile still counts.
    engine::Scheduler::instance().scheduleOnce(this, "toNextScene", 0.5f, [this] {
        DataManager* data = DataManager::getInstance();
        if (data->getGameSceneForInstanceType() == kResumeTreasure) {
            joinInstance(data->getGameSceneForInstanceId());
        } else {
            joinMainScene();
        }
    });
}

void UILoginLogic::joinMainScene() {
    if (enterWorld()) {
        enterWorld()(kTownScene);
    } else {
        engine::Log::info("login: the role is ready; no world scene is installed");
    }
}

// The saved message is a comma list: scene, time left, then the fallen heroes. From
// "2001,90,10003,10005" the battle resumes in scene 2001 with 90 left and two heroes down.
void UILoginLogic::joinInstance(int instanceId) {
    std::vector<std::string> parts;
    Utils::split(UtilJNI::getInstanceMsg(), ",", parts);
    // The way out when the battle can't be rebuilt, either because the message has fewer than two
    // parts or because the instance lists no scenes. The town is entered first and the packet
    // follows.
    const auto toTown = [this] {
        joinMainScene();
        Packets::CGGameScene done;
        Packets::send(done);
    };
    if (parts.size() < 2) return toTown();
    DataManager* data = DataManager::getInstance();
    const int sceneId = std::atoi(parts[0].c_str());
    // The battle takes up the time it had left and lets the heroes that had fallen stay down.
    data->instanceTimeCarried = std::atoi(parts[1].c_str());
    // Emptied first, so heroes that fell in an earlier battle don't carry over into this one.
    data->fallenHeroes.clear();
    for (std::size_t i = 2; i < parts.size(); ++i) data->fallenHeroes.push_back(std::atoi(parts[i].c_str()));
    T_INSTANCE instance;
    // The record goes in with only its id set, and the query uses that to fill in the rest,
    // including the scene list.
    instance.id = instanceId;
    DBManager::getInstance()->queryInstance(instance);
    std::vector<int> scenes;
    std::vector<std::string> listed;
    Utils::split(instance.scenes, ",", listed);
    for (const std::string& scene : listed) scenes.push_back(std::atoi(scene.c_str()));
    if (scenes.empty()) return toTown();
    // With scenes "2001,2002,2003" and a saved scene 2002 the position is 1. A scene that isn't in
    // the list leaves 0, so the battle starts from its first scene; if it is listed twice, the
    // later place wins.
    std::size_t position = 0;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == sceneId) position = i;
    // The battle's state is written before the hook runs, so the scene that opens can already read
    // it.
    data->instanceScenes = scenes;
    data->currentSceneId = scenes[position];
    data->setCurrentInstanceID(instanceId);
    if (enterWorld()) enterWorld()(scenes[position]);
}
