/*
 * Draws a label's text from a layout that is kept between calls. `Typeset` compares the present
 * text, box and settings with those of the kept layout and sets the text again only if they
 * differ, so callers need not report changes.
 */
#include "Engine/Ui/Label.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Text/Font.h"

namespace {

constexpr Colour OutlineColour = Colour::Hex(0x1b1320);
constexpr float Slant = 0.18f;

}  // namespace

const TextLayout& Label::Typeset() const {
    TextLayout::Request wanted{Shown(), size, node->Box().Size(), node->layout ? align : Anchor::Centre, wraps, cuts};
    if (wanted != typeset.request) typeset = TextLayout(std::move(wanted));
    return typeset;
}

float Label::Shrink() const { return Typeset().shrink; }

int Label::MissingGlyphs() const { return Typeset().missingCount; }

void Label::Draw(Painter& painter) const {
    const TextLayout& layout = Typeset();
    // At size 32 with a shrink of 0.5, `em` is 16 and a slanted letter leans 2.88 units over that
    // height.
    const float em = size * layout.shrink, lean = isSlanted ? Slant * em : 0;
    // Slanted letters lean about their middle, and so stay centred.
    const Vec2 corner = node->Box().min - Vec2(lean * Font::CapitalHeight() / 2, 0);
    const auto drawLetters = [&](bool isOutline, Colour top, Colour foot) {
        for (const auto& [code, pen] : layout.letters) {
            painter.Letter(code, {{em, 0}, {lean, em}, corner + pen}, isOutline, top, foot);
        }
        // A rehearsal also draws the letters that may come later, all at the corner, since they
        // have no place in the layout.
        if (!painter.IsRehearsing()) return;
        for (const char32_t code : mayShow) painter.Letter(code, {{em, 0}, {lean, em}, corner}, isOutline, top, foot);
    };
    // The outline takes the text's alpha so that both fade together, and is drawn first to lie
    // beneath the letters.
    const Colour outline = OutlineColour.WithAlpha(colour.a);
    if (isOutlined) drawLetters(true, outline, outline);
    drawLetters(false, colour, colour * shade);
}
