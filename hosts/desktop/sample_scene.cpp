/*
 * Lays out a fixed 1280x720 screen of three panels and keeps its few live labels up to date.
 * init() builds the nodes once, and from then on control arrives through callbacks: button
 * handlers change the tap count, the keypad dispatcher calls onKey(), and the table asks the scene
 * for its cells and reports touched ones. Handlers that change a count then call showCounts(),
 * which writes both counters to their labels. The label pointers the scene keeps are plain
 * pointers to its own child nodes and may be null, so they are tested before use. The moving parts
 * run by themselves on looping actions and timelines.
 */
#include "hosts/desktop/sample_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/layout/reader.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/clipping.h"

namespace hosts {
namespace {

constexpr engine::Color kBackground(24, 30, 48);
constexpr engine::Color kPanel(34, 42, 66);
constexpr engine::Color kGold(236, 196, 92);
constexpr engine::Color kPale(210, 218, 235);
// Serves both as the size of a row and as the table's width. At 50 points a row, the 40 rows are
// 2000 points tall, and the 330-point view shows six whole rows and part of a seventh.
constexpr engine::Size kCell(380, 50);
constexpr float kClipRadius = 100;
constexpr const char* kFaceLayout = "20130603/Files/Effect/Emoji002.ccbi";
constexpr const char* kFaceClass = "Emoji002";

// Returns null when no label can be made, and then adds nothing to the parent. Callers that keep
// the result must test it before use.
engine::Label* addLabel(engine::Node* parent, std::string_view name, std::string_view text, float size,
                        engine::Vec2 position, engine::Color color = kPale) {
    engine::Label* label = engine::Label::create(text, "default", size);
    if (!label) return nullptr;
    label->setName(name);
    label->setPosition(position);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}

// The box is in the parent's coordinates, but the caption is a child of the panel and so is placed
// from the panel's own corner: for a height of 440 it sits at 418.
void addPanel(engine::Node* parent, engine::Rect box, std::string_view caption) {
    auto* panel = engine::ColorLayer::create(kPanel, box.size);
    panel->setPosition(box.origin);
    parent->addChild(panel);
    addLabel(panel, "", caption, 22, {box.size.width / 2, box.size.height - 22}, kGold);
}

// A box of one colour that a control centres on itself, as it does any background.
engine::ColorLayer* colorBox(engine::Color color) {
    // Made without a size, because the control that takes the box as its background sets the size.
    auto* layer = engine::ColorLayer::create(color);
    layer->setIgnoreAnchorForPosition(false);
    return layer;
}

// The box gives the button's size and, by its centre, its position: {70, 398, 130, 64} puts it at
// (135, 430).
engine::ControlButton* addButton(engine::Node* parent, std::string_view name, std::string_view title, engine::Rect box,
                                 engine::Color color, std::function<void()> fired) {
    auto* normal = colorBox(color);
    // The pressed look is the same colour at half brightness with its alpha kept, so {70, 140, 90}
    // becomes {35, 70, 45}.
    auto* pressed = colorBox(engine::Color(color.r / 2, color.g / 2, color.b / 2, color.a));
    engine::ControlButton* button = engine::ControlButton::create(title, "default", 26, normal);
    button->setBackgroundSpriteForState(pressed, engine::ControlState::Highlighted);
    button->setPreferredSize(box.size);
    button->setName(name);
    button->setPosition(box.center());
    // An empty function adds no handler at all. The cover relies on this, since it passes nullptr.
    if (fired)
        button->addHandler(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside),
                           [fired](engine::Object*, engine::ControlEvent) { fired(); });
    parent->addChild(button, 1);
    return button;
}

// The clip's stencil: a disc drawn in plain colour.
class Disc : public engine::Node {
public:
    explicit Disc(float radius) : radius_(radius) { setContentSize({radius * 2, radius * 2}); }

    // Builds a triangle fan: vertex 0 is the centre and the rim points follow from 1. The points
    // are transformed here, so the disc follows its node's position and scale.
    void draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t, engine::Color) override {
        constexpr int kSegments = 48;
        std::vector<engine::Vertex> vertices;
        std::vector<std::uint16_t> indices;
        const engine::Vec2 centre(radius_, radius_);
        vertices.push_back({transform.apply(centre)});
        // The loop includes kSegments itself, so the last rim point repeats the first and closes
        // the circle: 49 rim points for 48 triangles. The first triangle comes at i = 1, once two
        // rim points exist, and is {0, 1, 2}.
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            vertices.push_back({transform.apply(centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius_)});
            if (i > 0)
                indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
        }
        renderer.drawTriangles({}, vertices, indices);
    }

private:
    float radius_;
};

// Stripes that turn behind the disc, so that its round edge shows.
engine::Node* makeStripes(float radius) {
    auto* stripes = engine::create<engine::Node>();
    // The square must cover the disc at any angle. With a radius of 100 its side is 300, so its
    // edges stay at least 150 from the centre while it turns.
    const float side = radius * 3;
    stripes->setContentSize({side, side});
    stripes->setAnchorPoint({0.5f, 0.5f});
    const engine::Color colors[] = {{200, 70, 60}, {240, 180, 60}, {70, 150, 90}, {60, 110, 200}};
    constexpr int kStripes = 12;
    for (int i = 0; i < kStripes; ++i) {
        // Twelve stripes share the side, 25 points each when it is 300, and the four colours
        // repeat three times.
        auto* stripe = engine::ColorLayer::create(colors[i % 4], {side / kStripes, side});
        stripe->setPosition(side / kStripes * static_cast<float>(i), 0);
        stripes->addChild(stripe);
    }
    stripes->runAction(engine::forever(engine::rotateBy(6, 360)));
    return stripes;
}

// The root of the face's layout: it takes the layout's members, as a screen would, and shows them as they are.
class SampleFace : public engine::Node, public engine::layout::MemberBinder {
public:
    bool bindMember(std::string_view, engine::Node*, const engine::layout::LoadInfo&) override { return true; }
};

// A reusable cell: the constructor builds what is the same for any row, and show() sets what
// depends on the index.
class SampleRow : public engine::TableViewCell {
public:
    SampleRow() {
        setContentSize(kCell);
        // Two points shorter than the cell, which leaves a thin gap between neighbouring rows.
        background_ = engine::ColorLayer::create(kPanel, {kCell.width, kCell.height - 2});
        addChild(background_);
        label_ = engine::Label::create("", "default", 24);
        if (label_) {
            label_->setAnchorPoint({0, 0.5f});
            label_->setPosition(16, kCell.height / 2);
            addChild(label_);
        }
        setName("SampleRow");
    }

    // Must set everything that varies by row, because a recycled cell still holds the colour and
    // text of the row it showed before. Index 0 reads "Row 1".
    void show(unsigned index) {
        background_->setColor(index % 2 ? engine::Color(46, 58, 86) : engine::Color(36, 46, 70));
        if (label_) label_->setString(fmt::format("Row {}", index + 1));
    }

private:
    engine::ColorLayer* background_;
    engine::Label* label_;
};

}  // namespace

SampleScene* SampleScene::create() {
    return engine::create<SampleScene>();
}

bool SampleScene::init() {
    // Order -1 keeps the background behind the panels and controls, whatever is added later.
    addChild(engine::ColorLayer::create(kBackground), -1);
    addLabel(this, "SampleTitle", "Brenmoor", 52, {640, 668}, kGold);
    addLabel(this, "SampleNote", "The game has no start scene yet: this is the host's sample scene.", 22, {640, 622});
    addButtons();
    addTable();
    addClipAndTimeline();
    addLabel(this, "SampleHelp", "Mouse: finger.  Drag the table.  Escape: back.  Minimise: background.", 20, {640, 60},
             {150, 160, 185});
    return true;
}

// The handlers capture the scene itself, which is the parent of the buttons that hold them.
void SampleScene::addButtons() {
    addPanel(this, {40, 150, 340, 440}, "Buttons");
    count_ = addLabel(this, "SampleCount", "", 30, {210, 510});
    addButton(this, "SampleButtonPlus", "+1", {70, 398, 130, 64}, {70, 140, 90}, [this] {
        ++taps_;
        showCounts();
    });
    addButton(this, "SampleButtonMinus", "-1", {220, 398, 130, 64}, {170, 70, 60}, [this] {
        --taps_;
        showCounts();
    });
    addButton(this, "SampleButtonCovered", "Covered", {70, 298, 280, 64}, {60, 110, 200}, [this] {
        taps_ = 0;
        showCounts();
    });
    // A control with no action still takes every touch on it: what a dialog puts over the screen behind.
    engine::ControlButton* cover =
        addButton(this, "SampleCover", "", {60, 288, 300, 84}, engine::Color(0, 0, 0, 170), nullptr);
    cover->setZoomOnTouchDown(false);
    // The cover reaches 10 points past the covered button on each side, and its priority of -1
    // puts it ahead of that button for touches. Without this, a tap could reach the button and
    // reset the count to 0.
    cover->setTouchPriority(-1);
    backs_ = addLabel(this, "SampleBack", "", 22, {210, 245});

    engine::EditBox* field = engine::EditBox::create({280, 56}, colorBox({240, 240, 232}));
    field->setName("SampleName");
    field->setPlaceholder("Tap and type");
    field->setFont("default", 26);
    field->setFontColor({20, 20, 20});
    field->setPosition(210, 190);
    addChild(field, 1);
    // Comes last because both counter labels are created with empty text and get their first
    // values here.
    showCounts();
}

// The scene is both data source and delegate. The source goes in at creation and the delegate
// before reloadData(), which makes the table ask for its rows.
void SampleScene::addTable() {
    addPanel(this, {410, 150, 420, 440}, "Scrolled table");
    engine::TableView* table = engine::TableView::create(this, {kCell.width, 330});
    table->setName("SampleTable");
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setTableDelegate(this);
    table->setPosition(430, 200);
    addChild(table, 1);
    table->reloadData();
    selected_ = addLabel(this, "SampleSelected", "Selected: none", 22, {620, 176});
}

void SampleScene::addClipAndTimeline() {
    addPanel(this, {860, 150, 380, 440}, "Clip and timeline");
    // The disc is the stencil, not a child that is seen. Its radius matches the clip's content
    // size, so it fills that square from edge to edge.
    auto* clip = engine::create<engine::ClippingNode>(engine::create<Disc>(kClipRadius));
    clip->setName("SampleClip");
    clip->setContentSize({kClipRadius * 2, kClipRadius * 2});
    clip->setPosition(950, 340);
    engine::Node* stripes = makeStripes(kClipRadius);
    // The middle of the disc in the clip's own coordinates. The stripes are anchored at their
    // centre, so they turn about this point.
    stripes->setPosition(kClipRadius, kClipRadius);
    clip->addChild(stripes);
    addChild(clip, 1);

    // A timeline of keyframes that loops; the label names the one playing.
    auto* mover = engine::ColorLayer::create(kGold, {40, 40});
    mover->setIgnoreAnchorForPosition(false);
    mover->setAnchorPoint({0.5f, 0.5f});
    mover->setName("SampleTimeline");
    mover->setPosition(920, 250);
    addChild(mover, 1);
    engine::Label* step = addLabel(this, "SampleTimelineStep", "", 22, {1050, 300});

    // A layout of the pack whose own timeline turns a face, played again each time it ends. Its root class is the
    // sample's, unless the game has registered one of its own.
    engine::layout::Registry& classes = engine::layout::Registry::shared();
    // The registry is shared and outlives the scene, so a second sample scene finds the class
    // already there and does not add it again.
    if (!classes.find(kFaceClass)) classes.add<SampleFace>(kFaceClass);
    // When the layout cannot be loaded the face is left out and the rest of the scene is still
    // built.
    if (engine::Node* face = engine::layout::loadLayout(kFaceLayout)) {
        face->setName("SampleLayout");
        face->setPosition(1160, 200);
        addChild(face, 1);
        if (auto* player = engine::layout::TimelinePlayer::of(face)) {
            // The callback finds the player again from the root it is given, so it holds no
            // pointer of its own. It replays the timeline that has just ended, by name.
            player->setCompletion([](engine::Node* root, const std::string& timeline) {
                if (auto* again = engine::layout::TimelinePlayer::of(root)) again->play(timeline);
            });
            // A layout may already be playing a timeline once loaded, and that one is left alone.
            // Otherwise the first is started, and the test for an empty list guards front().
            if (!player->isPlaying() && !player->names().empty()) player->play(player->names().front());
        }
    }
    // The name is copied into the action, which runs long after the view passed in may have gone.
    // The label is captured as a pointer and may be null.
    auto keyframe = [step](std::string_view name) {
        return engine::callFunction([step, text = std::string(name)] {
            if (step) step->setString(text);
        });
    };
    // One pass takes 4 seconds: 1.2 out, 0.8 for the turn and tint together, 1.2 back, then 0.3 +
    // 0.3 + 0.2 for the pulse. It ends at the starting place, scale and colour, so the loop shows
    // no jump. The half turn is left over, but a square looks the same after it.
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
}

void SampleScene::showCounts() {
    if (count_) count_->setString(fmt::format("Taps: {}", taps_));
    if (backs_) backs_->setString(fmt::format("Back pressed: {}", backPresses_));
}

// Key events are wanted only while the scene is running, so this add must stay paired with the
// remove in onExit(), which undoes the steps in reverse order.
void SampleScene::onEnter() {
    Scene::onEnter();
    engine::KeypadDispatcher::instance().add(this);
}

void SampleScene::onExit() {
    engine::KeypadDispatcher::instance().remove(this);
    Scene::onExit();
}

// Other keys are ignored. This count only grows, while the tap count can be lowered.
void SampleScene::onKey(engine::Key key) {
    if (key != engine::Key::Back) return;
    ++backPresses_;
    showCounts();
}

unsigned SampleScene::numberOfCellsInTableView(engine::TableView&) {
    return kRows;
}

engine::Size SampleScene::cellSizeForTable(engine::TableView&) {
    return kCell;
}

// Takes a cell the table no longer needs, or makes one when there is none. The cast holds because
// this source hands out nothing but SampleRow cells. Both paths must go through show().
engine::TableViewCell* SampleScene::tableCellAtIndex(engine::TableView& table, unsigned index) {
    auto* row = static_cast<SampleRow*>(table.dequeueCell());
    if (!row) row = engine::create<SampleRow>();
    row->show(index);
    return row;
}

void SampleScene::tableCellTouched(engine::TableView&, engine::TableViewCell& cell) {
    // Adds one, as the row's own label does, so the two texts agree.
    if (selected_) selected_->setString(fmt::format("Selected: Row {}", cell.index() + 1));
}

}  // namespace hosts
