#include "hosts/desktop/sample_scene.h"

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "hosts/desktop/sample_widgets.h"

namespace hosts {
namespace {

constexpr engine::Color kBackground(24, 30, 48);
constexpr engine::Color kPanel(34, 42, 66);
constexpr engine::Color kGold(236, 196, 92);
constexpr engine::Color kPale(210, 218, 235);
constexpr int kRows = 40;

engine::Label* addLabel(engine::Node* parent, std::string_view name, std::string_view text, float size,
                        engine::Vec2 position, engine::Color color = kPale) {
    engine::Label* label = engine::Label::create(text, "sans", size);
    if (!label) return nullptr;
    label->setName(name);
    label->setPosition(position);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}

engine::Node* addPanel(engine::Node* parent, engine::Rect box, std::string_view caption) {
    auto* panel = engine::ColorLayer::create(kPanel, box.size);
    panel->setPosition(box.origin);
    parent->addChild(panel);
    addLabel(panel, "", caption, 22, {box.size.width / 2, box.size.height - 22}, kGold);
    return panel;
}

// Stripes that turn behind the clip's disc, so that the round edge shows.
engine::Node* makeStripes(float radius) {
    auto* stripes = engine::create<engine::Node>();
    const float side = radius * 3;
    stripes->setContentSize({side, side});
    stripes->setAnchorPoint({0.5f, 0.5f});
    const engine::Color colors[] = {{200, 70, 60}, {240, 180, 60}, {70, 150, 90}, {60, 110, 200}};
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        auto* stripe = engine::ColorLayer::create(colors[i % 4], {side / count, side});
        stripe->setPosition(side / count * static_cast<float>(i), 0);
        stripes->addChild(stripe);
    }
    stripes->runAction(engine::forever(engine::rotateBy(6, 360)));
    return stripes;
}

}  // namespace

SampleScene* SampleScene::create() {
    return engine::create<SampleScene>();
}

bool SampleScene::init() {
    addChild(engine::ColorLayer::create(kBackground), -1);
    addLabel(this, "SampleTitle", "Brenmoor", 52, {640, 668}, kGold);
    addLabel(this, "SampleNote", "The game has no start scene yet: this is the host's sample scene.", 22, {640, 622});

    // Buttons, and one that a panel covers, which a tap must not reach.
    addPanel(this, {40, 150, 340, 440}, "Buttons");
    count_ = addLabel(this, "SampleCount", "", 30, {210, 510});
    auto* plus = SampleButton::create("+1", {130, 64}, {70, 140, 90}, [this] { setCount(taps_ + 1); });
    plus->setName("SampleButtonPlus");
    plus->setPosition(135, 430);
    addChild(plus);
    auto* minus = SampleButton::create("-1", {130, 64}, {170, 70, 60}, [this] { setCount(taps_ - 1); });
    minus->setName("SampleButtonMinus");
    minus->setPosition(285, 430);
    addChild(minus);
    auto* covered = SampleButton::create("Covered", {280, 64}, {60, 110, 200}, [this] { setCount(0); });
    covered->setName("SampleButtonCovered");
    covered->setPosition(210, 330);
    addChild(covered);
    auto* cover = engine::create<SampleCover>(engine::Size(300, 84));
    cover->setName("SampleCover");
    cover->setPosition(60, 288);
    addChild(cover, 2);
    addLabel(this, "SampleBack", "", 22, {210, 245});
    auto* field = SampleField::create({280, 56}, "Tap and type");
    field->setName("SampleName");
    field->setPosition(210, 190);
    addChild(field);
    setCount(0);

    // A list that scrolls under a clip of its own box.
    addPanel(this, {410, 150, 420, 440}, "Scrolled table");
    std::vector<std::string> rows;
    for (int i = 1; i <= kRows; ++i) rows.push_back(fmt::format("Row {}", i));
    auto* table = SampleTable::create({380, 330}, 50, std::move(rows), [this](int row) {
        if (selected_) selected_->setString(fmt::format("Selected: Row {}", row + 1));
    });
    table->setName("SampleTable");
    table->setPosition(430, 200);
    addChild(table);
    selected_ = addLabel(this, "SampleSelected", "Selected: none", 22, {620, 176});

    // A disc clip, and a timeline of keyframes that loops.
    addPanel(this, {860, 150, 380, 440}, "Clip and timeline");
    auto* clip = engine::create<SampleClip>(100.f);
    clip->setName("SampleClip");
    clip->setPosition(1050, 440);
    clip->addChild(makeStripes(100), 0);
    clip->children().back()->setPosition(100, 100);
    addChild(clip);

    auto* mover = engine::ColorLayer::create(kGold, {40, 40});
    mover->setIgnoreAnchorForPosition(false);
    mover->setAnchorPoint({0.5f, 0.5f});
    mover->setName("SampleTimeline");
    mover->setPosition(920, 250);
    addChild(mover, 1);
    engine::Label* step = addLabel(this, "SampleTimelineStep", "", 22, {1050, 300});
    auto keyframe = [step](std::string_view name) {
        return engine::callFunction([step, text = std::string(name)] {
            if (step) step->setString(text);
        });
    };
    mover->runAction(engine::forever(engine::sequence({
        keyframe("Timeline: out"),
        engine::ease(engine::moveTo(1.2f, {1180, 250}), engine::Ease::sineInOut()),
        keyframe("Timeline: spin"),
        engine::spawn({engine::rotateBy(0.8f, 180), engine::tintTo(0.8f, {90, 170, 240})}),
        keyframe("Timeline: back"),
        engine::ease(engine::moveTo(1.2f, {920, 250}), engine::Ease::backOut()),
        keyframe("Timeline: pulse"),
        engine::sequence({engine::scaleTo(0.3f, 1.5f), engine::scaleTo(0.3f, 1.f), engine::tintTo(0.2f, kGold)}),
    })));

    addLabel(this, "SampleHelp", "Mouse: finger.  Drag the table.  Escape: back.  Minimise: background.", 20, {640, 60},
             {150, 160, 185});
    return true;
}

void SampleScene::setCount(int count) {
    taps_ = count;
    if (count_) count_->setString(fmt::format("Taps: {}", taps_));
    if (backs_ == nullptr) backs_ = static_cast<engine::Label*>(childByName("SampleBack"));
    if (backs_) backs_->setString(fmt::format("Back pressed: {}", backPresses_));
}

void SampleScene::onEnter() {
    Scene::onEnter();
    engine::KeypadDispatcher::instance().add(this);
}

void SampleScene::onExit() {
    engine::KeypadDispatcher::instance().remove(this);
    Scene::onExit();
}

void SampleScene::onKey(engine::Key key) {
    if (key != engine::Key::Back) return;
    ++backPresses_;
    setCount(taps_);
}

}  // namespace hosts
