/*
 * Lays out a text in a box: which letters show, and where the pen stands for each. The constructor
 * runs the steps in order: `Paragraphs` decodes, `Wrapped` or `WrappedToFit` breaks lines, and
 * then either `Cut` drops what is too much or the whole is shrunk. The helpers measure in ems of
 * the wanted size, so the room is divided by that size first, and only the final placing
 * multiplies by size and shrink. There y grows upwards from the foot of the box.
 */
#include "Engine/Graphics/Text/TextLayout.h"

#include <limits>

#include "Engine/Core/Characters.h"
#include "Engine/Graphics/Text/Font.h"

namespace {

using Line = std::u32string;

constexpr float LineHeight = 1.2f;
constexpr float ShrinkStep = 0.97f;
/// A word that is too long for a line is split rather than shrunk further than this.
constexpr float ShrinkBeforeSplitting = 0.5f;
constexpr float LeastWrappedShrink = 0.1f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr char32_t NoBreakSpace = 0xa0, Ellipsis = U'…';

// There is always at least one paragraph, and empty ones are kept: two newlines in a row leave a
// blank line. The loop relies on `IsInvisible` holding for newline and tab, or they would go on to
// be added as letters.
std::vector<Line> Paragraphs(std::string_view bytes, int& missingCount) {
    std::vector<Line> paragraphs(1);
    while (!bytes.empty()) {
        const char32_t code = Characters::Take(bytes);
        if (code == '\n') paragraphs.emplace_back();
        if (code == '\t') paragraphs.back() += ' ';
        if (Characters::IsInvisible(code)) continue;
        const bool isKnown = Font::Has(code);
        missingCount += !isKnown;
        paragraphs.back() += isKnown ? code : '?';
    }
    return paragraphs;
}

// `CountFitting`, `Width` and the final placing all add this before a letter's advance, and must
// go on agreeing, or lines measured as fitting would overrun.
float KerningAt(std::u32string_view line, size_t index) {
    return index == 0 ? 0 : Font::Kerning(line[index - 1], line[index]);
}

/// How many of the first letters fit into `room`.
size_t CountFitting(std::u32string_view line, float room) {
    for (size_t index = 0; index < line.size(); ++index) {
        room -= KerningAt(line, index) + Font::Advance(line[index]);
        if (room < 0) return index;
    }
    return line.size();
}

float Width(const Line& line) {
    float width = 0;
    for (size_t index = 0; index < line.size(); ++index) width += KerningAt(line, index) + Font::Advance(line[index]);
    return width;
}

// Three lines take 1 + 1.2 * 2 = 3.4 ems. The count must not be 0, as the subtraction is unsigned.
float Height(size_t lineCount) { return 1 + LineHeight * float(lineCount - 1); }

Vec2 Extent(const std::vector<Line>& lines) {
    Vec2 extent(0, Height(lines.size()));
    for (const Line& line : lines) extent.x = std::max(extent.x, Width(line));
    return extent;
}

/// Japanese has no spaces: it breaks almost anywhere, but for the marks that cling to a neighbour.
bool MayBreak(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst =
        U"、。，．・：；！？）」』】ー〜…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)%";
    constexpr std::u32string_view NeverLast = U"（「『【(";
    constexpr char32_t FirstJapanese = 0x3000;
    // A space never starts a line, so spaces stay at the end of the one before, where they are
    // trimmed.
    if (NeverFirst.find(after) != Line::npos || NeverLast.find(before) != Line::npos || after == ' ') return false;
    // A hyphen allows a break before a letter but not before a digit: "well-known" may part, "5-3"
    // may not.
    return before == ' ' || (before == '-' && after > '9') || std::max(before, after) >= FirstJapanese;
}

// For a line of spaces alone, `npos` + 1 wraps round to 0 and leaves it empty.
Line WithoutEndSpaces(std::u32string_view line) { return Line(line.substr(0, line.find_last_not_of(' ') + 1)); }

/// The length of the first line of `text`. It overruns `room` by a long word unless it `splitsWords`.
size_t FirstLineLength(std::u32string_view text, float room, bool splitsWords) {
    // At least one letter is taken even if none fits, or `Wrapped` would never end.
    size_t fitting = std::max(CountFitting(text, room), size_t(1));
    while (fitting < text.size() && text[fitting] == ' ') ++fitting;
    const auto endsLine = [&](size_t length) {
        return length >= text.size() || MayBreak(text[length - 1], text[length]);
    };
    // Goes back from what fits to the nearest break. With room for six letters of "red green",
    // that is after "red ", a length of 4. If there is none, the first word is too long by itself.
    for (size_t length = fitting; length > 0; --length) {
        if (endsLine(length)) return length;
    }
    while (!splitsWords && !endsLine(fitting)) ++fitting;
    return fitting;
}

std::vector<Line> Wrapped(const std::vector<Line>& paragraphs, float room, bool splitsWords) {
    std::vector<Line> lines;
    for (std::u32string_view rest : paragraphs) {
        do {
            // An empty paragraph is given a length of 1, which `min` brings back to 0; the loop
            // still adds its one empty line.
            const size_t length = std::min(FirstLineLength(rest, room, splitsWords), rest.size());
            lines.push_back(WithoutEndSpaces(rest.substr(0, length)));
            rest.remove_prefix(length);
        } while (!rest.empty());
    }
    return lines;
}

void Cut(std::vector<Line>& lines, Vec2 room) {
    const size_t fullCount = lines.size();
    while (lines.size() > 1 && Height(lines.size()) > room.y) lines.pop_back();
    for (Line& line : lines) {
        // The last line left after dropping others gets an ellipsis even if it fits, to show that
        // text is missing. With 2.5 ems of height, four lines become two, and the second is
        // marked.
        const bool losesSequel = &line == &lines.back() && lines.size() < fullCount;
        if (!losesSequel && Width(line) <= room.x) continue;
        // The ellipsis has its advance set aside first. Where even that does not fit, no letter
        // does, and the ellipsis stands alone.
        line = WithoutEndSpaces(line.substr(0, CountFitting(line, room.x - Font::Advance(Ellipsis)))) + Ellipsis;
    }
}

// The factor by which the lines could grow and still fit: below 1 they are too large, and the
// tighter side decides.
float ShareThatFits(const std::vector<Line>& lines, Vec2 room) {
    const Vec2 shares = room / Extent(lines);
    return std::min(shares.x, shares.y);
}

/// Wrapped for the largest size at which they fit.
std::vector<Line> WrappedToFit(const std::vector<Line>& paragraphs, Vec2 room) {
    for (float shrink = 1;; shrink *= ShrinkStep) {
        // Smaller letters leave more ems in the same room: 10 ems become 20 at a shrink of 0.5.
        // Words are split from the 23rd step on, where 0.97 to that power first falls below a
        // half.
        std::vector<Line> lines = Wrapped(paragraphs, room.x / shrink, shrink < ShrinkBeforeSplitting);
        // The second test ends the search, after 77 tries at most, even if nothing fits; the
        // constructor then shrinks the lines as far as they need.
        if (ShareThatFits(lines, room) >= shrink || shrink < LeastWrappedShrink) return lines;
    }
}

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)) {
    if (request.text.empty() || request.size <= 0) return;
    // A side of zero or less sets no limit.
    const auto inEms = [&](float side) { return side > 0 ? side / request.size : Unlimited; };
    const Vec2 room(inEms(request.room.x), inEms(request.room.y));

    std::vector<Line> lines = Paragraphs(request.text, missingCount);
    // Text that may be cut keeps its full size, so it is wrapped just once and long words are
    // split.
    if (request.wraps) lines = request.cuts ? Wrapped(lines, room.x, true) : WrappedToFit(lines, room);
    if (request.cuts) {
        Cut(lines, room);
    } else {
        // Worked out afresh from the final lines, as they may fit at a larger size than the step
        // that wrapped them. Text is never enlarged.
        shrink = std::min(1.f, ShareThatFits(lines, room));
    }

    const float em = request.size * shrink, height = Height(lines.size()) * em;
    // The upper edge of the block of lines. In a room 100 high, a block of 40 aligned at 0.5 has
    // its top at 30 + 40 = 70.
    const float top = (request.room.y - height) * request.align.y + height;
    // A line is an em high, with its capitals in the middle.
    Vec2 pen(0, top - (1 + Font::CapitalHeight()) / 2 * em);
    for (const Line& line : lines) {
        pen.x = (request.room.x - Width(line) * em) * request.align.x;
        for (size_t index = 0; index < line.size(); ++index) {
            pen.x += KerningAt(line, index) * em;
            // Spaces move the pen but leave no letter to draw.
            if (line[index] != ' ' && line[index] != NoBreakSpace) letters.push_back({line[index], pen});
            pen.x += Font::Advance(line[index]) * em;
        }
        pen.y -= LineHeight * em;
    }
}
