// The chat window: three channels over the data model's chat history, each line a row stacked up from the bottom of
// the list, newest lowest; the insert panel adds emotions and item links to the input, and a sent line has its links
// put back in place of their display tokens. Nothing goes to the server: the protocol carries no chat.
#include "game/features/social/chat_logic.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/core/utils/strings.h"
#include "game/core/utils/time_text.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/progress_bar.h"

using Views::model;
using Views::setText;
using Views::setVisible;

namespace {

// Turns chat history into rows on screen and typed text into history. A sent line goes from the
// input through link replacement into receiveChatInfo, which stores it, flags the channels it
// touches and lets the shown list catch up. Drawing has two ways: updateChatInfoInView rebuilds a
// channel from its history, while updateChatInfoInViewNoRepeat adds just the newest row when it
// can. The insert panel writes short tokens into the input and records in links_ what each stands
// for, so that sending can swap them back.
enum : LanguageID { TEXT_INPUT_PLACEHOLDER = 100130 };
constexpr int kTooLongPrompt = 1042077;
constexpr int kTooLongPromptValue = 5;
constexpr const char* kEmotionSheet = "20130603/ResourcesNew/Emoticons_1.plist";
constexpr const char* kTransparent = "20130603/ResourcesNew/gap_transparent1x1.png";
// The item list's one sample item (the first sword of the pack, of its quality), its look and place, and the
// token that stands for its link in the input.
constexpr const char* kSampleItemIcon = "images/icon1/200025-09_0_00_00_00_0_0_1_0.png";
constexpr float kSampleItemSide = 70;
constexpr engine::Vec2 kSampleItemAt{300, 300};
// In the order of selectChatItem's parameters: goodsId, a, b, c, quality.
constexpr int kSampleItem[5] = {353101, 1, 2, 3, 2};
constexpr const char* kItemToken = "[brenmo]";
constexpr engine::Size kMessagesContent{1040, 520};
constexpr const char* kLinkFont = "font.ttf";
constexpr int kLinkLineSpacing = 5;
// Added to the panel's centred height when it is attached to the window.
constexpr float kInsertLift = 60;
constexpr float kHeadShare = 0.86f;  // of the slot's width that a head fills

// Replaces each match from left to right, in place. An empty pattern would match everywhere, so it
// is turned away first.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text; a replacement that contains the pattern, as the
    // comma rule in sendChatInfo might suggest, can therefore never be matched again and loop
    // forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Counts the places where the token starts, stepping one byte at a time, so overlapping matches
// would count too. An empty token gives 0.
std::size_t occurrences(std::string_view text, std::string_view token) {
    std::size_t count = 0;
    for (std::size_t at = text.find(token); !token.empty() && at != std::string::npos; at = text.find(token, at + 1))
        ++count;
    return count;
}

}  // namespace

bool UIChatLogic::init() {
    if (!Controller::init()) return false;
    // Indexing the map creates an empty row list for each channel, so loops over rows_ meet all
    // three from the start.
    for (int channel : {CHAT_WORLD, CHAT_PRIVATE, CHAT_LEGION}) rows_[channel];
    return true;
}

Events::EVENT_EXE UIChatLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChatLogic::onShow(Events::EventInfo&) {
    ShowUIChat();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChatLogic::onHide(Events::EventInfo&) {
    hideUIChat();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChatLogic::onChannelReset(Events::EventInfo&) {
    selectChannel(CHAT_WORLD);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChatLogic::onViewUpdate(Events::EventInfo&) {
    // The mark goes first: with the window hidden, updateChatInfoInView returns before it clears
    // the flag, and the channel stays due for drawing.
    markChannel(shown_);
    updateChatInfoInView(shown_);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChatLogic::onItemSelect(Events::EventInfo&) {
    selectChatItem(kSampleItem[0], kSampleItem[1], kSampleItem[2], kSampleItem[3], kSampleItem[4]);
    return Events::EVENT_EXE_DONE;
}

// Opens the window and draws the channel in shown_. A call while the window is already loaded
// skips the input's setup and so keeps what the player has typed.
void UIChatLogic::ShowUIChat() {
    // Read before openScreen, which fills window_; afterwards a fresh window could not be told
    // from an old one.
    const bool loaded = window_;
    if (!openScreen(window_)) return;
    UIChat* window = window_;
    window->centerToParentWindow();
    if (!loaded) {
        if (CustomEditBox* input = window->input) {
            input->initString(kMaxInputCharacters, Language::GetText(TEXT_INPUT_PLACEHOLDER).c_str());
            input->setText("");
            input->setInputMode(engine::InputMode::Any);
            input->setLabelDirection(engine::LabelAlignment::Left);
            input->setDelegate(this);
        }
        if (window->messages) window->messages->setContainerSize(kMessagesContent);
    }
    // The window opens on the channel it showed last, marked as chosen, with what that channel already holds.
    markChosen(static_cast<ChatChannel>(shown_));
    // Comes after opening, because the rebuild does nothing while the window is missing or not
    // visible.
    updateChatInfoInView(shown_);
}

// Takes down the insert panel, then the rows, then the window that holds both. The history and
// links_ are left alone, so a later opening can build the rows again.
void UIChatLogic::hideUIChat() {
    hideUIChatInsert();
    // emptyRows looks up the key being visited, so it adds no entry to the map during the walk.
    for (auto& [channel, rows] : rows_) emptyRows(channel);
    closeScreen(window_);
}

// Unlike a plain hide, this also forgets what the tokens in the input stood for.
void UIChatLogic::deleteUI() {
    links_.clear();
    hideUIChat();
}

// A disabled channel button marks the chosen channel.
void UIChatLogic::markChosen(ChatChannel channel) {
    UIChat* window = window_;
    if (!window) return;
    const std::pair<CCSpriteButton*, ChatChannel> buttons[] = {
        {window->worldButton, CHAT_WORLD}, {window->legionButton, CHAT_LEGION}, {window->privateButton, CHAT_PRIVATE}};
    for (const auto& [button, of] : buttons)
        if (button) button->setEnabled(of != channel);
}

// Moves both the sending and the shown channel. Choosing the channel that is already the sending
// one only sets the buttons again and leaves the list as it is.
void UIChatLogic::selectChannel(ChatChannel channel) {
    markChosen(channel);
    if (channel == sending_) return;
    sending_ = channel;
    if (channel != shown_) shown_ = channel;
    updateChatInfoInView(shown_);
}

// Sends the input's text to the current sending channel. Empty text is ignored, and text over the
// limit brings up a prompt and returns with the input and links_ untouched, so the player can
// shorten it.
void UIChatLogic::sendChatInfo() {
    if (!window_ || !window_->input) return;
    std::string text = window_->input->getText();
    if (text.empty()) return;
    // Measured in bytes and before the tokens are expanded: an item counts as the 8 bytes of its
    // token, not as the longer link. Text of exactly 75 bytes still passes.
    if (text.size() > static_cast<std::size_t>(kMaxSendBytes)) {
        UIShowMsg(kTooLongPrompt) << kTooLongPromptValue << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    // Every copy of a token gets the same link text. For the sample item, "[brenmo][brenmo]"
    // becomes two runs of "&equip{353101,1,2,3,2}{/equip}" with nothing between them.
    for (const auto& [token, link] : links_) replaceAll(text, token, link);
    // Two item links side by side are kept apart by a comma.
    replaceAll(text, "{/equip}&equip{", "{/equip},&equip{");
    // The tokens are used up with this text; links for the next line are collected afresh.
    links_.clear();
    // Set before the line is received, so that receiveChatInfo updates the list of the channel the
    // line goes to.
    shown_ = sending_;
    const PlayerData* own = Views::player();
    // The fixed own id is what later makes createChatItem choose the own row's layout. Without
    // player data the name is empty and the line is still added.
    receiveChatInfo(0, sending_, kOwnRoleId, own ? own->getName() : std::string(), text);
    updateChatInfoInView(shown_);
    window_->input->setText("");
}

// Stores a line in its channel's history and brings the list up to date. The channel must lie in 0
// to 6, since markChannel indexes its array unchecked.
void UIChatLogic::receiveChatInfo(int vipLevel, int channel, int roleId, const std::string& name,
                                  const std::string& text) {
    ChatData* history = model().getChatData();
    ChatInfo* line = ChatInfo::create();
    line->setChatChannel(channel);
    line->setChatInfoText(text);
    line->setRoleId(roleId);
    line->setRoleName(name);
    line->setVIPLevel(vipLevel);
    history->addChatInfo(channel, line);
    // Without this mark, the call to updateChatInfoInViewNoRepeat at the end would return at its
    // flag test and the line would not appear.
    markChannel(channel);
    // Every channel's lines are read in the world channel too.
    if (channel != CHAT_WORLD) {
        ChatInfo* copy = ChatInfo::create();
        // The copy keeps the number of the channel it came from, although it is filed under the
        // world channel.
        copy->setChatChannel(channel);
        copy->setChatInfoText(text);
        history->addChatInfo(CHAT_WORLD, copy);
        markChannel(CHAT_WORLD);
    }
    // Just the shown channel is drawn. With the world channel open, a legion line marks 4 and 0:
    // the copy appears at once under 0, while flag 4 stays set until the legion channel is drawn.
    updateChatInfoInViewNoRepeat(shown_);
}

namespace {

// The sender's head in the row's icon, or no icon for a sender whose head is not known.
void showHead(UIItemClick* icon, int headId) {
    if (!icon) return;
    icon->setVisible(headId > 0);
    if (headId <= 0) return;
    icon->setBlank();
    icon->setIconByItemID(headId);
    // A head's picture is larger than an item's: it is fitted inside the slot's plate.
    engine::Sprite* picture = icon->look.icon;
    const engine::Size side = picture ? picture->contentSize() : engine::Size();
    // Guards the division: with no picture, or one without a size, the scale is left as it is.
    if (side.width > 0 && side.height > 0)
        picture->setScale(icon->contentSize().width * kHeadShare / std::max(side.width, side.height));
}

// The row's talk as a link label in the place, size, width and colour of the layout's label, which is hidden; null
// where the layout has no talk label.
CustomLabelTTFLink* richTalk(UIBaseLayer& row, engine::Label* place, const std::string& text) {
    if (!place) return nullptr;
    place->setVisible(false);
    CustomLabelTTFLink* talk = CustomLabelTTFLink::create(text, kLinkFont, place->fontSize(),
                                                          {place->contentSize().width, 0}, engine::HAlign::Left);
    if (!talk) return nullptr;
    talk->setColor(place->color(), true);
    talk->setAnchorPoint(place->anchorPoint());
    talk->setPosition(place->position().x, place->position().y);
    row.addChild(talk);
    return talk;
}

}  // namespace

// Builds a detached row for one line; stackRows gives it its parent and place. The role id chooses
// between the own layout and the other players' layout, and null comes back when that layout does
// not yield the expected type, which callers must check.
UIBaseLayer* UIChatLogic::createChatItem(const ChatInfo& line) {
    const std::string time = Utils::getTimeStr_date(Utils::getSecondTime());
    if (line.getRoleId() == kOwnRoleId) {
        auto* row = dynamic_cast<UIChatBar2*>(CCBLoader::GetMe()->GetNode(UIChatBar2::kLayout, nullptr));
        if (!row) return nullptr;
        row->setUILogic(this);
        const PlayerData* own = Views::player();
        // The own head comes from the player data rather than from the line, because
        // receiveChatInfo stores no head id. Without player data it is 0, which hides the icon.
        showHead(row->icon, own ? own->getHeadId() : 0);
        setText(row->name, line.getRoleName());
        setText(row->time, time);
        if (CustomLabelTTFLink* talk = richTalk(*row, row->talk, line.getChatInfoText())) {
            talk->setLineSpacing(kLinkLineSpacing);
            // The own line's heads, goods and links only write a log line, set after the text so that every
            // piece of it takes this callback.
            talk->setClickCallBack(this,
                                   Selector([](engine::Object*, engine::Object*) { engine::Log::info("chat link"); }));
        }
        return row;
    }
    auto* row = dynamic_cast<UIChatBar1*>(CCBLoader::GetMe()->GetNode(UIChatBar1::kLayout, nullptr));
    if (!row) return nullptr;
    row->setUILogic(this);
    showHead(row->icon, line.getHeadId());
    setText(row->name, line.getRoleName());
    setText(row->time, time);
    // Another player's faces, names, goods and links show as what they are; a link walks the team there.
    richTalk(*row, row->talk, line.getChatInfoText());
    return row;
}

// Detaches the channel's rows from the list and drops this controller's references to them.
void UIChatLogic::emptyRows(int channel) {
    for (const engine::Ref<UIBaseLayer>& row : rows_[channel]) row->removeFromParent();
    rows_[channel].clear();
}

// The channel's rows, newest first, put into the list's container from its bottom up.
void UIChatLogic::stackRows(int channel) {
    CustomTableView* list = window_ ? window_->messages.get() : nullptr;
    engine::Node* container = list ? list->container() : nullptr;
    if (!container) return;
    float y = 0;
    for (const engine::Ref<UIBaseLayer>& row : rows_[channel]) {
        row->setPosition(0, y);
        container->addChild(row);
        // Done once the row hangs in the container, as rows are loaded without a parent.
        UIManager::getInstance()->setTouchPriority(row);
        y += row->contentSize().height;
    }
    // The container is sized to the rows when they reach the content height of 520.
    if (y >= kMessagesContent.height) list->setContainerSize({kMessagesContent.width, y});
    // Offset zero shows the container's bottom, where the newest row lies.
    list->setContentOffset({0, 0});
}

// Rebuilds a channel's rows from its whole history. It needs a visible window and otherwise leaves
// rows and redraw flag unchanged. The channel must fit redraw_, 0 to 6.
void UIChatLogic::updateChatInfoInView(int channel) {
    if (!window_ || !window_->isVisible()) return;
    // The list shows one channel: the rows another channel left there go, and that channel keeps them for later.
    for (auto& [other, rows] : rows_)
        for (const engine::Ref<UIBaseLayer>& row : rows) row->removeFromParent();
    // The old rows are dropped before the new ones are added, or each line would be listed twice.
    emptyRows(channel);
    const auto* lines = model().getChatData()->getChatInfoArray(channel);
    if (!lines) return;
    // The history is oldest first and the rows are newest first, hence the backward walk. A line
    // whose row cannot be built is skipped.
    for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
        if (UIBaseLayer* row = createChatItem(**line)) rows_[channel].emplace_back(row);
    }
    redraw_[static_cast<std::size_t>(channel)] = false;
    stackRows(channel);
    engine::Log::info("UICHAT{}", lines->size());
}

// Draws a channel only if a line has been marked since it was last drawn, and cheaply where
// possible. Channels outside the flag array are ignored.
void UIChatLogic::updateChatInfoInViewNoRepeat(int channel) {
    if (channel < 0 || channel >= static_cast<int>(redraw_.size()) || !redraw_[static_cast<std::size_t>(channel)])
        return;
    // Cleared even when the window turns out to be hidden; that loses nothing, because ShowUIChat
    // rebuilds the shown channel without asking the flag.
    redraw_[static_cast<std::size_t>(channel)] = false;
    if (!window_ || !window_->isVisible()) return;
    std::vector<engine::Ref<UIBaseLayer>>& rows = rows_[channel];
    // The rows leave the container but live on through the references in rows_, so stackRows can
    // attach the same objects again at new heights.
    for (const engine::Ref<UIBaseLayer>& row : rows) row->removeFromParent();
    const auto* lines = model().getChatData()->getChatInfoArray(channel);
    if (!lines) return;
    // With 3 rows and 4 lines, 4 <= 3 + 1 holds and just the newest line gets a row. With 3 rows
    // and 6 lines, or with no rows yet, the channel is rebuilt.
    if (lines->size() <= rows.size() + 1 && !lines->empty() && !rows.empty()) {
        // Put at the front, since index 0 is the lowest place in the list.
        if (UIBaseLayer* newest = createChatItem(*lines->back())) rows.insert(rows.begin(), engine::Ref(newest));
        // The oldest rows stand at the end, so cutting there keeps the newest 50.
        if (rows.size() > kMaxRows) rows.resize(kMaxRows);
        stackRows(channel);
        return;
    }
    updateChatInfoInView(channel);
}

// Opens the insert panel on its emotions tab, loading and attaching it if needed. It lives inside
// the chat window, so without that window nothing happens.
void UIChatLogic::ShowUIChatInsert() {
    if (!window_) return;
    if (!insert_) {
        insert_ = dynamic_cast<UIChatInsert*>(CCBLoader::GetMe()->GetNode(UIChatInsert::kLayout, window_));
        if (!insert_) return;
        insert_->setUILogic(this);
    }
    // The lift is applied only on attaching; repeated calls would otherwise move an open panel 60
    // higher each time.
    if (!insert_->parent()) {
        window_->addChild(insert_, 10);
        insert_->centerToParentWindow();
        // Above the input, which shows what the panel adds.
        insert_->setPosition(insert_->position().x, insert_->position().y + kInsertLift);
    }
    // Comes before the two builders, whose buttons copy the touch priority of the panel's close
    // button.
    insert_->setIsClickAndVisible(true, true);
    selectInsertTab(true);
    buildEmotions();
    buildItems();
}

// Releases the panel as well as hiding it, so the next showing loads its layout anew.
void UIChatLogic::hideUIChatInsert() {
    if (!insert_) return;
    insert_->setIsClickAndVisible(false, true);
    insert_->removeFromParent();
    insert_ = nullptr;
}

// The button of the open tab is disabled, like that of a chosen channel, and the other stays
// enabled for switching.
void UIChatLogic::selectInsertTab(bool emotions) {
    if (!insert_) return;
    if (insert_->itemButton) insert_->itemButton->setEnabled(emotions);
    if (insert_->emotionButton) insert_->emotionButton->setEnabled(!emotions);
    setVisible(insert_->emotions, emotions);
    setVisible(insert_->items, !emotions);
}

// Fills the emotion list with pages of 5 columns and 4 rows, each cell holding an animated face
// under a transparent button. The container is emptied first, so it can run at every showing.
void UIChatLogic::buildEmotions() {
    CustomScrollView* list = insert_ ? insert_->emotions.get() : nullptr;
    if (!list || !list->container()) return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The first face's first frame serves as the test for whether the sheet is already in the
    // cache.
    if (!frames.find(faceFrameName(1, 1))) frames.addSheet(kEmotionSheet);
    engine::Node* container = list->container();
    container->removeAllChildren();
    // 300 / 5 gives columns 60 wide; the row height is a quarter of the visible height.
    const float cell = kPageWidth / kFacesPerRow;
    const float height = list->viewSize().height;
    const float row = height / (kFacesPerPage / kFacesPerRow);
    // Faces are numbered from 1; a number whose frames the pack does not hold is left out.
    int placed = 0;
    const int faces = static_cast<int>(model().getChatFaceArray().size());
    for (int face = 1; face <= faces; ++face) {
        SpriteFace* sprite = SpriteFace::create(face);
        // Skipping happens before placed is raised, so a missing face leaves no gap in the grid.
        if (!sprite) continue;
        // The place follows from placed, not from the face number. With placed = 27, page is 1 and
        // at is 7, which is column 2 of row 1; x is then 300 + 2.5 * 60 = 450, and y lies 1.5 rows
        // below the top.
        const int page = placed / kFacesPerPage, at = placed % kFacesPerPage;
        const engine::Vec2 centre(
            static_cast<float>(page) * kPageWidth + (static_cast<float>(at % kFacesPerRow) + 0.5f) * cell,
            height - (static_cast<float>(at / kFacesPerRow) + 0.5f) * row);
        sprite->setPosition(centre.x, centre.y);
        sprite->playerAnimation();
        container->addChild(sprite);
        auto* button = CustomControlButton::create(engine::NineSliceSprite::create(kTransparent));
        button->setPreferredSize({cell, row});
        button->setPosition(centre.x, centre.y);
        // The tag carries the face number itself, which may differ from the cell's index when
        // faces were left out; the click handler reads it back.
        button->setTag(face);
        takePanelPriority(button);
        button->addHandler(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside),
                           [this](engine::Object* sender, engine::ControlEvent) {
                               if (auto* pressed = dynamic_cast<engine::Node*>(sender)) selectEmotion(pressed->tag());
                           });
        container->addChild(button);
        list->addButton(button);
        ++placed;
    }
    // Rounds up to whole pages: 27 faces give (27 + 19) / 20 = 2. With no faces there is still one
    // page, which keeps the clamp range in the page callback valid.
    emotionPages_ = std::max(1, (placed + kFacesPerPage - 1) / kFacesPerPage);
    list->setContainerSize({kPageWidth * static_cast<float>(emotionPages_), height});
    list->setPageNum(emotionPages_);
    list->setIsOnePage(true);
    emotionPage_ = 0;
    // This callback captures nothing and gets the controller as its target, hence the cast and the
    // checks for a panel that may be gone.
    list->RegisterPageLogic(this, Selector([](engine::Object* target, engine::Object*) {
                                auto* logic = dynamic_cast<UIChatLogic*>(target);
                                CustomScrollView* view =
                                    logic && logic->insert_ ? logic->insert_->emotions.get() : nullptr;
                                if (!view) return;
                                // The offset turns negative as the pages move left: -310 gives 310
                                // / 300, which rounds to page 1. The clamp holds positions dragged
                                // past either end to an existing page.
                                const int page = static_cast<int>(std::lround(-view->contentOffset().x / kPageWidth));
                                logic->emotionPage_ = std::clamp(page, 0, logic->emotionPages_ - 1);
                            }));
    list->reSetButtonEvent();
}

// Fills the item tab with its single button, emptying the container first so that reopening does
// not stack up copies.
void UIChatLogic::buildItems() {
    CustomScrollView* list = insert_ ? insert_->items.get() : nullptr;
    if (!list || !list->container()) return;
    list->container()->removeAllChildren();
    auto* picture = engine::NineSliceSprite::create(kSampleItemIcon);
    auto* button = CustomControlButton::create(picture);
    button->setPreferredSize({kSampleItemSide, kSampleItemSide});
    button->setPosition(kSampleItemAt.x, kSampleItemAt.y);
    takePanelPriority(button);
    button->addHandler(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside),
                       [this](engine::Object*, engine::ControlEvent) {
                           selectChatItem(kSampleItem[0], kSampleItem[1], kSampleItem[2], kSampleItem[3],
                                          kSampleItem[4]);
                       });
    list->container()->addChild(button);
    list->addButton(button);
    list->reSetButtonEvent();
}

// Buttons made after the panel was shown take its touch priority themselves.
void UIChatLogic::takePanelPriority(engine::ControlButton* button) const {
    if (insert_ && insert_->closeButton) button->setTouchPriority(insert_->closeButton->touchPriority());
}

// All or nothing: if the joined text is too long, the input stays as it was. Callers record a link
// only on true, so links_ gains no token that was refused.
bool UIChatLogic::appendToInput(const std::string& addition) {
    CustomEditBox* input = window_ ? window_->input.get() : nullptr;
    if (!input) return false;
    const std::string joined = input->getText() + addition;
    if (Utils::getPutinLeng(joined) > kMaxInputCharacters) return false;
    input->setText(joined.c_str());
    return true;
}

// Counts in the text as it stands now, so a token the player has deleted no longer counts even
// though its entry is still in links_.
int UIChatLogic::itemLinksInInput() const {
    const std::string text = window_ && window_->input ? window_->input->getText() : std::string();
    std::size_t count = 0;
    for (const auto& [token, link] : links_)
        if (link.find("equip") != std::string::npos) count += occurrences(text, token);
    return static_cast<int>(count);
}

// Face 7 has the code "&7". If the database knows a meaning for it, the meaning is shown in the
// input and linked to the code; otherwise the code itself goes in and needs no link.
void UIChatLogic::selectEmotion(int face) {
    const std::string code = fmt::format("&{}", face);
    DBManager* database = DBManager::getInstance();
    const std::string meaning = database ? database->queryMeaningWithIndex(code) : std::string();
    if (meaning.empty()) {
        appendToInput(code);
        return;
    }
    if (appendToInput(meaning)) links_[meaning] = code;
}

// Adds an item's token to the input and records its link, opening the chat window first if it is
// not visible.
void UIChatLogic::selectChatItem(int goodsId, int a, int b, int c, int quality) {
    if (!window_ || !window_->isVisible()) {
        ShowUIChat();
        updateChatInfoInView(shown_);
    }
    // The count is taken before adding: with 0, 1 or 2 tokens present another may follow, so the
    // input can reach three.
    if (itemLinksInInput() > kMaxItemLinks) return;
    // The token is the same for every item, so links_ holds one item link at a time and a later
    // choice replaces the earlier one.
    if (appendToInput(kItemToken))
        links_[kItemToken] = fmt::format("&equip{{{},{},{},{},{}}}{{/equip}}", goodsId, a, b, c, quality);
}

ON_CLICK(UIChatLogic, UIChatWorldButton) {
    selectChannel(CHAT_WORLD);
}

ON_CLICK(UIChatLogic, UIChatLegionButton) {
    selectChannel(CHAT_LEGION);
}

ON_CLICK(UIChatLogic, UIChatPrivateButton) {
    selectChannel(CHAT_PRIVATE);
}

ON_CLICK(UIChatLogic, UIChatSendButton) {
    sendChatInfo();
}

ON_CLICK(UIChatLogic, UIChatInsertButton) {
    ShowUIChatInsert();
}

ON_CLICK(UIChatLogic, UIChatCloseButton) {
    hideUIChat();
}

ON_CLICK(UIChatLogic, UIChatBar1Button) {
    engine::Log::info("chat row of another player");
}

ON_CLICK(UIChatLogic, UIChatBar2Button) {
    engine::Log::info("chat row of one's own");
}

ON_CLICK(UIChatLogic, UIChatInsertCloseButton) {
    hideUIChatInsert();
}

ON_CLICK(UIChatLogic, UIChatInsertItemButton) {
    selectInsertTab(false);
}

ON_CLICK(UIChatLogic, UIChatInsertCountenanceButton) {
    selectInsertTab(true);
}
