#pragma once

#include "Engine/Core/Phrase.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Text/TextLayout.h"

/// What a label says: a fixed text, or a phrase that follows the locale.
class Caption {
public:
    Caption(std::string text = {}) : text(std::move(text)) {}
    Caption(const char* text) : text(text) {}
    Caption(int number) : text(std::to_string(number)) {}
    Caption(Phrase phrase) : phrase(phrase) {}

    const std::string& Now() const { return phrase ? phrase->Now() : text; }

private:
    std::string text;
    std::optional<Phrase> phrase;
};

/// Plain text, never markup, in its node's box. It shrinks until it fits.
class Label : public Drawable {
public:
    Caption text;
    float size = 32;
    /// Where in the box the text sits.
    Vec2 align = Anchor::Centre;
    /// Breaks lines at the box's width, and not only at '\n'.
    bool wraps = false;
    /// Keeps its size and ends in an ellipsis, instead of shrinking.
    bool cuts = false;
    bool isOutlined = true;
    bool isSlanted = false;
    /// The letters shade from `colour` at the top to `colour` times this at the foot.
    Colour shade = White;
    /// Letters that the rules may write into it later, readied with the scene.
    std::u32string mayShow;

    explicit Label(Caption text = {}, float size = 32) : text(std::move(text)), size(size) {}

    const std::string& Shown() const { return text.Now(); }
    /// The share of `size` at which the text fits its box.
    float Shrink() const;
    /// The characters that neither font has.
    int MissingGlyphs() const;
    void Draw(Painter& painter) const override;

private:
    const TextLayout& Typeset() const;

    mutable TextLayout typeset;
};
