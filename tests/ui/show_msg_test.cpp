/*
 * Checks how a message builder turns its arguments and template into one prompt event. Arguments
 * are streamed into the builder, and the show marker makes it raise the event, which a listener on
 * the event system records as text, type and colour. The substitution is also tested alone,
 * through a helper that chains its two steps.
 */
#include <gtest/gtest.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"
#include "game/ui/screen/show_msg.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

struct PromptListener : Object {
    struct Prompt {
        std::string text;
        int type;
        Color colour;
    };
    std::vector<Prompt> heard;
    // Registered for as long as the object lives; the destructor takes it out again, so no event
    // reaches a dead listener.
    PromptListener() { Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, this, &PromptListener::on); }
    ~PromptListener() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        // The text has to arrive as a boxed string, because the result of unbox is dereferenced
        // directly.
        heard.push_back({*unbox<std::string>(info.param->obj184), info.param->i0,
                         Color(info.param->i8, info.param->i12, info.param->i16)});
        return Events::EVENT_EXE_DONE;
    }
};

std::string format(std::string_view text, std::vector<std::string> args) {
    return substituteInOrder(TransitionFormat(std::string(text)), args.data(), args.size());
}

}  // namespace

TEST(ShowMsg, ArgumentsFillThePlaceholdersInTheOrderGivenAndAreNeverReadAsTemplates) {
    EXPECT_EQ(format("$1 gained $2 gold", {"Hero", "50"}), "Hero gained 50 gold");
    // The number after the dollar sign does not choose the argument: $2 stands first in the
    // template, so it takes the first argument.
    EXPECT_EQ(format("$2 before $1", {"first", "second"}), "first before second");
    EXPECT_EQ(format("$$1", {"x"}), "$$1");
    EXPECT_EQ(format("costs $", {"x"}), "costs $");
    EXPECT_EQ(format("%d of %d, 100%%", {"3", "7"}), "3 of 7, 100%");
    EXPECT_EQ(format("$1 says", {"%s%n%s%x"}), "%s%n%s%x says") << "a player's text is shown as it is";
    EXPECT_EQ(format("$1 and $2", {"only"}), "only and ") << "a missing argument leaves nothing";
    EXPECT_EQ(format("$1", {"a", "b", "c"}), "a");
}

TEST(ShowMsg, ABuilderWithoutTemplateShowsItsFirstArgument) {
    Ref<PromptListener> listener = makeRef<PromptListener>();
    UIShowMsg() << "Level up!" << UIShowMsg::UISHOWMSG_SHOW;
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].text, "Level up!");
    EXPECT_EQ(listener->heard[0].type, -1);
    EXPECT_EQ(listener->heard[0].colour, Color(243, 252, 144));
    UIShowMsg() << UIShowMsg::UISHOWMSG_SHOW;
    EXPECT_EQ(listener->heard.size(), 1u) << "an empty text raises nothing";
}

TEST(ShowMsg, TooManyOrTooLongArgumentsAreReportedAndDropped) {
    UIShowMsg message;
    const int reports = assertionReportCount();
    for (int i = 0; i < 20; ++i) message << i;
    message << std::string(600, 'x');
    // Of the 21 arguments streamed in, 20 numbers and one long string, 19 are kept; the two
    // dropped ones account for the two reports.
    EXPECT_EQ(message.argumentCount(), 19);
    EXPECT_EQ(assertionReportCount(), reports + 2);
    UIShowMsg floats;
    floats << 1.5f;
    std::string text;
    floats >> text;
    EXPECT_EQ(text, "1.500000");
    const int before = assertionReportCount();
    UIShowMsg() << "x" << static_cast<UIShowMsg::UISHOWMSG>(3);
    EXPECT_EQ(assertionReportCount(), before + 1);
}

TEST_F(PackTest, APromptByIdTakesItsTemplateFromTheDatabase) {
    Ref<PromptListener> listener = makeRef<PromptListener>();
    UIShowMsg message(1);
    // The caller's type travels with the prompt; a builder that sets none sends -1, as the test
    // without a template shows.
    message.type = 4;
    message << UIShowMsg::UISHOWMSG_SHOW;
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].text, "Not enough diamonds.");
    EXPECT_EQ(listener->heard[0].type, 4);
}
