/*
 * Holds a label's text and builds its styled runs when they are asked for. Setters that affect the
 * runs just clear runsValid_, and Runs rebuilds the cache on the next call.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RichText.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsValid_ = false;
}

void Text::SetFontSize(float size) {
    // Negative and non-finite sizes become 0, so the parser starts from a usable base size.
    if (!std::isfinite(size) || size < 0) size = 0;
    fontSize_ = size;
    runsValid_ = false;
}

void Text::SetRichText(bool rich) {
    richText_ = rich;
    runsValid_ = false;
}

// The returned reference is to the cache, whose contents change at the next rebuild.
const std::vector<TextRun>& Text::Runs() const {
    // The colour can change through Graphic::SetColor without us knowing: compare it here.
    if (!runsValid_ || !(runsColor_ == GetColor())) {
        runsColor_ = GetColor();
        if (richText_) {
            runs_ = RichText::Parse(text_, runsColor_, fontSize_);
        } else {
            runs_.clear();
            if (!text_.empty()) runs_.push_back({text_, runsColor_, fontSize_, false, false});
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Text::VisibleText() const { return richText_ ? RichText::Strip(text_) : text_; }

}  // namespace engine
