#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line text box. A click focuses it; while focused, the text typed on the keyboard goes in,
// Backspace takes the last character away, and Return or a press anywhere outside the box ends the
// edit, which reports the text to OnEndEdit. Escape ends it too, putting back the text it started with.
class InputField : public Selectable, public IPointerClickHandler {
public:
    bool WantsFrameCallbacks() const override { return true; }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

    const std::string& GetText() const { return text_; }
    // Sets the text without an end-of-edit report.
    void SetText(std::string text);
    // 0: no limit; otherwise the most characters (code points) the box takes.
    int GetCharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

    // The label that shows the text, and the one shown instead while the box is empty.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Text* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (reporting it) when the box is focused.
    void DeactivateInputField();

    UiEvent<std::string>& OnEndEdit() { return onEndEdit_; }

private:
    void EndEdit(bool keep);
    void Refresh();

    std::string text_;
    std::string textAtFocus_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    UiEvent<std::string> onEndEdit_;
};

}  // namespace engine
