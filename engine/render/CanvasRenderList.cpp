/*
 * Turns the UI graphics into a flat list of draw commands: polygons, images and pieces of text in
 * screen coordinates. Build empties the list, walks the canvases in order and hands each graphic
 * to the Add method for its kind. Image shapes are outlined in the unit square and mapped onto the
 * rectangle by a Frame, so fills can be cut before size and rotation come in. Commands are
 * appended back to front, so shadows and rims must be added before the faces that cover them. Text
 * is broken into lines here, using measure_ when set and fallback_ otherwise.
 */
#include "engine/render/CanvasRenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SpritePartOutline.h"
#include "engine/render/VectorGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

using Outline = std::vector<Vector2>;

// Multiplies the alpha already in the colour rather than replacing it, so group fades and colour
// alpha combine.
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
Color Scaled(Color c, float k) {
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}
// Moves each channel the fraction t of the way to white: 0.2 with t = 0.5 becomes 0.6.
Color Lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Outlines in the unit square of the rectangle (u right, v up), counter-clockwise.
Outline UnitRect(float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
}

// The first point is not repeated at the end; the outline closes implicitly, as ClipHalfPlane also
// assumes.
Outline UnitEllipse(float cu = 0.5f, float cv = 0.5f, float ru = 0.5f, float rv = 0.5f, int segments = 40) {
    Outline out;
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * Mathf::PI;
        out.push_back({cu + std::cos(a) * ru, cv + std::sin(a) * rv});
    }
    return out;
}

// A rectangle with corners of radius `radiusPx` on screen, so the corners stay round on any aspect.
Outline UnitRounded(float widthPx, float heightPx, float radiusPx, float u0 = 0, float v0 = 0, float u1 = 1,
                    float v1 = 1) {
    const float w = std::max(widthPx * (u1 - u0), 1e-3f);
    const float h = std::max(heightPx * (v1 - v0), 1e-3f);
    // At most half of either side, so that neighbouring corner arcs cannot overlap.
    const float r = std::min({radiusPx, w * 0.5f, h * 0.5f});
    // Besides dropping corners too small to see, this returns before the divisions below when
    // widthPx or heightPx is zero, since r is then at most 0.0005.
    if (r < 0.75f) return UnitRect(u0, v0, u1, v1);
    // The pixel radius becomes a different fraction on each axis: radius 15 on 200 by 50 gives ru
    // = 0.075 and rv = 0.3.
    const float ru = r / widthPx, rv = r / heightPx;
    // Larger corners get more segments: radius 15 gives 5, radius 60 is held at 10.
    const int steps = std::clamp(static_cast<int>(r / 3), 3, 10);
    Outline out;
    // Ordered from the bottom-right corner counter-clockwise, matching the arcs below, which start
    // at -90 degrees and advance by 90 for each corner.
    const std::array<Vector2, 4> centers{
        {{u1 - ru, v0 + rv}, {u1 - ru, v1 - rv}, {u0 + ru, v1 - rv}, {u0 + ru, v0 + rv}}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -Mathf::PI * 0.5f + static_cast<float>(corner) * Mathf::PI * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + static_cast<float>(i) / static_cast<float>(steps) * Mathf::PI * 0.5f;
            out.push_back({centers[static_cast<size_t>(corner)].x + std::cos(a) * ru,
                           centers[static_cast<size_t>(corner)].y + std::sin(a) * rv});
        }
    }
    return out;
}

// Keeps the part of a convex outline where a*u + b*v <= c.
Outline ClipHalfPlane(const Outline& in, float a, float b, float c) {
    Outline out;
    const size_t n = in.size();
    // Walks the edges p to q, the last one wrapping to the first point. Inside points are kept,
    // and an edge that changes sides adds its crossing point.
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = in[i], q = in[(i + 1) % n];
        const float dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
        if (dp <= 0) out.push_back(p);
        if ((dp <= 0) != (dq <= 0)) {
            // dp and dq are on different sides here, so the divisor is not zero. For example dp =
            // -0.3 and dq = 0.1 give t = 0.75.
            const float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    // Fewer than three points enclose no area; the empty result is then dropped by AddShape.
    return out.size() >= 3 ? out : Outline{};
}

// Where a ray from `from` at `angle` leaves the unit square or the inscribed ellipse.
Vector2 Boundary(Vector2 from, float angle, bool elliptic) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    if (elliptic) {
        // Solve |from + t d - c| = 0.5 for the ellipse of the unit square (a circle in unit space).
        const Vector2 o = from - Vector2{0.5f, 0.5f};
        const float b = Vector2::Dot(o, d);
        const float c = o.SqrMagnitude() - 0.25f;
        // The larger root is the exit point. From (0.5, 0) straight up, b = -0.5 and c = 0, so t =
        // 1 and the ray leaves at (0.5, 1). The max absorbs rounding when a ray only touches the
        // circle, which would otherwise put a negative number under the root.
        const float t = -b + std::sqrt(std::max(0.0f, b * b - c));
        return from + d * t;
    }
    // The nearest side ahead of the ray decides. Components close to zero are skipped: a ray
    // straight up from (0, 0) can have a tiny negative d.x after rounding, which would give a
    // distance of 0 to the left side and collapse the ray onto its start.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    return from + d * t;
}

struct RadialFill {
    Vector2 pivot;
    float start;  // radians, counter-clockwise from +u
    float sweep;  // radians of a full fill
};

// Where each radial fill turns about and where it starts, as the phone engine numbers the origins.
RadialFill RadialFor(Image::FillMethod method, int origin, bool clockwise) {
    const float quarter = Mathf::PI * 0.5f;
    RadialFill r{{0.5f, 0.5f}, 0, 2 * Mathf::PI};
    if (method == Image::FillMethod::Radial360) {
        static const float starts[4] = {-quarter, 0, quarter, 2 * quarter};  // bottom, right, top, left
        r.start = starts[std::clamp(origin, 0, 3)];
    } else if (method == Image::FillMethod::Radial180) {
        static const Vector2 pivots[4] = {
            {0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
        // Each pair holds the two ends of the half turn, clockwise start first. Origin 0 clockwise
        // starts at 180 degrees, on the left, and passes over the top to 0; counter-clockwise runs
        // from 0 back to 180.
        static const float ends[4][2] = {
            {2 * quarter, 0}, {quarter, -quarter}, {0, -2 * quarter}, {-quarter, -3 * quarter}};
        const int o = std::clamp(origin, 0, 3);
        r.pivot = pivots[o];
        r.sweep = Mathf::PI;
        // Clockwise starts from the first end, counter-clockwise from the other.
        r.start = clockwise ? ends[o][0] : ends[o][1];
        return {r.pivot, r.start, clockwise ? -r.sweep : r.sweep};
    } else {
        static const Vector2 pivots[4] = {
            {0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
        // Clockwise starting angles; counter-clockwise starts a quarter turn lower. At origin 0
        // clockwise runs from 90 degrees to 0, and counter-clockwise from 0 to 90.
        static const float firsts[4] = {quarter, 0, -quarter, -2 * quarter};
        const int o = std::clamp(origin, 0, 3);
        r.pivot = pivots[o];
        r.sweep = quarter;
        r.start = clockwise ? firsts[o] : firsts[o] - quarter;
        return {r.pivot, r.start, clockwise ? -r.sweep : r.sweep};
    }
    return {r.pivot, r.start, clockwise ? -r.sweep : r.sweep};
}

// Carries unit-square points to the screen, where the rectangle may be rotated; the axes have
// length one, so width and height can also be used alone as on-screen lengths.
struct Frame {
    Vector2 origin, ex, ey;  // bottom-left and the unit axes along the rectangle on screen
    float width = 0, height = 0;
    Vector2 Map(Vector2 unit) const { return origin + ex * (unit.x * width) + ey * (unit.y * height); }
};

// Expects the corners as bottom-left, bottom-right, top-right, top-left and reads all but the
// third. A side of almost no length gets a default axis instead of a division by zero.
Frame FrameOf(const std::array<Vector2, 4>& c) {
    Frame f;
    f.origin = c[0];
    const Vector2 x = c[1] - c[0], y = c[3] - c[0];
    f.width = x.Magnitude();
    f.height = y.Magnitude();
    f.ex = f.width > 1e-6f ? x / f.width : Vector2{1, 0};
    f.ey = f.height > 1e-6f ? y / f.height : Vector2{0, 1};
    return f;
}

}  // namespace

void CanvasRenderList::Build() {
    auto* ui = World::Current().FindSystem<UiSystem>();
    // Cleared before the check, so that a world with no UiSystem leaves an empty list and not the
    // previous one.
    commands_.clear();
    if (ui) Build(ui->CanvasesInDrawOrder());
}

void CanvasRenderList::Build(const std::vector<Canvas*>& canvases) {
    commands_.clear();
    std::vector<Canvas::Item> items;
    for (Canvas* canvas : canvases) {
        canvas->CollectGraphics(items);
        for (const Canvas::Item& item : items) {
            RectTransform* rt = item.graphic->GetRectTransform();
            if (!rt || item.groupAlpha <= 0) continue;
            // The corners are reordered to run counter-clockwise, and z is dropped. FrameOf
            // depends on this order: it takes index 1 as the end of the width and index 3 as the
            // end of the height.
            const auto& world = item.corners;
            // Item corners run bottom-left, top-left, top-right, bottom-right.
            const Corners corners{Vector2{world[0].x, world[0].y}, Vector2{world[3].x, world[3].y},
                                  Vector2{world[2].x, world[2].y}, Vector2{world[1].x, world[1].y}};
            // The first matching type wins, and a graphic of none of these types adds no command.
            if (auto* text = dynamic_cast<const Text*>(item.graphic))
                AddText(*text, corners, item.groupAlpha);
            else if (auto* image = dynamic_cast<const Image*>(item.graphic))
                AddImage(*image, corners, item.groupAlpha);
            else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic))
                AddRawImage(*raw, corners, item.groupAlpha);
            else if (auto* picture = dynamic_cast<const VectorGraphic*>(item.graphic))
                AddVectorGraphic(*picture, corners, item.groupAlpha);
        }
    }
}

void CanvasRenderList::AddShape(const std::vector<Vector2>& unit, const Corners& corners, Color color) {
    // The common exit for shapes with nothing to show, including outlines that a clip has emptied.
    if (unit.size() < 3 || color.a <= 0) return;
    const Frame f = FrameOf(corners);
    DrawCommand c;
    c.kind = DrawKind::Polygon;
    c.color = color;
    c.points.reserve(unit.size());
    for (const Vector2& u : unit) c.points.push_back(f.Map(u));
    commands_.push_back(std::move(c));
}

void CanvasRenderList::AddFilledShape(const Image& image, const std::vector<Vector2>& unit, bool elliptic,
                                      const Corners& corners, Color color) {
    const float fill = image.GetFillAmount();
    if (fill <= 0) return;
    const Image::FillMethod method = image.GetFillMethod();
    const int origin = image.GetFillOrigin();
    if (method == Image::FillMethod::Horizontal) {
        // Origin 1 fills from the right: at fill 0.25 the test -u <= -0.75 keeps u from 0.75 to 1.
        // Any other origin keeps u up to 0.25.
        AddShape(origin == 1 ? ClipHalfPlane(unit, -1, 0, -(1 - fill)) : ClipHalfPlane(unit, 1, 0, fill),
                 corners, color);
        return;
    }
    if (method == Image::FillMethod::Vertical) {
        // The same cut along v, where origin 1 fills from the top.
        AddShape(origin == 1 ? ClipHalfPlane(unit, 0, -1, -(1 - fill)) : ClipHalfPlane(unit, 0, 1, fill),
                 corners, color);
        return;
    }
    // A complete radial fill needs no pie, so the body is drawn with its own outline.
    if (fill >= 1) {
        AddShape(unit, corners, color);
        return;
    }
    // A pie from the pivot, in convex pieces of at most a quarter turn.
    const RadialFill r = RadialFor(method, origin, image.GetFillClockwise());
    const float total = r.sweep * fill;
    // A pie wider than half a turn is not convex, hence the split. A full-circle method at fill
    // 0.6 sweeps 216 degrees and becomes 3 pieces of 72 degrees.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(total) / (Mathf::PI * 0.5f))));
    constexpr int kStepsPerPiece = 12;
    for (int p = 0; p < pieces; ++p) {
        Outline piece{r.pivot};
        for (int i = 0; i <= kStepsPerPiece; ++i) {
            // The last step of one piece equals the first step of the next, so neighbouring pieces
            // share an edge without a gap.
            const float t =
                (static_cast<float>(p) + static_cast<float>(i) / kStepsPerPiece) / static_cast<float>(pieces);
            piece.push_back(Boundary(r.pivot, r.start + total * t, elliptic));
        }
        // A clockwise sweep lists the rim clockwise. Reversing all but the pivot restores the
        // counter-clockwise order of the other outlines.
        if (total < 0) std::reverse(piece.begin() + 1, piece.end());
        AddShape(piece, corners, color);
    }
}

void CanvasRenderList::AddImage(const Image& image, const Corners& corners, float alpha) {
    const Color color = WithAlpha(image.GetColor(), alpha);
    if (color.a <= 0) return;
    const Frame f = FrameOf(corners);
    // Nothing useful can be drawn below half a pixel, and the proportions computed from the sides
    // further down would be meaningless.
    if (f.width < 0.5f || f.height < 0.5f) return;
    const SpriteShape shape = SpriteLook::Resolve(image.GetSprite());
    const bool filled = image.GetType() == Image::Type::Filled;
    const float minSide = std::min(f.width, f.height);

    Outline body;
    bool elliptic = false;
    // Radii follow the size on screen: a button 60 high gets 18, a panel whose shorter side is 300
    // gets 30, and a capsule gets half its shorter side for fully round ends.
    switch (shape) {
        case SpriteShape::Rectangle:
            body = UnitRect();
            break;
        case SpriteShape::Button:
            body = UnitRounded(f.width, f.height, f.height * 0.3f);
            break;
        case SpriteShape::Panel:
            body = UnitRounded(f.width, f.height, minSide * 0.08f + 6);
            break;
        case SpriteShape::Capsule:
            body = UnitRounded(f.width, f.height, minSide * 0.5f);
            break;
        case SpriteShape::Ellipse:
        case SpriteShape::Coin:
            body = UnitEllipse();
            elliptic = true;
            break;
        case SpriteShape::Rounded:
            body = UnitRounded(f.width, f.height, minSide * 0.15f);
            break;
    }
    // Filled images stay flat: they return here, before the shadow, lip and gloss layers, which
    // are not cut to the fill amount.
    if (filled) {
        AddFilledShape(image, body, elliptic, corners, color);
        return;
    }
    // Moves the corners along the rectangle's own down direction, so the lip and shadow of a
    // rotated image turn with it.
    auto shifted = [&](float downPx) {
        Corners c = corners;
        for (Vector2& p : c) p = p - f.ey * downPx;
        return c;
    };
    switch (shape) {
        case SpriteShape::Button: {
            // A raised key: a darker lip below, the face, and a gloss on its upper half.
            const float lip = std::max(2.0f, f.height * 0.09f);
            AddShape(UnitRounded(f.width, f.height, f.height * 0.3f), shifted(lip * 1.6f),
                     Color{0, 0, 0, 0.18f * color.a});
            AddShape(body, shifted(lip), Scaled(color, 0.62f));
            AddShape(body, corners, color);
            AddShape(UnitRounded(f.width, f.height, f.height * 0.22f, 0.06f, 0.52f, 0.94f, 0.9f), corners,
                     WithAlpha(Lighter(color, 0.5f), 0.45f));
            break;
        }
        case SpriteShape::Panel:
            AddShape(body, shifted(std::max(3.0f, minSide * 0.025f)), Color{0, 0, 0, 0.2f * color.a});
            AddShape(body, corners, color);
            break;
        case SpriteShape::Coin: {
            // The image colour tints the gold, so white leaves it as it is. The discs go from the
            // dark rim through the face to a lighter centre; face and centre sit slightly high,
            // leaving more rim at the bottom.
            const Color gold = Color{1.0f, 0.8f, 0.18f, 1} * color;
            AddShape(body, corners, Scaled(gold, 0.72f));
            AddShape(UnitEllipse(0.5f, 0.53f, 0.42f, 0.42f), corners, gold);
            AddShape(UnitEllipse(0.5f, 0.53f, 0.28f, 0.28f), corners, Lighter(gold, 0.25f));
            AddShape(UnitEllipse(0.36f, 0.7f, 0.08f, 0.06f), corners,
                     WithAlpha(Color::White(), 0.7f * color.a));
            break;
        }
        default:
            AddShape(body, corners, color);
            break;
    }
}

void CanvasRenderList::AddVectorGraphic(const VectorGraphic& picture, const Corners& corners, float alpha) {
    const Color tint = WithAlpha(picture.GetColor(), alpha);
    if (tint.a <= 0 || picture.Parts().empty()) return;
    const Frame f = FrameOf(corners);
    if (f.width < 0.5f || f.height < 0.5f) return;
    // Height alone sets the scale, on both axes, so the picture is not stretched when the
    // rectangle's aspect differs. A height of 200 for a picture 4 units high gives 50 pixels per
    // unit.
    const float ppu = f.height / picture.GetPictureHeight();
    const Vector2 at = f.Map(picture.GetPictureOrigin());
    // Builds one polygon for a part, enlarged by `grow` for outlines and unchanged at 0. The
    // outline is produced in picture units first, then scaled, turned and moved in place.
    auto push = [&](const SpritePart& part, float grow, Color color) {
        if (color.a <= 0) return;
        DrawCommand c;
        c.kind = DrawKind::Polygon;
        c.color = color;
        AppendSpritePartOutline(part, grow, ppu, c.points);
        if (c.points.size() < 3) return;
        for (Vector2& p : c.points) p = at + f.ex * (p.x * ppu) + f.ey * (p.y * ppu);
        commands_.push_back(std::move(c));
    };
    // All outlines go in before any part, so the rim of one part cannot cover a neighbour and the
    // picture is outlined as a whole. The part's own alpha is included, so a faded part has an
    // equally faded rim.
    const float outline = picture.GetOutlineWidth();
    if (outline > 0)
        for (const SpritePart& part : picture.Parts())
            if (part.visible && part.outlined)
                push(part, outline,
                     picture.GetOutlineColor() * Color{tint.r, tint.g, tint.b, tint.a * part.color.a});
    for (const SpritePart& part : picture.Parts())
        if (part.visible) push(part, 0, part.color * tint);
}

void CanvasRenderList::AddRawImage(const RawImage& image, const Corners& corners, float alpha) {
    const Color color = WithAlpha(image.GetColor(), alpha);
    if (color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawKind::Image;
    // Uses the real corners and not a Frame, as there is no unit outline to map.
    c.points.assign(corners.begin(), corners.end());
    c.color = color;
    // For an image command the text field carries the texture, while for a text command it carries
    // the string to draw.
    c.text = image.GetTexture();
    c.uv = image.GetUvRect();
    commands_.push_back(std::move(c));
}

// Works in three passes: split the runs into words and wrap them into lines, add up the line
// heights, then place each piece from the top line down. A piece is a stretch of one line taken
// from a single run, so it has one size, weight and colour.
void CanvasRenderList::AddText(const Text& text, const Corners& corners, float alpha) {
    const TextMeasure& measure = measure_ ? *measure_ : fallback_;
    const Frame f = FrameOf(corners);
    if (f.width < 1 || f.height < 1) return;
    // Layout happens at the size on screen, so font sizes must be multiplied by this before any
    // measuring.
    const float scale = std::fabs(text.GetTransform()->GetLossyScale().y);
    if (scale <= 0) return;

    struct Piece {
        size_t run;
        std::string text;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    const auto& runs = text.Runs();
    // Starts with one line, and lines are only added, so lines.back() is valid throughout.
    std::vector<Line> lines(1);
    auto pieceWidth = [&](size_t run, const std::string& s) {
        return measure.Width(s, runs[run].fontSize * scale, runs[run].bold);
    };
    auto append = [&](size_t run, const std::string& s) {
        Line& line = lines.back();
        // Words of the same run are joined into one piece and measured again as a whole, since the
        // widths of separate strings need not add up to that of the joined one.
        if (!line.pieces.empty() && line.pieces.back().run == run) {
            line.pieces.back().text += s;
            line.pieces.back().width = pieceWidth(run, line.pieces.back().text);
        } else {
            line.pieces.push_back({run, s, pieceWidth(run, s)});
        }
        line.width = 0;
        for (const Piece& p : line.pieces) line.width += p.width;
        // The tallest run on a line sets its height.
        line.height = std::max(line.height, measure.LineHeight(runs[run].fontSize * scale));
    };
    // Removes spaces at the end of a line, which would otherwise push centred and right-aligned
    // text to the left. It works back through pieces made only of spaces, then measures what
    // remains; the line height is kept.
    auto trimLine = [&](Line& line) {
        while (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
            if (!last.text.empty()) break;
            line.pieces.pop_back();
        }
        line.width = 0;
        for (Piece& p : line.pieces) {
            p.width = pieceWidth(p.run, p.text);
            line.width += p.width;
        }
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                trimLine(lines.back());
                // A line with no text has no height yet, so it takes that of the current run; two
                // newlines in a row therefore leave a visible gap.
                if (lines.back().height <= 0)
                    lines.back().height = measure.LineHeight(runs[r].fontSize * scale);
                lines.emplace_back();
                ++i;
                continue;
            }
            // A word with the spaces that follow it.
            size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
            while (j < s.size() && s[j] == ' ') ++j;
            const std::string word = s.substr(i, j - i);
            std::string bare = word;
            while (!bare.empty() && bare.back() == ' ') bare.pop_back();
            // Only the bare word has to fit, as spaces at the edge are trimmed later. In a width
            // of 100 with 60 used, a word of 38 stays on the line even if its space brings it to
            // 104. A word wider than the rectangle is not split: it gets its own line and runs
            // over the edge.
            const float w = pieceWidth(r, bare);
            // Wrap before a word that would cross the right edge, unless the line is still empty.
            if (!lines.back().pieces.empty() && lines.back().width + w > f.width + 0.5f) {
                trimLine(lines.back());
                lines.emplace_back();
            }
            append(r, word);
            i = j;
        }
    }
    // The last line has no newline or wrap after it to trigger the trim.
    trimLine(lines.back());
    float total = 0;
    for (const Line& l : lines) total += l.height;

    const TextAlignment a = text.GetAlignment();
    const int column =
        (a == TextAlignment::TopLeft || a == TextAlignment::Left || a == TextAlignment::BottomLeft)      ? 0
        : (a == TextAlignment::TopRight || a == TextAlignment::Right || a == TextAlignment::BottomRight) ? 2
                                                                                                         : 1;
    // Picks where the block of lines starts. With a height of 100 and lines totalling 40, the
    // first line's top is at 100 for the top row, 40 for the bottom and 70 for the middle.
    const int row =
        (a == TextAlignment::TopLeft || a == TextAlignment::Top || a == TextAlignment::TopRight) ? 0
        : (a == TextAlignment::BottomLeft || a == TextAlignment::Bottom || a == TextAlignment::BottomRight)
            ? 2
            : 1;
    // y measured up from the rectangle's bottom edge to the top of the first line.
    float top = row == 0 ? f.height : row == 2 ? total : (f.height + total) * 0.5f;
    const float angle = std::atan2(f.ex.y, f.ex.x) * Mathf::Rad2Deg;
    for (const Line& line : lines) {
        // Each line is aligned by its own trimmed width; a line wider than the rectangle gets a
        // negative start when centred or right-aligned.
        float x = column == 0 ? 0 : column == 2 ? f.width - line.width : (f.width - line.width) * 0.5f;
        const float centerY = top - line.height * 0.5f;
        for (const Piece& p : line.pieces) {
            const TextRun& run = runs[p.run];
            const Color color = WithAlpha(run.color, alpha);
            if (!p.text.empty() && color.a > 0) {
                DrawCommand c;
                c.kind = DrawKind::Text;
                c.text = p.text;
                c.size = run.fontSize * scale;
                c.bold = run.bold;
                c.color = color;
                // Light text gets a dark rim so it reads on bright buttons and busy backgrounds.
                c.outline =
                    Luminance(run.color) > 0.6f ? Color{0.08f, 0.1f, 0.22f, 0.75f * color.a} : Color::Clear();
                c.angle = angle;
                // Pieces are positioned by their centre: x = 10 with width 40 puts it 30 along the
                // rectangle's horizontal axis.
                c.center = f.origin + f.ex * (x + p.width * 0.5f) + f.ey * centerY;
                commands_.push_back(std::move(c));
            }
            // Advances past pieces that were not drawn too, so a transparent run still takes up
            // its space.
            x += p.width;
        }
        top -= line.height;
    }
}

}  // namespace engine
