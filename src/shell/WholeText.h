#pragma once
// Texts that must read whole, such as a player's name in a fixed box: a line too wide for its
// box at the text's own font takes more lines where the box is tall enough, or a smaller font of
// ours, before any letter is dropped; a text that still cannot fit shows that it is shortened.
#include "base/Types.h"

#include <initializer_list>
#include <string>
#include <utility>

class vekGroupBox;
class vekText;

// The condensed small print, in an image font: where a name too long for its box's own font
// goes, and the type of the small boxes that name players. The glyph sheets draw no accented
// letter, so a name is never set in one.
constexpr i32 kSmallPrintFont = 104;
// The smallest print, one size down: where a name too long even for the small print goes before
// it is shortened.
constexpr i32 kSmallestPrintFont = 26;

// What ends a text shortened to its box: every font of ours draws the full stop.
inline constexpr const char kShortenedMark[] = "...";

// Whether `line` fits one line of the text's box at its font, as the shortening counts it:
// narrower than the box.
bool FitsOneLine(const vekText* text, const std::string& line);

// Whether the text's font draws every character of `string` with a glyph of its own.
bool DrawsEveryLetter(const vekText* text, const char* string);

// The string in the first of `fonts` (largest first) whose font draws all its letters and holds
// it whole: on one line, or, where the box is tall enough, broken at its blanks onto as many
// lines as the box holds (never inside a word). Only a string too long for all of them is
// shortened, on one line in the last font that draws its letters, and then ends with the mark.
void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts);

// The string as it fits one line of the text's box at its font: whole, or its first letters
// followed by kShortenedMark.
std::string ShortenedToBox(const vekText* text, const std::string& string);

// A group box's title in the first of `fonts` (largest first) that holds it on the box's top edge.
void SetGroupTitleWhole(vekGroupBox* box, const char* title, std::initializer_list<i32> fonts);

// Group boxes that stand side by side (the two sides of a score sheet): every title in the first
// of `fonts` that holds them all, so that they read alike.
void SetGroupTitlesWhole(std::initializer_list<std::pair<vekGroupBox*, const char*>> titles,
                         std::initializer_list<i32> fonts);
