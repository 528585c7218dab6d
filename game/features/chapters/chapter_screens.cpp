/*
 * Works out how far the player has come in a section and shows it, with the section's table row,
 * in one entry of the chapter map. initData fills the entry and asks SectionProgress once for each
 * difficulty whose label exists. The lock set through setLocked also governs input: a click
 * reaches the controller only if the icon is not locked.
 */
#include "game/features/chapters/chapter_screens.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/chapters/chapter_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID {
    TEXT_REQUIRED_POWER = 900471,
    TEXT_NOT_ENTERED = 900541,
    TEXT_ALL_CLEARED = 900542,
};

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

}  // namespace

// Matches the section's chapters with the player's entries. Of three chapters, two with entries
// scoring 5 and 0, it counts chapters 3, entered 2 and cleared 1, shown as "1/3". Without progress
// data the chapters are still counted, while entered and cleared stay 0.
SectionProgress SectionProgress::of(int sectionId, int difficulty) {
    SectionProgress progress;
    DBManager* database = DBManager::getInstance();
    const ChapterData* chapters = DataManager::getInstance()->getChapterData();
    if (!database) return progress;
    for (int chapterId : database->querySectionChapter(sectionId, difficulty)) {
        ++progress.chapters;
        const ChapterDataItem* item = chapters ? chapters->getChapterDataItem(chapterId) : nullptr;
        if (!item) continue;
        ++progress.entered;
        if (item->getScore() > 0) ++progress.cleared;
    }
    return progress;
}

std::string SectionProgress::text() const {
    // This test has to come first: a section without chapters has cleared equal to chapters, both
    // 0, and would otherwise read as all cleared.
    if (entered == 0) return Language::GetText(TEXT_NOT_ENTERED);
    if (cleared < chapters) return fmt::format("{}/{}", cleared, chapters);
    return Language::GetText(TEXT_ALL_CLEARED);
}

// Follows the same tests in the same order as text(), so a change to one needs the other to keep
// wording and colour in step.
engine::Color SectionProgress::color() const {
    if (entered == 0) return {255, 61, 45, 255};
    if (cleared < chapters) return {102, 59, 0, 255};
    return {62, 232, 25, 255};
}

void UIChapterBar::bind(Binder& layout) {
    // The layout's selector lacks its first letter; it is matched as it stands.
    layout.button("nClickUIChapterBarButton:", &UIChapterBar::onClickButtonCallBack_UIChapterBarButton);
}

void UIChapterBar::initData(int sectionId, engine::Object* target, Selector selector, engine::Object* userObject) {
    T_SECTION section;
    section.sectionId = sectionId;
    if (DBManager* database = DBManager::getInstance()) database->querySection(section);
    setText(num, section.number);
    setText(name, section.name);
    if (icon) icon->initView(section.iconId, 0, target, std::move(selector), userObject);
    setText(requirePower, Language::GetText(TEXT_REQUIRED_POWER, "%d", section.minPower));
    openPower_ = section.minPower;
    // Lock, stars, battle flag and selection are set anew, so an entry filled a second time keeps
    // none of them from its former section.
    setLocked(true);
    setStar(0);
    setBattle(false);
    setIsSelected(false);
    const std::pair<engine::Label*, int> counts[] = {{normalCount, UIChapterLogic::kNormal},
                                                     {hardCount, UIChapterLogic::kHard}};
    for (auto [label, difficulty] : counts) {
        if (!label) continue;
        SectionProgress progress = SectionProgress::of(sectionId, difficulty);
        label->setString(progress.text());
        label->setColor(progress.color());
    }
}

// A count of 2 shows the first two stars with their backs and hides the third; 0 or less hides all
// three.
void UIChapterBar::setStar(int count) {
    for (int i = 0; i < 3; ++i) {
        show(stars[i], count > i);
        show(starBacks[i], count > i);
    }
}

void UIChapterBar::setBattle(bool shown) {
    show(battleFlag, shown);
}

void UIChapterBar::setIsSelected(bool shown) {
    show(selected, shown);
}

// Keeps the overlay, the icon's lock and the power requirement in step. Locking the icon alone
// would block clicks without showing why.
void UIChapterBar::setLocked(bool locked) {
    show(notOpen, locked);
    if (icon) icon->setLock(locked);
    setVisibleRequirePower(locked);
}

void UIChapterBar::setVisibleRequirePower(bool shown) {
    show(requirePower, shown);
    show(requireForce, shown);
}

void UIChapterBar::onClickButtonCallBack_UIChapterBarButton(engine::Object* sender, engine::ControlEvent event) {
    // An entry without an icon counts as unlocked, and without a controller the click is dropped.
    if (icon && icon->isLocked()) return;
    if (UIChapterLogic* controller = logic()) controller->onClickButtonCallBack_UIChapterBarButton(sender, event);
}
