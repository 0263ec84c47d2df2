/*
 * Feeds small skin sections to LoadButtons and checks which become buttons and with what values.
 * The sections helper supplies both the context that is read and the skin that receives the
 * buttons, so Use must come before the load.
 */
#include "skin/button_loader.h"

#include <gtest/gtest.h>

#include "support/skin_sections.h"

namespace ostrel {
namespace {

using F = FunctionCode;

// Function names match in any case, as skinchange and EXIT show. SkinChange is the one function
// here that needs a Skin value; SkinInfo accepts the line but leaves targetSkin empty.
TEST(LoadButtons, ReadsOrRejectsEachSection) {
    const struct {
        const char* lines;
        bool accepted;
        F function;
        const char* targetSkin;
    } cases[] = {
        {"Function=SkinChange\n", false, F::SkinChange, ""},
        {"Function=SkinChange\nSkin=Blue\n", true, F::SkinChange, "Blue"},
        {"Function=skinchange\nSkin=Group\\Red\n", true, F::SkinChange, "Group\\Red"},
        {"Function=Close\n", false, F::Exit, ""},
        {"Skin=Blue\n", false, F::Exit, ""},
        {"Function=SkinInfo\nSkin=Blue\n", true, F::SkinInfo, ""},
        {"Function=ClearMaxSpeed\n", true, F::ClearMaxSpeed, ""},
        {"Function=Version\n", true, F::Version, ""},
        {"Function=Minimum\n", true, F::Minimum, ""},
        {"Function=EXIT\n", true, F::Exit, ""},
    };
    for (const auto& c : cases) {
        test::SkinSections sections;
        sections.Use(std::string("[Button]\n") + c.lines);
        // The result is 1 for rejected sections too, so acceptance has to be read from the number
        // of buttons.
        ASSERT_EQ(LoadButtons(sections.context, sections.skin), 1);
        ASSERT_EQ(sections.skin.buttons.size(), c.accepted ? 1u : 0u) << c.lines;
        if (!c.accepted) continue;
        const ButtonElement& button = sections.skin.buttons[0];
        EXPECT_EQ(button.kind, ElementKind::Button);
        EXPECT_EQ(button.function, c.function) << c.lines;
        EXPECT_EQ(button.targetSkin, c.targetSkin) << c.lines;
        EXPECT_EQ(button.state, ButtonState::Normal);
    }
}

TEST(LoadButtons, KeepsAButtonWithoutImageAndCutsTheTargetSkin) {
    test::SkinSections sections;
    sections.AddImage("close.png", Surface(30, 10, 0xFF0000FFu));
    // Longer than a target skin name may be: of the 120 bytes, 99 are kept.
    const std::string longName(120, 'x');
    sections.Use("[Button1]\nFunction=Exit\nImage=close.png\nXpos=7\nYpos=8\nZOrder=-5\n"
                 "[Button2]\nFunction=Minimum\nBitmap=nothing.png\n"
                 "[Button3]\nFunction=SkinChange\nSkin=" +
                 longName + "\n");
    LoadButtons(sections.context, sections.skin);
    const auto& buttons = sections.skin.buttons;
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].image, sections.CachedImage("close.png"));
    ASSERT_NE(buttons[0].image, nullptr);
    EXPECT_EQ(buttons[0].x, 7);
    EXPECT_EQ(buttons[0].y, 8);
    EXPECT_EQ(buttons[0].zOrder, -5);
    // A button whose image was not found is still kept, with a null image.
    EXPECT_EQ(buttons[1].image, nullptr);
    // The index counts from 0 in section order, so the second section has 1.
    EXPECT_EQ(buttons[1].index, 1);
    EXPECT_EQ(buttons[2].targetSkin, std::string(99, 'x'));
}

}  // namespace
}  // namespace ostrel
