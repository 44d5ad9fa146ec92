/*
 * Runs a text box's edit from focus to report. Activation saves the current text, Update applies
 * each frame's keys to it, and every way of ending goes through EndEdit, which keeps or restores
 * the text and then invokes the event. Refresh copies the state to the labels, so it follows each
 * change to text or focus.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr const char* kCaret = "|";
}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    if (characterLimit_ > 0) text_ = Utf8::Prefix(text_, static_cast<size_t>(characterLimit_));
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = Ref<Text>(placeholder);
    Refresh();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
    // A second click must not overwrite the saved text, or Escape would restore a half-edited one.
    if (focused_) return;
    focused_ = true;
    textAtFocus_ = text_;
    Refresh();
}

void InputField::DeactivateInputField() {
    EndEdit(true);
}

void InputField::OnDisable() {
    // A box that goes away mid-edit ends the edit the way a tap elsewhere would.
    if (focused_) EndEdit(true);
}

void InputField::EndEdit(bool keep) {
    if (!focused_) return;
    // Cleared before the event goes out, so a handler that deactivates or disables the box does
    // not cause a second report.
    focused_ = false;
    if (!keep) text_ = textAtFocus_;
    Refresh();
    onEndEdit_.Invoke(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit(true);
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        auto* rect = dynamic_cast<RectTransform*>(GetTransform());
        const Vector3 p = Input::MousePosition();
        if (!rect || !rect->ContainsScreenPoint({p.x, p.y})) {
            EndEdit(true);
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(false);
        return;
    }
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Works on code points, so a character of several bytes goes as a whole.
        std::u32string points = Utf8::Decode(text_);
        points.pop_back();
        text_ = Utf8::Encode(points);
        changed = true;
    }
    for (char32_t c : Utf8::Decode(Input::InputString())) {
        if (c < U' ') continue;  // control characters are not text
        // Checked for each character, so a longer burst of typing is cut at the limit.
        if (characterLimit_ > 0 && Utf8::CodePointCount(text_) >= static_cast<size_t>(characterLimit_)) break;
        Utf8::Append(text_, c);
        changed = true;
    }
    if (changed) Refresh();
    // Handled last, so characters typed in the same frame are part of the reported text.
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(true);
}

void InputField::Refresh() {
    if (Text* label = textComponent_.Get()) {
        std::string shown = text_;
        // The caret is added to the label's copy only and never enters text_.
        if (focused_) shown += kCaret;
        label->SetText(std::move(shown));
    }
    if (Text* placeholder = placeholder_.Get())
        placeholder->GetGameObject()->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
