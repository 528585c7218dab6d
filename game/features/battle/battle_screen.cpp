/*
 * Puts the fixed captions on the battle HUD and registers its class with the CCB loader. On
 * entering, the labels listed by captions() take consecutive texts, so the order of that list
 * decides which text each label shows.
 */
#include "game/features/battle/battle_screen.h"

#include "game/core/text/language.h"
#include "game/ui/screen/ccb_loader.h"

std::array<engine::Label*, 8> UIMainWar::captions() const {
    return {UIMainWarInformationLabel1.get(),          UIMainWarInformationLabel3.get(),
            UIMainWarType1NodeInformationLabel1.get(), UIMainWarType3NodeInformationLabel1.get(),
            UIMainWarType3NodeInformationLabel3.get(), UIMainWarType4NodeInformationLabel1.get(),
            UIMainWarType4NodeInformationLabel3.get(), UIMainWarType4NodeInformationLabel5.get()};
}

void UIMainWar::onEnter() {
    Screen::onEnter();
    int text = kFirstCaption;
    for (engine::Label* caption : captions()) {
        if (caption) caption->setString(Language::GetText(text));
        // Advances for a missing label too, so later captions keep their own texts.
        ++text;
    }
}

void registerBattleFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) { classes.add<UIMainWar>("UIMainWar"); });
}
