#pragma once
// What the text engine can tell about a text it draws that a player does not see whole: a line
// whose letters are cut at its box's or plane's edge, lines that fall below the box, a word broken
// across two lines, a text shortened to its box with letters silently dropped, and a letter drawn
// blank because its font has no glyph for it. Nobody listens unless an observer is installed (the
// tests do); then every drawn text is looked at as it is drawn, so hidden and off-screen texts
// never count.
#include "base/Rect.h"
#include "base/Types.h"

#include <string>

class vekText;

enum class vekTextFault {
    Cut,             // letters reach past the box or the plane and are clipped
    LinesBelowBox,   // wrapped lines the box is too short to show
    BrokenWord,      // a word longer than its line, broken inside
    DroppedLetters,  // fitted to its box by dropping letters, with no mark that any are missing
    BlankLetter,     // a character its font draws as a blank
};

struct vekTextFinding {
    vekTextFault fault = vekTextFault::Cut;
    std::string text;    // as laid out; for DroppedLetters the whole text before it was shortened
    std::string detail;  // what is lost: the cut or hidden part, the blank character's code
    Rect box;            // the text's box on the screen
    i32 font = -1;
    std::string place;   // the room and the plane (its class and picture)
};

class vekTextObserver {
public:
    virtual ~vekTextObserver() = default;
    virtual void TextFound(const vekTextFinding& finding) = 0;
    // Every text as it is drawn, for checks that know what a text should say.
    virtual void TextDrawn(vekText*) {}
};

// Null (the default): nothing is looked at.
void SetTextObserver(vekTextObserver* observer);
vekTextObserver* GetTextObserver();

const char* TextFaultName(vekTextFault fault);
// One line: the fault, the text, what is lost, the box, the font, the place.
std::string DescribeTextFinding(const vekTextFinding& finding);
