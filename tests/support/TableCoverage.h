#pragma once
// What lies over a part of a table: the features drawn after a given one (earlier in its plane's
// cast, or on an open plane above it) whose own pixels reach into a rectangle of the screen. A
// feature is drawn alone over two plain colours, so the clear parts of its picture do not count;
// the frame is put back afterwards.
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/vekFeature.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRectArea.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline Rect ScreenRectOf(const vekFeature* feature)
{
    const vekPlane* plane = feature->GetPlane();
    return plane ? OffsetRect(feature->GetRect(), plane->GetX(), plane->GetY()) : feature->GetRect();
}

inline std::string Describe(const vekFeature* feature)
{
    const Rect r = ScreenRectOf(feature);
    std::ostringstream out;
    out << "feature";
    if (const auto* view = dynamic_cast<const vekView*>(feature))
        out << " view " << view->GetView();
    out << " at (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") priority "
        << feature->GetPriority();
    return out.str();
}

// True when the feature, drawn alone, sets a pixel of the rectangle (screen coordinates).
inline bool DrawsInto(vekFeature* feature, const Rect& rect)
{
    vekPlane* plane = feature->GetPlane();
    FrameBuffer* frame = plane && plane->GetWindow() ? plane->GetWindow()->GetFrameBuffer() : nullptr;
    const Rect area = IntersectRects(IntersectRects(rect, ScreenRectOf(feature)),
                                     {0, 0, frame ? frame->GetWidth() : 0, frame ? frame->GetHeight() : 0});
    if (!frame || IsRectEmpty(area))
        return false;
    const size_t rowBytes = static_cast<size_t>(RectWidth(area)) * 4;
    std::vector<u8> saved(rowBytes * static_cast<size_t>(RectHeight(area)));
    for (i32 y = area.top; y < area.bottom; ++y)
        std::memcpy(&saved[rowBytes * static_cast<size_t>(y - area.top)], frame->GetRow(y) + area.left * 4, rowBytes);
    bool drawn = false;
    for (u32 colour : {0xFFFF00FFu, 0xFF00FF00u}) {
        for (i32 y = area.top; y < area.bottom; ++y)
            for (i32 x = area.left; x < area.right; ++x)
                std::memcpy(frame->GetRow(y) + x * 4, &colour, 4);
        feature->Draw(OffsetRect(area, -plane->GetX(), -plane->GetY()));
        for (i32 y = area.top; y < area.bottom && !drawn; ++y)
            for (i32 x = area.left; x < area.right && !drawn; ++x)
                drawn = std::memcmp(frame->GetRow(y) + x * 4, &colour, 4) != 0;
    }
    for (i32 y = area.top; y < area.bottom; ++y)
        std::memcpy(frame->GetRow(y) + area.left * 4, &saved[rowBytes * static_cast<size_t>(y - area.top)], rowBytes);
    return drawn;
}

// The columns and rows of the feature's rectangle that it, drawn alone, sets: a text's letters,
// a picture's opaque part. Empty when it draws nothing.
inline Rect InkRectOf(vekFeature* feature)
{
    const Rect r = ScreenRectOf(feature);
    Rect ink{r.right, r.bottom, r.left, r.top};
    for (i32 x = r.left; x < r.right; ++x)
        if (DrawsInto(feature, {x, r.top, x + 1, r.bottom})) {
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x + 1);
        }
    for (i32 y = r.top; y < r.bottom; ++y)
        if (DrawsInto(feature, {r.left, y, r.right, y + 1})) {
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    return ink;
}

// Everything drawn over the feature's part `rect` (screen coordinates) but the allowed features:
// one line each, empty when nothing is.
inline std::vector<std::string> CoveringFeatures(vekFeature* under, const Rect& rect,
                                                 const std::set<const vekFeature*>& allowed)
{
    std::vector<std::string> found;
    vekPlane* plane = under->GetPlane();
    if (!plane || !VEKshell)
        return found;
    const vekList& cast = plane->GetCast();
    for (i32 i = cast.IndexOf(under) - 1; i >= 0; --i) {
        auto* feature = static_cast<vekFeature*>(cast.At(i));
        if (feature->IsVisible() && !allowed.count(feature) && DrawsInto(feature, rect))
            found.push_back(Describe(feature));
    }
    const vekList& planes = VEKshell->planes;
    for (i32 p = planes.IndexOf(plane) + 1; p < planes.Size(); ++p) {
        auto* above = static_cast<vekPlane*>(planes.At(p));
        const Rect r{above->GetX(), above->GetY(), above->GetX() + above->GetWidth(), above->GetY() + above->GetHeight()};
        if (above->IsOpen() && above->GetWindow() == plane->GetWindow() && !IsRectEmpty(IntersectRects(r, rect)))
            found.push_back("a plane at (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")");
    }
    return found;
}

// One seat's fanned hand as the table draws it: its shown cards, lowest first.
inline std::vector<vekFeature*> InDrawingOrder(std::vector<vekFeature*> cards)
{
    cards.erase(std::remove_if(cards.begin(), cards.end(), [](vekFeature* c) { return !c || !c->IsVisible(); }),
                cards.end());
    std::sort(cards.begin(), cards.end(), [](vekFeature* a, vekFeature* b) {
        const vekList& cast = a->GetPlane()->GetCast();
        return cast.IndexOf(a) > cast.IndexOf(b);
    });
    return cards;
}

// The widest run of columns of the rectangle that nothing but the allowed features is drawn over.
inline i32 WidestClearRun(vekFeature* under, const Rect& rect, const std::set<const vekFeature*>& allowed)
{
    i32 widest = 0, run = 0;
    for (i32 x = rect.left; x < rect.right; ++x) {
        run = CoveringFeatures(under, {x, rect.top, x + 1, rect.bottom}, allowed).empty() ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

// What a player must see of a fanned hand, checked against everything drawn over it but the
// hand's own cards: on a hand fanned sideways, the top-left index (12 x 22) of every card; on a
// hand fanned downward, a part of the strip that the next card leaves (the whole top card) at
// least an index wide, so that every card can be told and counted. The seat's other cards (those
// it passes, laid over its hand) may lie over it too. The answer lists the failures.
inline std::vector<std::string> CoveredHandParts(const std::vector<vekFeature*>& hand, bool sideways,
                                                 const std::vector<vekFeature*>& seatsOtherCards = {})
{
    constexpr i32 kIndexWidth = 12, kIndexHeight = 22;
    const std::vector<vekFeature*> cards = InDrawingOrder(hand);
    std::set<const vekFeature*> own(cards.begin(), cards.end());
    own.insert(seatsOtherCards.begin(), seatsOtherCards.end());
    std::vector<std::string> covered;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Rect r = ScreenRectOf(cards[i]);
        const std::string card = "card " + std::to_string(i) + " of the hand at (" + std::to_string(r.left) + ", " +
                                 std::to_string(r.top) + "): ";
        if (sideways) {
            for (const std::string& what :
                 CoveringFeatures(cards[i], {r.left, r.top, r.left + kIndexWidth, r.top + kIndexHeight}, own))
                covered.push_back(card + what);
            continue;
        }
        Rect strip = r;
        if (i + 1 < cards.size())
            strip.bottom = std::max(r.top + 1, ScreenRectOf(cards[i + 1]).top);
        const i32 clear = WidestClearRun(cards[i], strip, own);
        if (clear < kIndexWidth)
            covered.push_back(card + "only " + std::to_string(clear) + " columns of its strip show");
    }
    return covered;
}

inline bool Overlap(const vekFeature* a, const vekFeature* b)
{
    return !IsRectEmpty(IntersectRects(ScreenRectOf(a), ScreenRectOf(b)));
}

// The name and second line of every seat's plaque that something is drawn over.
inline std::vector<std::string> CoveredPlaqueLines()
{
    std::vector<std::string> covered;
    for (i32 seat = 0; seat < 4; ++seat) {
        Character* character = shell ? shell->GetCharacter(seat) : nullptr;
        Plaque* plaque = character ? character->GetPlaque() : nullptr;
        if (!plaque || !plaque->IsVisible())
            continue;
        for (vekText* line : {plaque->GetNameText(), plaque->GetSecondLine()})
            if (line && line->IsVisible())
                for (const std::string& what : CoveringFeatures(line, ScreenRectOf(line), {}))
                    covered.push_back("plaque of seat " + std::to_string(seat) + ": " + what);
    }
    return covered;
}

// Everything a player must see at a four-seat table: the hands (South and North fanned
// sideways, West and East downward), the cards a seat passes, laid over its hand, and the
// plaques' lines. One line per failure, each starting with `when`.
inline std::vector<std::string> UnreadableTableParts(const std::string& when,
                                                     const std::function<std::vector<vekFeature*>(int)>& hand,
                                                     const std::function<std::vector<vekFeature*>(int)>& passed)
{
    std::vector<std::string> failures;
    for (int seat = 0; seat < 4; ++seat) {
        const std::vector<vekFeature*> passedCards = passed ? passed(seat) : std::vector<vekFeature*>{};
        for (const std::string& line : CoveredHandParts(hand(seat), seat % 2 == 0, passedCards))
            failures.push_back(when + ", seat " + std::to_string(seat) + ": " + line);
        for (const std::string& line : CoveredHandParts(passedCards, seat % 2 == 0))
            failures.push_back(when + ", cards passed by seat " + std::to_string(seat) + ": " + line);
    }
    for (const std::string& line : CoveredPlaqueLines())
        failures.push_back(when + ": " + line);
    return failures;
}

// Fails the test with each unreadable part.
inline void ExpectTableReadable(const std::string& when, const std::function<std::vector<vekFeature*>(int)>& hand,
                                const std::function<std::vector<vekFeature*>(int)>& passed = nullptr)
{
    for (const std::string& line : UnreadableTableParts(when, hand, passed))
        ADD_FAILURE() << line;
}

inline std::array<vekFeature*, 4> FourSeats(const std::function<vekFeature*(int)>& card)
{
    return {card(0), card(1), card(2), card(3)};
}

inline bool AllShown(const std::array<vekFeature*, 4>& cards)
{
    return std::all_of(cards.begin(), cards.end(), [](const vekFeature* c) { return c && c->IsVisible(); });
}

// The pairs of the four table cards of a full trick that overlap, and a card outside the play
// area.
inline std::vector<std::string> MisplacedTrickCards(const std::array<vekFeature*, 4>& table, const Rect& playArea)
{
    std::vector<std::string> failures;
    for (int a = 0; a < 4; ++a) {
        const Rect r = ScreenRectOf(table[a]);
        if (r.left < playArea.left || r.top < playArea.top || r.right > playArea.right || r.bottom > playArea.bottom)
            failures.push_back("the table card of seat " + std::to_string(a) + " leaves the play area");
        for (int b = a + 1; b < 4; ++b)
            if (Overlap(table[a], table[b]))
                failures.push_back("the table cards of seats " + std::to_string(a) + " and " + std::to_string(b) +
                                   " overlap");
    }
    return failures;
}
