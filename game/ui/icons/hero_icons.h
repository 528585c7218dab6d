// Hero cards: the portrait with a plate and frame by quality, level and stars, occupation and attribute marks, and,
// by class, team badges, selection, the roster's new, can-activate and can-upgrade marks and soul stones.
#pragma once

#include <array>
#include <string>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/core/events/event_system.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/widgets/buttons.h"

namespace Icons {

// What every hero card shows; members a class lacks stay null.
struct HeroLook {
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Label> kong;
    engine::Ref<engine::Node> selected;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Node> levelNode;
    engine::Ref<engine::Label> star;
    engine::Ref<engine::Node> starNode;
    engine::Ref<engine::Node> shadeNode;
    HeroMarks marks;

    void setQuality(int quality);
    void setIcon(int iconId) { Icons::setIcon(icon, iconId); }
    // The text, and with `groups` the level group and shade shown when positive.
    void setLevel(int n, bool groups);
    void setStars(int n, bool groups);
    // The occupation mark, the level and star groups with their shade, the selection when `selection`, and the dark
    // of the attribute, each named under the prefix as the cards with groups name them.
    void bindMarksAndGroups(Binder& layout, const std::string& prefix, bool selection);
};

// Team badges 1 to 5 from a text of numbers separated by commas; what is no number counts as 0.
void showTeams(const std::array<engine::Ref<engine::Node>, 5>& badges, std::string_view teams);

}  // namespace Icons

// A hero icon that follows the game scene's 3-second refresh, flipping between its occupation and attribute marks.
template <class Self, class Base = BaseAction>
class HeroIcon : public Icon<Self, Base> {
public:
    Icons::HeroLook look;

    HeroIcon() {
        Events::EventInterface::PushCallbackEvent(Events::CE_CHARACTER_CLICK_REFRESH, this, &HeroIcon::onRefresh);
    }
    ~HeroIcon() override { Events::EventInterface::DelCallbackEventByObject(this); }

    void setAIIconByItemID(int iconId) { look.setIcon(iconId); }
    void setQuality(int quality) { look.setQuality(quality); }
    void setOccupation(int occupation, bool store) { look.marks.setOccupation(occupation, store); }
    void setAttribute(int attribute, bool store) { look.marks.setAttribute(attribute, store); }
    void setSelected(bool shown) { Icons::show(look.selected, shown); }
    void setKong(bool shown) { Icons::show(look.kong, shown); }
    // The level and the stars on their marks, kept for reading back; a card that shows them otherwise says so itself.
    void setGrade(int n) {
        this->grade_ = n;
        look.setLevel(n, true);
    }
    void setStartGrade(int n) {
        this->startGrade_ = n;
        look.setStars(n, true);
    }

    Events::EVENT_EXE onRefresh(Events::EventInfo& info) {
        return static_cast<Events::EVENT_EXE>(Icons::onCharacterRefresh(*this, look.marks, info));
    }
};

// The single-hero card; fires with its user object.
class UICharacterClick : public HeroIcon<UICharacterClick> {
public:
    Member<engine::ControlButton> button{this, "UICharacterClickBtn"};

    void bind(Binder& layout);
    void initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewToAI(int iconId, int quality, int grade, int starGrade, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setGrade(int n);
    void setStartGrade(int n);
    void setRanks(int) {}
    void setActivateMask(bool activated) { Icons::show(look.mask, !activated); }
    void setGradeAndStartVisible(bool shown);
    void setBlank();
    void onClickButtonCallBack_UICharacterClickBtn(engine::Object*, engine::ControlEvent);
};

// The hero of scrolling lists; fires with itself.
class UICharacterClickSlider : public HeroIcon<UICharacterClickSlider> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UICharacterClickSlider.ccbi";

    Member<CustomControlButton> button{this, "UICharacterClickSliderBtn"};

    void bind(Binder& layout);
    void initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewToAI(int iconId, int quality, int grade, int attribute, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setGrade(int n) { look.setLevel(n, true); }
    void setRanks(int) {}
    // This card never shows the attribute.
    void setAttribute(int) { Icons::show(look.marks.attributeMark, false); }
    void setActivateMask(bool activated) { Icons::show(look.mask, !activated); }
    void setBlank();
    void onClickButtonCallBack_UICharacterClickSliderBtn(engine::Object*, engine::ControlEvent);
};

// A cell of the hero roster: team badges, soul stones and the new, can-activate and can-upgrade marks.
class UICharacterClickSliderList : public HeroIcon<UICharacterClickSliderList> {
public:
    Member<CustomControlButton> button{this, "UICharacterClickSliderListBtn"};
    Members<engine::Node, 5> teams{this, "UICharacterClickSliderListTeam{}"};
    Member<engine::Label> active{this, "UICharacterClickSliderListActive"};
    Member<engine::Label> soulStoneCount{this, "UICharacterClickSliderListHunShiNum"};
    Member<engine::Node> soulStoneIcon{this, "UICharacterClickSliderListHunShiIcon"};
    Member<engine::Node> soulStoneNode{this, "UICharacterClickSliderListNode"};
    Member<engine::Node> newMark{this, "UICharacterClickSliderListNewIcon"};
    Member<engine::Node> canActivateMark{this, "UICharacterClickSliderListKejihuoIcon"};
    Member<engine::Node> canUpgradeMark{this, "UICharacterClickSliderListKetishengIcon"};
    Member<engine::Node> starShade{this, "UICharacterClickSliderListStarShade"};
    Member<engine::Node> levelIcon{this, "UICharacterClickSliderListLevelIcon"};
    Member<engine::Node> starBack{this, "UICharacterClickSliderListStarBack"};
    Member<engine::Node> starIcon{this, "UICharacterClickSliderListStar"};

    void bind(Binder& layout);
    void initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewToAI(int iconId, int grade, int starGrade, int quality, std::string_view teamIds,
                      engine::Object* target, Selector selector, engine::Object* userObject);
    void setRanks(std::string_view teamIds) { Icons::showTeams(teams, teamIds); }
    void setActivateMask(bool activated);
    void setHunshi(std::string_view text) { Icons::setText(soulStoneCount, text); }
    void setIsNew(bool shown);
    void setKejihuo(bool shown);
    void setKetisheng(bool shown) { Icons::show(canUpgradeMark, shown); }
    void setBlank();
    void onClickButtonCallBack_UICharacterClickSliderListBtn(engine::Object*, engine::ControlEvent);
};

// The older roster cell with one frame per quality; fires with its user object.
class UICharacterClickList : public Icon<UICharacterClickList> {
public:
    Member<engine::ControlButton> button{this, "UICharacterClickListBtn"};
    Member<engine::Node> back{this, "UICharacterClickListBackImage"};
    Member<engine::Node> back2{this, "UICharacterClickListBackImage2"};
    Members<engine::Node, 7> frames{this, "UICharacterClickListQuality{}"};
    Member<engine::Node> teamBack{this, "UICharacterClickListTeamBack"};
    Members<engine::Node, 5> teams{this, "UICharacterClickListTeam{}"};
    Member<engine::Node> selected{this, "UICharacterClickListSelected"};
    Member<engine::Label> kong{this, "UICharacterClickListLabel"};
    Member<engine::Sprite> icon{this, "UICharacterClickListIcon"};
    Member<engine::Node> mask{this, "UICharacterClickListMask"};
    Member<engine::Label> active{this, "UICharacterClickListActive"};
    Member<engine::Label> soulStoneCount{this, "UICharacterClickListHunShiNum"};
    Member<engine::Node> soulStoneIcon{this, "UICharacterClickListHunShiIcon"};
    Member<engine::Node> soulStoneNode{this, "UICharacterClickListNode"};

    void initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewToAI(int iconId, int quality, int extra, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setAIIconByItemID(int iconId) { Icons::setIcon(icon, iconId); }
    void setQuality(int quality);
    void setRanks(int team);
    void setSelected(bool shown) { Icons::show(selected, shown); }
    void setKong(bool shown) { Icons::show(kong, shown); }
    void setActivateMask(bool activated);
    void setHunshi(std::string_view text) { Icons::setText(soulStoneCount, text); }
    void setBlank();
    void onClickButtonCallBack_UICharacterClickListBtn(engine::Object*, engine::ControlEvent);
};

// The hero and monster cards of an instance's report; no click.
class UICharacterClickSliderInstance : public Screen<UICharacterClickSliderInstance> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UICharacterClickSliderInstance.ccbi";

    Member<CustomControlButton> button{this, "UICharacterClickSliderInstanceBtn"};
    Icons::HeroLook look;
    Member<engine::Node> death{this, "UICharacterClickWarDeath"};

    void bind(Binder& layout);
    void initView(int heroId, int level, int starLevel, int occupation, bool dead);
    void initViewMonster(int monsterId, int level, int starLevel, int occupation, bool dead);
    void setMask(bool shown) { Icons::show(look.mask, shown); }
    void onClickButtonCallBack_UICharacterClickSliderInstanceBtn(engine::Object*, engine::ControlEvent);

private:
    void fill(int iconId, int level, int starLevel, int occupation);
};
