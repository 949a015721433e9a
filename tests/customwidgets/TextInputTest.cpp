/*
 * Drives a UICustomInput with simulated taps, injected text and key presses, and checks its value,
 * its label and what its listeners hear. Build makes the scene, caches the field and label, and
 * hooks both callbacks; Type then feeds text through the static Keyboard and runs a frame. Each
 * test that types first taps the screen centre, where the field lies, to give it the focus.
 */
#include "platform/engine/Input.h"
#include "platform/widgets/InputKeyboardEvents.h"
#include "platform/widgets/Keyboard.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/UICustomInput.h"

using engine::Json;

// An input field 200 x 40 at the screen centre; its label is 50 wide (5 characters of size 20)
// on one clamped line.
struct TextInput : UiFixture {
    UICustomInput* field = nullptr;
    widgets::Label* label = nullptr;
    int changes = 0;
    std::vector<std::string> submitted;

    // A non-empty glyphs string limits the characters the label's bitmap font can draw, which
    // decides the mask character of a password.
    void Build(const char* inputType, const char* glyphs = "") {
        widgets::Keyboard::Reset();
        BuildUi(Json::array({Json{
            {"name", "Field"},
            {"components", Json::array({Json{{"type", "Widget"}, {"width", 200}, {"height", 40}}, Json{{"type", "BoxCollider"}},
                                        Json{{"type", "UICustomInput"}, {"inputType", inputType}, {"defaultText", "Name?"},
                                             {"label", "UIRoot/Camera/Field/Label"}}})},
            {"children", Json::array({Json{{"name", "Label"},
                                           {"components", Json::array({Json{{"type", "Label"}, {"width", 50}, {"fontSize", 20},
                                                                            {"overflow", "ClampContent"}, {"maxLineCount", 1},
                                                                            {"bitmapGlyphs", glyphs}}})}}})}}}));
        field = Find("Field")->GetComponent<UICustomInput>();
        label = Find("Field/Label")->GetComponent<widgets::Label>();
        field->onChange.push_back([this] { ++changes; });
        // Copies the value at the moment of the callback, so a test can tell whether the field was
        // emptied before or after submitting.
        field->onSubmit.push_back([this] { submitted.push_back(field->value()); });
        world.RunFrames(1);
    }
    void Type(const char* text) {
        widgets::Keyboard::InjectText(text);
        world.RunFrames(1);
    }
    // Keyboard state is static and outlives the fixture: the composition test, for one, ends with
    // "Z" set.
    void TearDown() override { widgets::Keyboard::Reset(); }
};

TEST_F(TextInput, FocusTypingAndCompositionShowOnTheLabel) {
    Build("Standard");
    field->UpdateLabel();
    EXPECT_EQ(label->text, "Name?");
    EXPECT_EQ(label->color, field->defaultColor);
    Tap(Screen(0, 0));  // focus through the touch path
    EXPECT_TRUE(field->isSelected());
    EXPECT_EQ(changes, 1);  // focusing tells the listeners even with nothing typed
    EXPECT_EQ(label->text, "");
    Type("ab");
    EXPECT_EQ(field->value(), "ab");
    field->SetCursor(1);
    widgets::Keyboard::SetCompositionString("Z");
    field->UpdateLabel();
    EXPECT_EQ(label->text, "aZb");
    EXPECT_TRUE(field->caret()->enabled());
    // The caret stays in front of the composition text: one character of 10 units gives x = 10,
    // not 20.
    EXPECT_FLOAT_EQ(field->caret()->transform().localPosition().x, 10.0f);  // after "a"
}

TEST_F(TextInput, APasswordShowsMaskCharactersAndFallsBackWithoutTheStarGlyph) {
    Build("Password", "abcx");
    Tap(Screen(0, 0));
    Type("abc");
    // The glyph list "abcx" has no star, so the mask is "x", one for each typed character.
    EXPECT_EQ(label->text, "xxx");
    label->bitmapGlyphs.clear();
    field->UpdateLabel();
    EXPECT_EQ(label->text, "***");
}

TEST_F(TextInput, SelectingARangeEmptiesAndSubmitsTheField) {
    Build("Standard");
    Tap(Screen(0, 0));
    Type("abc");
    field->SetSelection(0, 3);
    EXPECT_EQ(field->value(), "");
    // The recorded value is already "", so the text is cleared before onSubmit fires.
    EXPECT_EQ(submitted, (std::vector<std::string>{""}));
}

TEST_F(TextInput, ALongLineScrollsToKeepTheCursorInView) {
    Build("Standard");
    Tap(Screen(0, 0));
    Type("abcdefgh");  // 8 characters, 5 fit
    EXPECT_EQ(label->text, "defgh");
    EXPECT_EQ(label->alignment, widgets::Label::Alignment::Right);
    // The cursor stands at 8 after typing and 5 characters fit, so drawing starts at 8 - 5 = 3.
    EXPECT_EQ(field->drawStart(), 3);
    field->SetCursor(1);  // before the draw start: the text starts at the cursor
    EXPECT_EQ(label->text, "bcdefgh");
    EXPECT_EQ(label->alignment, widgets::Label::Alignment::Left);
}

TEST_F(TextInput, TheKeyboardEventsComeWithTheFocusAndGoWithIt) {
    Build("Standard");
    engine::GameObject* object = Find("Field");
    EXPECT_EQ(object->GetComponent<widgets::InputKeyboardEvents>(), nullptr);
    Tap(Screen(0, 0));
    ASSERT_TRUE(field->isSelected());
    EXPECT_NE(object->GetComponent<widgets::InputKeyboardEvents>(), nullptr);
    field->OnSelect(true);  // focused again: still one
    EXPECT_EQ(object->GetComponents<widgets::InputKeyboardEvents>().size(), 1u);
    Type("ok");
    engine::Input::InjectKeyPress(engine::KeyCode::Return);
    world.RunFrames(2);
    EXPECT_EQ(submitted, std::vector<std::string>{"ok"}) << "the device's Return submits the focused field";
    field->OnSelect(false);
    // No frame runs between the loss of focus and this check, so the component must be gone at
    // once, not at the end of the frame.
    EXPECT_EQ(object->GetComponent<widgets::InputKeyboardEvents>(), nullptr) << "gone with the focus";
    engine::Input::InjectKeyPress(engine::KeyCode::Return);
    world.RunFrames(2);
    // Still the one "ok": neither losing the focus nor the second Return submits.
    EXPECT_EQ(submitted.size(), 1u);
}
