/*
 * Checks the two message helpers through a FakeDialogs that records each request and returns
 * prepared answers. Both must pass on text, icon and caption and hand back the user's answer; they
 * differ in whether the box is centred over its owner.
 */
#include "shell/program_messages.h"

#include <gtest/gtest.h>

#include "fakes/fake_dialogs.h"

namespace ostrel {
namespace {

TEST(ProgramMessages, CarryTheProgramCaptionAndTheirPlacement) {
    test::FakeDialogs dialogs;
    // The answers are used up in call order, so Ok belongs to the plain box and Yes to the centred
    // one.
    dialogs.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    EXPECT_EQ(ProgramMessageBox(dialogs, UiTexts(), "plain", MessageIcon::Warning),
              MessageAnswer::Ok);
    EXPECT_EQ(CentredMessageBox(dialogs, UiTexts(), "asked", MessageIcon::Question,
                                MessageButtons::YesNo),
              MessageAnswer::Yes);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const MessageRequest& plain = dialogs.messages[0];
    const MessageRequest& asked = dialogs.messages[1];
    EXPECT_EQ(plain.caption, "Ostrel Monitor");
    EXPECT_EQ(asked.caption, "Ostrel Monitor");
    EXPECT_EQ(plain.text, "plain");
    EXPECT_EQ(plain.icon, MessageIcon::Warning);
    // The plain call names no buttons, so Ok is the default.
    EXPECT_EQ(plain.buttons, MessageButtons::Ok);
    EXPECT_FALSE(plain.centreOverOwner);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(asked.centreOverOwner);
}

}  // namespace
}  // namespace ostrel
