/*
 * Types into an edit box through the shared TextInput and checks the text it keeps, the text it
 * shows and what its delegate hears. A tap or beginEditing gives the box the focus, inserted text
 * then passes the mode and length filters, and a newline or endEditing ends the editing. Text set
 * by code takes a shorter path that skips the mode filter.
 */
#include <gtest/gtest.h>

#include "engine/controls/edit_box.h"
#include "engine/input/text_input.h"
#include "engine/scene/clipping.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "tests/engine/controls_fixture.h"

using namespace engine;

namespace {

// Writes down what the box tells its delegate.
class Listener : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox&) override { heard.push_back("began"); }
    void editBoxEditingDidEnd(EditBox&) override { heard.push_back("ended"); }
    void editBoxTextChanged(EditBox&, const std::string& text) override { heard.push_back("text " + text); }
    void editBoxReturn(EditBox&) override { heard.push_back("return"); }
    std::vector<std::string> heard;
};

class EditBoxTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        // Centred on (640, 360), the box spans 490 to 790 across; the alignment test relies on
        // these edges.
        box = EditBox::create(Size(300, 50), ColorLayer::create(kWhite, Size(10, 10)));
        box->setPosition(640, 360);
        box->setDelegate(&listener);
        scene->addChild(box);
    }
    void TearDown() override {
        // The text input is shared, so the box gives up the focus before the base fixture tears
        // down.
        input.blur(box);
        ControlsTest::TearDown();
    }

    TextInput& input = TextInput::instance();
    EditBox* box = nullptr;
    Listener listener;
};

}  // namespace

TEST_F(EditBoxTest, ATapTakesTheTextInputAndTheReturnKeyGivesItBack) {
    box->setPlaceholder("Name");
    EXPECT_TRUE(box->placeholderLabel()->isVisible());
    EXPECT_FALSE(box->textLabel()->isVisible());
    input.insertText("x");
    EXPECT_EQ(box->text(), "") << "no focus before the tap";

    tap(Vec2(640, 360));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(input.focused(), box);
    input.insertText("Ana");
    // A composition is shown but not yet part of the text, and the delegate hears nothing of it.
    input.composition("i");
    EXPECT_EQ(box->shownText(), "Anai");
    // Committed text takes the place of the composition: "Ana" and "ïs" make "Anaïs", and the
    // delete then leaves "Anaï".
    input.insertText("ïs");
    input.deleteBackward();
    EXPECT_EQ(box->text(), "Anaï") << "deleting takes a whole character";
    EXPECT_EQ(box->textLabel()->string(), "Anaï");
    EXPECT_FALSE(box->placeholderLabel()->isVisible());
    input.insertText("\n");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"began", "text Ana", "text Anaïs", "text Anaï", "return", "ended"}));
}

TEST_F(EditBoxTest, ModesLengthsAndMaskingShapeWhatIsTaken) {
    struct Case {
        InputMode mode;
        int maxLength;
        const char* typed;
        const char* taken;
    };
    // A maximum of 0 means no limit, and lengths count characters, not bytes: "héll" is 4 though é
    // takes two bytes in UTF-8. Decimal keeps the first point and drops the sign, the second point
    // and the letter, so "-3.14.15x" becomes "3.1415".
    const Case cases[] = {
        {InputMode::Any, 0, "a b\tç", "a b\tç"},
        {InputMode::Any, 4, "héllo wörld", "héll"},
        {InputMode::Numeric, 0, "12a3.4-", "1234"},
        {InputMode::Decimal, 0, "-3.14.15x", "3.1415"},
        {InputMode::PhoneNumber, 0, "+1 (555) 12-34 ext", "+1 (555) 12-34 "},
        {InputMode::EmailAddress, 0, "a b@c.d", "ab@c.d"},
        {InputMode::SingleLine, 0, "one two", "one two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setText("");
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        box->beginEditing();
        input.insertText(c.typed);
        EXPECT_EQ(box->text(), c.taken);
        box->endEditing();
    }
    box->setMaxLength(5);
    box->setInputMode(InputMode::Numeric);
    box->setText("1,200,000");
    EXPECT_EQ(box->text(), "1,200") << "code may set what the keyboard may not type, within the length";
    // Lifts the limit of 5 first, or the six letters of "secret" would be cut.
    box->setMaxLength(0);
    box->setInputMode(InputMode::Any);
    box->setText("secret");
    box->setInputFlag(InputFlag::Password);
    // Masking changes the label alone, one star for each character; text() still returns what was
    // set.
    EXPECT_EQ(box->textLabel()->string(), "******");
    EXPECT_EQ(box->text(), "secret");
}

TEST_F(EditBoxTest, TheLabelAlignmentPlacesTheTextInTheClippedBox) {
    box->setText("Hi");
    // The clip runs from the box's left edge to 5 points short of its right one; the text sits 12 points in.
    EXPECT_FLOAT_EQ(box->textClip()->convertToWorldSpace(Vec2()).x, 490);
    EXPECT_FLOAT_EQ(box->textClip()->convertToWorldSpace(Vec2(box->textClip()->contentSize().width, 0)).x, 785);
    const float left = 490 + EditBox::kPadding, right = 790 - EditBox::kPadding;
    for (auto [alignment, expected] : {std::pair(LabelAlignment::Left, left), std::pair(LabelAlignment::Right, right),
                                       std::pair(LabelAlignment::Center, (left + right) / 2)}) {
        box->setLabelDirection(alignment);
        const Label* label = box->textLabel();
        // Measures the label at its own anchor, so the result does not depend on how wide the text
        // is. With a padding of 12 the expected places are 502, 778 and 640.
        const float x = label->convertToWorldSpace(Vec2(label->contentSize().width * label->anchorPoint().x, 0)).x;
        EXPECT_FLOAT_EQ(x, expected) << static_cast<int>(alignment);
    }
}
