/*
 * Opens font faces on demand, renders strings to white textures and keeps both in maps. Get serves
 * drawing, while Measure and LineHeight ask the face without making a texture. Open must succeed
 * before any of them gives real results. EndFrame advances the frame counter that ages the
 * strings; faces stay open until Close. Close has to run while the renderer still exists, since
 * destroying a renderer frees its textures too.
 */
#include "engine/backend/sdl/SdlText.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
// At 60 frames a second this is three seconds.
constexpr long kForgetAfterFrames = 180;
constexpr int kMinSize = 6;
constexpr int kMaxSize = 220;

// Accepts regular files only, so a folder is refused; whether the font loads is found out when a
// face is opened.
bool IsReadableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

SdlText::~SdlText() {
    Close();
}

bool SdlText::Open(SDL_Renderer* renderer, const std::string& regularPath, const std::string& boldPath,
                   std::string& error) {
    Close();
    // Checked before SDL2_ttf starts, so a missing file leaves nothing to undo.
    for (const std::string* p : {&regularPath, &boldPath}) {
        if (!IsReadableFile(*p)) {
            error = "The font file " + *p +
                    " was not found. Install Debian's fonts-dejavu-core or pass --font-dir with a folder "
                    "holding DejaVuSans.ttf and DejaVuSans-Bold.ttf.";
            return false;
        }
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL2_ttf could not start: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    renderer_ = renderer;
    regularPath_ = regularPath;
    boldPath_ = boldPath;
    // Open one face now so a damaged file is reported at start-up, not as missing text later.
    if (!Font(24, false, 0) || !Font(24, true, 0)) {
        // The message is copied before Close makes further library calls.
        error = std::string("The font could not be read: ") + TTF_GetError();
        Close();
        return false;
    }
    return true;
}

void SdlText::Close() {
    for (auto& [key, entry] : cache_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    cache_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    // Faces must be closed before the library quits. The flag pairs each quit with one start, so
    // closing twice does no harm.
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    renderer_ = nullptr;
}

// Gives a whole face size from 6 to 220: 49 becomes 48, 50 becomes 52, and 300 ends at 220.
// Callers scale the result to the exact size.
int SdlText::QuantizeSize(float pixels) {
    if (!std::isfinite(pixels)) return kMinSize;
    int size = static_cast<int>(std::lround(pixels));
    // Big sizes in steps of 4 px: a label zooming in does not open a new face every frame.
    if (size > 48) size = (size + 2) / 4 * 4;
    return std::clamp(size, kMinSize, kMaxSize);
}

TTF_Font* SdlText::Font(int pixelSize, bool bold, int outline) {
    if (!ttfStarted_) return nullptr;
    // The outline is part of the key because it is set on the face itself; sharing one face would
    // give plain text a rim.
    const auto key = std::make_tuple(bold, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    } else {
        Log::Error(std::string("Font could not be opened: ") + TTF_GetError());
    }
    // A failure is stored as null too, so it is logged once and not retried every frame.
    fonts_[key] = font;
    return font;
}

SdlText::Rendered SdlText::Get(const std::string& text, int pixelSize, bool bold, int outline) {
    if (text.empty() || !renderer_) return {};
    const auto key = std::make_tuple(text, pixelSize, bold, outline);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        // Marks the string as used in this frame, which keeps it from being forgotten.
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(pixelSize, bold, outline)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.rendered.width = surface->w;
            entry.rendered.height = surface->h;
            if (entry.rendered.texture) SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    // Stored even when rendering failed, so a string that cannot be drawn is not tried again while
    // it stays in use.
    cache_[key] = entry;
    return entry.rendered;
}

bool SdlText::Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = Font(pixelSize, bold, 0);
    if (!font) return false;
    // Empty text still has the height of a line, with width 0.
    if (text.empty()) {
        height = TTF_FontHeight(font);
        return true;
    }
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

int SdlText::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold, 0);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void SdlText::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A string last used in frame 0 goes when the counter reaches 181. Erasing returns the
        // next entry, so the loop steps forward only when it keeps one.
        if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
