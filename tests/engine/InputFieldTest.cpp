/*
 * Drives a text field through simulated taps, typing and keys, and checks its stored text, its
 * shown text and what it reports when an edit ends. The fixture builds the field with a label on
 * top and gathers the reports in ended_. Typing counts only while the field has focus, so the
 * tests tap it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

class InputFieldTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas* canvas = UiBuilder::MakeCanvas();
        UiBuilder::MakeEventSystem();
        Image* box = UiBuilder::MakeImage("Field", canvas->GetTransform(), {0, 200}, {400, 100});
        field_ = box->GetGameObject()->AddComponent<InputField>();
        RectTransform* label = RectTransform::Create("Label", box->GetTransform());
        label->Stretch();
        text_ = label->GetGameObject()->AddComponent<Text>();
        // The label is stretched over the field, so it must let presses through to the image
        // beneath.
        text_->SetRaycastTarget(false);
        field_->SetTextComponent(text_);
        field_->OnEndEdit().AddListener(*field_, [this](std::string s) { ended_.push_back(std::move(s)); });
        UiDriver::RunFrames(1);
    }

    InputField* field_ = nullptr;
    Text* text_ = nullptr;
    std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocusedAndReturnReportsTheText) {
    UiDriver::TypeText("12");
    EXPECT_EQ(field_->GetText(), "");

    ASSERT_TRUE(UiDriver::Tap("Field"));
    EXPECT_TRUE(field_->IsFocused());
    UiDriver::TypeText("1");
    UiDriver::TypeText("5x");
    UiDriver::PressKey(KeyCode::Backspace);
    EXPECT_EQ(field_->GetText(), "15");
    // While focused, the label also shows a caret that is not part of the stored text.
    EXPECT_EQ(text_->GetText(), "15|");
    EXPECT_TRUE(ended_.empty());

    UiDriver::PressKey(KeyCode::Return);
    EXPECT_FALSE(field_->IsFocused());
    EXPECT_EQ(ended_, std::vector<std::string>{"15"});
    EXPECT_EQ(text_->GetText(), "15");
}

TEST_F(InputFieldTest, APressOutsideEndsTheEditAndEscapePutsTheOldTextBack) {
    field_->SetText("3");
    ASSERT_TRUE(UiDriver::Tap("Field"));
    UiDriver::TypeText("0");
    UiDriver::TapAt({10, 10});
    EXPECT_FALSE(field_->IsFocused());
    // Setting "3" by code reported nothing; only the end of the edit did.
    EXPECT_EQ(ended_, std::vector<std::string>{"30"});

    ASSERT_TRUE(UiDriver::Tap("Field"));
    UiDriver::PressKey(KeyCode::Backspace);
    // Escape goes back to the text this edit began with: "30" became "3" and is "30" again.
    UiDriver::PressKey(KeyCode::Escape);
    EXPECT_EQ(field_->GetText(), "30");
    EXPECT_EQ(ended_.back(), "30");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
    field_->SetCharacterLimit(3);
    ASSERT_TRUE(UiDriver::Tap("Field"));
    // The literal is split because a hex escape would take the a and b after it as further digits.
    // The first character is two bytes in UTF-8, so with ab it makes 3 characters in 4 bytes and
    // fills the limit.
    UiDriver::TypeText(
        "\xC3\xA9"
        "ab\tcd");
    EXPECT_EQ(field_->GetText(),
              "\xC3\xA9"
              "ab");
    UiDriver::PressKey(KeyCode::Backspace);
    UiDriver::PressKey(KeyCode::Backspace);
    UiDriver::PressKey(KeyCode::Backspace);
    // Three presses empty the field, the two-byte character going whole; this fourth one finds
    // nothing to remove.
    UiDriver::PressKey(KeyCode::Backspace);
    EXPECT_EQ(field_->GetText(), "");
}

}  // namespace
