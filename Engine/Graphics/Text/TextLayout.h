#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

/// A text broken into lines and fitted into a box.
struct TextLayout {
    struct Request {
        std::string text;
        float size = 0;
        /// A side without length sets no limit.
        Vec2 room{0};
        Vec2 align{0};
        bool wraps = false, cuts = false;

        bool operator==(const Request&) const = default;
    };
    struct Letter {
        char32_t code;
        /// On the baseline, from the lower left corner of the room.
        Vec2 pen;
    };

    Request request;
    /// Without the spaces.
    std::vector<Letter> letters;
    float shrink = 1;
    /// Characters that no font has, and bytes that are not UTF-8. They show as question marks.
    int missingCount = 0;

    TextLayout() = default;
    explicit TextLayout(Request wanted);
};
