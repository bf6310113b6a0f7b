#pragma once
// Texts that must read whole, such as a player's name in a fixed box: a line too wide for its
// box at the text's own font takes a smaller font of ours before any letter is dropped.
#include "base/Types.h"

#include <initializer_list>
#include <string>

class vekText;

// The condensed small print, in an image font: where a name too long for its box's own font
// goes, and the type of the small boxes that name players. The glyph sheets draw no accented
// letter, so a name is never set in one.
constexpr i32 kSmallPrintFont = 104;
// The smallest print, one size down: where a name too long even for the small print goes before
// it is shortened.
constexpr i32 kSmallestPrintFont = 26;

// Whether the text's font draws every character of `string` with a glyph of its own.
bool DrawsEveryLetter(const vekText* text, const char* string);

// The string on one line in the first of `fonts` (largest first) it fits in and whose font
// draws all its letters; only a string too wide for all of them is shortened to the box, in the
// last that draws its letters, and then ends in kShortenedMark.
void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts);

// What ends a text that had to be shortened, so that the player sees something is missing (the
// fonts draw no ellipsis character of their own).
constexpr const char* kShortenedMark = "...";

// The string as it fits one line of the text's box at its font: whole, or its first letters
// followed by kShortenedMark.
std::string ShortenedToBox(const vekText* text, const std::string& string);
