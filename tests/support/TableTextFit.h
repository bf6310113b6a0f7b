#pragma once
// Whether a table's texts fit their boxes: a text laid out at its own font must stay inside its
// box (wider lines wrap, so a line too many shows as too much height), and the box inside the
// picture it is written on, less a margin. One line per failure.
#include "card/CardRoom.h"
#include "card/TeamScoreBox.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "support/TextFit.h"
#include "veklib/vekRectArea.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline std::string RectText(const Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// A failure for each character of `string` the text's font draws as a blank (glyph 0).
inline std::vector<std::string> BlankLetters(const vekText* text, const std::string& string, const std::string& said)
{
    std::vector<std::string> failures;
    for (const char c : string)
        if (c != '\n' && text->MapChar(static_cast<u8>(c)) == 0) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<u8>(c));
            failures.push_back(said + " draws character " + code + " blank");
        }
    return failures;
}

// The text with `string` in it (shortened to its box's width when `fitted`, as names are, and
// then a failure if the shortening dropped a letter), against `area` (the text's plane's
// coordinates); the lines keep `margin` from the box's edges.
inline std::vector<std::string> TextOverflow(vekText* text, const std::string& string, const Rect& area,
                                             const std::string& what, bool fitted = false, i32 margin = 0)
{
    std::vector<std::string> failures;
    const std::string before = text->GetText();
    if (fitted)
        text->SetTextFitted(string.c_str());
    else
        text->SetText(string.c_str());
    i32 width = 0, height = 0;
    text->MeasureText(nullptr, &width, &height);
    const Rect box = text->GetRect();
    const std::string said = what + " \"" + string + "\" at font " + std::to_string(text->GetFont());
    if (text->GetText() != string)
        failures.push_back(said + " shows as \"" + text->GetText() + "\" in its box of " +
                           std::to_string(text->GetBoxWidth()));
    if (width > text->GetBoxWidth() - 2 * margin || height > text->GetBoxHeight() - 2 * margin)
        failures.push_back(said + " needs " + std::to_string(width) + " x " + std::to_string(height) +
                           " and a margin of " + std::to_string(margin) + ", its box is " +
                           std::to_string(text->GetBoxWidth()) + " x " + std::to_string(text->GetBoxHeight()));
    if (box.left < area.left || box.top < area.top || box.right > area.right || box.bottom > area.bottom)
        failures.push_back(said + ": its box " + RectText(box) + " leaves " + RectText(area));
    const std::vector<std::string> blanks = BlankLetters(text, string, said);
    failures.insert(failures.end(), blanks.begin(), blanks.end());
    text->SetText(before.c_str());
    return failures;
}

// Every computer character's name.
inline std::vector<std::string> CharacterNames()
{
    std::vector<std::string> names;
    for (i32 id = 0; shell && *shell->GetCharacterName(id); ++id)
        names.push_back(shell->GetCharacterName(id));
    return names;
}

// A human name as long as the New Player box takes, of wide letters.
inline const std::string kLongHumanName = "Wolfgang Meyer";
static_assert(sizeof "Wolfgang Meyer" - 1 == NewPlayerDialog::kMaxNameLength);
// Human names of that length with the box's accented letters (Windows-1252): one with signs
// between, one of the widest capitals.
inline const std::string kAccentedHumanName = "Zo\xEB O'Neil-R\xE9!";
inline const std::string kWideAccentedName = "\xC5\xC6\xC9\xD6\xDC \xD1\xD8\xC7 \xC2\xCA\xCE\xD4";
static_assert(sizeof "Zo\xEB O'Neil-R\xE9!" - 1 == NewPlayerDialog::kMaxNameLength);
static_assert(sizeof "\xC5\xC6\xC9\xD6\xDC \xD1\xD8\xC7 \xC2\xCA\xCE\xD4" - 1 == NewPlayerDialog::kMaxNameLength);
inline const std::vector<std::string> kLongHumanNames = {kLongHumanName, kAccentedHumanName};
// Names players type (Windows-1252): accented letters in realistic names, and the widest name the
// New Player box takes, which the smallest boxes cannot hold whole.
inline const std::string kWidestHumanName = "MWMWMWMWMWMWMW";
static_assert(sizeof "MWMWMWMWMWMWMW" - 1 == NewPlayerDialog::kMaxNameLength);
inline const std::vector<std::string> kTypedHumanNames = {"Bartholom\xE4us W", "\xD3l\xF6" "f V\xE4\xE4n\xE4nen",
                                                         "Kunigunde \xD6hrn", kWidestHumanName};

// The text shows `name` whole, or, where its box cannot hold it, its first letters and the
// shortened mark: never a silent cut.
inline bool ShowsNameWholeOrMarked(const std::string& shown, const std::string& name)
{
    if (shown.find(name) != std::string::npos)
        return true;
    const std::string mark = kShortenedMark;
    for (size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark, at + 1)) {
        size_t start = at;
        while (start > 0 && shown[start - 1] != '\n' && at - start < name.size())
            --start;
        for (size_t from = start; from < at; ++from)
            if (at - from >= 4 && name.compare(0, at - from, shown, from, at - from) == 0)
                return true;
    }
    return false;
}

// Every name a seat may show: each computer character's, and the long human names.
inline std::vector<std::string> PlayerNames()
{
    std::vector<std::string> names = CharacterNames();
    names.insert(names.end(), kLongHumanNames.begin(), kLongHumanNames.end());
    return names;
}

// The names a table can seat: the characters the tables pick from, and the long human names.
inline std::vector<std::string> SeatableNames()
{
    std::vector<std::string> names = kLongHumanNames;
    for (i32 i = 0; shell && i < shell->GetNumAICharacters(); ++i)
        names.push_back(shell->GetCharacterName(shell->GetAICharacterId(i)));
    return names;
}

// Those names, the widest in the text's font first.
inline std::vector<std::string> WidestNames(const vekText* text)
{
    std::vector<std::string> names = SeatableNames();
    std::stable_sort(names.begin(), names.end(), [text](const std::string& a, const std::string& b) {
        return text->GetSingleLineWidth(a.c_str()) > text->GetSingleLineWidth(b.c_str());
    });
    return names;
}

// A text that names players as the table shows it: `whole`, every letter of it (a line break
// may stand for a blank), on no more lines than its box holds, no word cut, its lines inside
// `area` (the text's plane's coordinates).
inline std::vector<std::string> NamedTextOverflow(vekText* text, const std::string& whole, const Rect& area,
                                                  const std::string& what)
{
    std::vector<std::string> failures;
    std::string shown = text->GetText();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    if (shown != whole)
        failures.push_back(what + " shows \"" + text->GetText() + "\" for \"" + whole + "\"");
    const std::vector<std::string> blanks = BlankLetters(text, whole, what + " \"" + whole + "\"");
    failures.insert(failures.end(), blanks.begin(), blanks.end());
    const Rect ink = textfit::CheckText(text, &failures);
    if (ink.left < area.left || ink.top < area.top || ink.right > area.right || ink.bottom > area.bottom)
        failures.push_back(what + ": its lines " + RectText(ink) + " leave " + RectText(area));
    for (size_t i = 0; i < failures.size(); ++i)
        if (failures[i].rfind(what, 0) != 0)
            failures[i] = what + ": " + failures[i];
    return failures;
}

// A name in a box that may be too narrow for its widest words: whole as NamedTextOverflow checks
// it, unless a word of it is wider than the box even in the small print; then the start of the
// name with the shortened mark after it, on lines inside `area`.
inline std::vector<std::string> WholeOrMarkedNameOverflow(vekText* text, const std::string& name, const Rect& area,
                                                          const std::string& what)
{
    vekText smallest;
    smallest.InitText("", kSmallPrintFont, text->GetBoxWidth(), text->GetBoxHeight(), 0, 0, 1, kAlignLeft, -1);
    bool wordTooWide = false;
    for (size_t from = 0; from < name.size();) {
        const size_t blank = std::min(name.find(' ', from), name.size());
        wordTooWide |= smallest.GetSingleLineWidth(name.substr(from, blank - from).c_str()) >= text->GetBoxWidth();
        from = blank + 1;
    }
    if (!wordTooWide)
        return NamedTextOverflow(text, name, area, what);
    std::vector<std::string> failures;
    std::string shown = text->GetText();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    const std::string mark = kShortenedMark;
    if (shown.size() <= mark.size() || shown.substr(shown.size() - mark.size()) != mark ||
        name.rfind(shown.substr(0, shown.size() - mark.size()), 0) != 0)
        failures.push_back(what + " shows \"" + shown + "\" for \"" + name + "\", not its start and the mark");
    const Rect ink = textfit::CheckText(text, &failures);
    if (ink.left < area.left || ink.top < area.top || ink.right > area.right || ink.bottom > area.bottom)
        failures.push_back(what + ": its lines " + RectText(ink) + " leave " + RectText(area));
    return failures;
}

// Each seat's plate with every name, whole, and every one of `secondLines`, inside the plate's panel.
inline std::vector<std::string> PlaqueTextOverflow(const std::vector<std::string>& secondLines)
{
    std::vector<std::string> failures;
    auto add = [&](const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); };
    for (i32 seat = 0; seat < 4; ++seat) {
        Character* character = shell ? shell->GetCharacter(seat) : nullptr;
        Plaque* plaque = character ? character->GetPlaque() : nullptr;
        if (!plaque || !plaque->IsVisible())
            continue;
        const Rect& panel = CardRoom::kPlaquePanel;
        const Rect area = OffsetRect(panel, plaque->GetX(), plaque->GetY());
        const std::string where = "the plate of seat " + std::to_string(seat);
        // Each name as the seat's own, shown as the plate shows it.
        char* own = shell->GetPlayer(seat)->GetGameSettings()->name;
        const std::string before = own;
        for (const std::string& name : PlayerNames()) {
            std::snprintf(own, PLAYER_NAME_SIZE, "%s", name.c_str());
            plaque->Update(0);
            add(NamedTextOverflow(plaque->GetNameText(), name, area, where + ", name"));
        }
        std::snprintf(own, PLAYER_NAME_SIZE, "%s", before.c_str());
        plaque->Update(0);
        for (const std::string& line : secondLines)
            add(TextOverflow(plaque->GetSecondLine(), line, area, where + ", second line"));
    }
    return failures;
}

// The partnerships' score box at the top left: every two names (the long human name among
// them) as a row's name tag and each of `scores`, inside the box's gold rule with its margin
// (card/TeamScoreBox.h; a wider box passes its own area).
inline std::vector<std::string> TeamScoreBoxOverflow(vekText* const names[2], vekText* const scores[2],
                                                     const std::vector<std::string>& scoreTexts,
                                                     const Rect& area = kTeamScoreTextArea)
{
    std::vector<std::string> failures;
    auto add = [&](const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); };
    const std::vector<std::string> all = PlayerNames();
    for (i32 row = 0; row < 2; ++row) {
        const std::string before = names[row]->GetText();
        const std::string where = "the score box's row " + std::to_string(row);
        for (size_t a = 0; a < all.size(); ++a)
            for (size_t b = 0; b < all.size(); ++b) {
                if (a == b)
                    continue;
                shell->SetTwoLineNameTagText(all[a].c_str(), all[b].c_str(), names[row]);
                const std::string tag = names[row]->GetText();
                add(TextOverflow(names[row], tag, area, where + ", names"));
            }
        names[row]->SetText(before.c_str());
        for (const std::string& score : scoreTexts)
            add(TextOverflow(scores[row], score, area, where + ", score"));
        const Rect a = names[row]->GetRect(), b = scores[row]->GetRect();
        if (a.right > b.left)
            failures.push_back(where + ": the names reach into the score");
    }
    return failures;
}
