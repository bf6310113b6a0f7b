#pragma once
// Texts that must read whole, such as a player's name in a fixed box: a line too wide for its
// box at the text's own font takes a smaller font of ours before any letter is dropped.
#include "base/Types.h"

#include <initializer_list>

class vekGroupBox;
class vekText;

// The condensed small print, in an image font: where a name too long for its box's own font
// goes, and the type of the small boxes that name players. The glyph sheets draw no accented
// letter, so a name is never set in one.
constexpr i32 kSmallPrintFont = 104;

// Whether the text's font draws every character of `string` with a glyph of its own.
bool DrawsEveryLetter(const vekText* text, const char* string);

// The string on one line in the first of `fonts` (largest first) it fits in and whose font
// draws all its letters; only a string too wide for all of them is shortened to the box, in the
// last that draws its letters, and ends with "..." to show that it is.
void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts);

// A group box's title in the first of `fonts` (largest first) that holds it on the box's top edge.
void SetGroupTitleWhole(vekGroupBox* box, const char* title, std::initializer_list<i32> fonts);
