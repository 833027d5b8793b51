#pragma once

#include <string_view>

/// The characters of UTF-8 text.
namespace Characters {

/// What a malformed byte reads as.
inline constexpr char32_t Invalid = 0xffff;

/// Takes one character off the front of `bytes`.
char32_t Take(std::string_view& bytes);
/// Both sets of control characters, and delete.
bool IsControl(char32_t code);
/// Control characters, and the marks of direction, joining and variation: a text is drawn without them.
bool IsInvisible(char32_t code);
/// Neither is a control character in it, nor is it made only of spaces and invisible marks.
bool IsShowable(std::string_view text);

}  // namespace Characters
