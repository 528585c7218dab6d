// Layout classes that name the parts of animated effects: the versus splashes, the main buttons' opening, a hero's
// star burst, eye-catching circles and arrows, an emoticon. Their motion is the timelines of their layouts.
#pragma once

#include <array>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"

class CCBLoader;

// Parts without members of their own, typed so that owners bind them by class.
class EFFNBBlueLine : public Screen<EFFNBBlueLine> {
public:
    void bind(Binder&) {}
};
class EFFNBWhiteLine : public Screen<EFFNBWhiteLine> {
public:
    void bind(Binder&) {}
};
class EFFCircle : public Screen<EFFCircle> {
public:
    void bind(Binder&) {}
};
class EFFCircle3 : public Screen<EFFCircle3> {
public:
    void bind(Binder&) {}
};
class Emoji023 : public Screen<Emoji023> {
public:
    engine::Ref<engine::Sprite> sprite;  // the face, stepped by the layout's timeline

    void bind(Binder& layout) { layout.member("Emoji023Sprite", sprite); }
};
class EFFArrow1Left : public Screen<EFFArrow1Left> {
public:
    void bind(Binder&) {}
};
class EFFArrow1Right : public Screen<EFFArrow1Right> {
public:
    void bind(Binder&) {}
};

class EFFNBWord : public Screen<EFFNBWord> {
public:
    engine::Ref<engine::Label> label;
    void bind(Binder& layout) { layout.member("EFFNBWordLabel", label); }
};

// The versus splash: own side against the enemy, ten icons a side. Member names start with the class's name.
template <class Self>
class EFFNBSplash : public Screen<Self> {
public:
    static constexpr bool kCover = true;
    static constexpr std::size_t kIcons = 10;

    engine::Ref<EFFNBBlueLine> blueLine;
    engine::Ref<EFFNBWhiteLine> whiteLine;
    std::array<engine::Ref<engine::Sprite>, kIcons> myTeamIcons;
    engine::Ref<engine::Node> myTeam;
    std::array<engine::Ref<engine::Sprite>, kIcons> enemyTeamIcons;
    engine::Ref<engine::Node> enemyTeam;
    engine::Ref<EFFNBWord> word;
    engine::Ref<engine::Node> animation;

    void bind(Binder& layout) {
        const std::string name = Self::kName;
        layout.member(name + "BlueLine", blueLine);
        layout.member(name + "WhiteLine", whiteLine);
        layout.members(name + "MyTeamIcon{:02}", myTeamIcons);
        layout.member(name + "MyTeam", myTeam);
        layout.members(name + "EnemyTeamIcon{:02}", enemyTeamIcons);
        layout.member(name + "EnemyTeam", enemyTeam);
        layout.member(name + "Word", word);
        layout.member(name + "Ani", animation);
    }
};

class EFFNB01 : public EFFNBSplash<EFFNB01> {
public:
    static constexpr const char* kName = "EFFNB01";
};
class EFFNB02 : public EFFNBSplash<EFFNB02> {
public:
    static constexpr const char* kName = "EFFNB02";
    engine::Ref<engine::Node> animation2;
    void bind(Binder& layout) {
        EFFNBSplash::bind(layout);
        layout.member("EFFNB02Ani2", animation2);
    }
};
class EFFNB03 : public EFFNBSplash<EFFNB03> {
public:
    static constexpr const char* kName = "EFFNB03";
};

// The five function buttons of the main screen as they open: an icon and a title each, and four masks.
class EFFMainButton : public Screen<EFFMainButton> {
public:
    struct Entry {
        engine::Ref<engine::Sprite> icon, title;
    };
    Entry jjc, instance, chapter, treasure, sszz;
    std::array<engine::Ref<engine::Sprite>, 4> openMasks;

    void bind(Binder& layout) {
        layout.member("EFFMainButtonJJCIcon", jjc.icon);
        layout.member("EFFMainButtonJJCTitle", jjc.title);
        layout.member("EFFMainButtonOpenMask1", openMasks[0]);
        layout.member("EFFMainButtonInstanceIcon", instance.icon);
        layout.member("EFFMainButtonInstanceTitle", instance.title);
        layout.member("EFFMainButtonOpenMask2", openMasks[1]);
        layout.member("EFFMainButtonChapterIcon", chapter.icon);
        layout.member("EFFMainButtonChapterTitle", chapter.title);
        layout.member("EFFMainButtonTreasureIcon", treasure.icon);
        layout.member("EFFMainButtonTreasureTitle", treasure.title);
        layout.member("EFFMainButtonOpenMask3", openMasks[2]);
        layout.member("EFFMainButtonSSZZIcon", sszz.icon);
        layout.member("EFFMainButtonSSZZTitle", sszz.title);
        layout.member("EFFMainButtonOpenMask4", openMasks[3]);
    }
};

class EFFMainButtonBack : public Screen<EFFMainButtonBack> {
public:
    engine::Ref<EFFMainButton> buttons;
    void bind(Binder& layout) { layout.member("EFFMainButtonLayer", buttons); }
};

// A hero's star-up burst; its layout plays the timeline kTimeline once.
class EFFStarLevelUp : public Screen<EFFStarLevelUp> {
public:
    static constexpr const char* kLayout = "20130603/Files/Effect/EFFStarLevelUp.ccbi";
    static constexpr const char* kTimeline = "EFFStarLevelUp";
    engine::Ref<engine::Sprite> star;
    void bind(Binder& layout) { layout.member("UIMemberMainPlayerStar1", star); }
};

void registerEffectClasses(CCBLoader& classes);
