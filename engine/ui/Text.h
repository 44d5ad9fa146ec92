#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A text label on a canvas. The text keeps its rich-text tags as written; Runs() gives the styled
// stretches for the renderer, parsed once per change.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float GetFontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool GetRichText() const { return richText_; }
    void SetRichText(bool rich);

    // The styled stretches, in the label's colour and size where no tag says otherwise (a label
    // without rich text is one run holding the text as written).
    const std::vector<TextRun>& Runs() const;
    // What a reader sees: the text without its tags.
    std::string VisibleText() const;

private:
    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::Center;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    mutable Color runsColor_;
};

}  // namespace engine
