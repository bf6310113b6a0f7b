#pragma once
// What a player must be able to read in the review of tricks, whatever the game: the dialog on
// the table above the menu bar, its title inside the title bar, every card's index with nothing
// over it (a fan's next card starts beyond it), the plates, markers, labels, buttons and texts
// clear of every card and of each other's pieces, every name inside its plate, and all of it
// inside the frame. One line per failure.
#include "card/CardDisplay.h"
#include "card/TrickReviewDialog.h"
#include "support/TableCoverage.h"
#include "support/TableTextFit.h"

#include <string>
#include <vector>

namespace trick_review_coverage {

constexpr i32 kFrame = 8, kTitleBar = 28, kRule = 4;
constexpr i32 kPlayedMark = 3100012;
constexpr i32 kIndexWidth = 12, kIndexHeight = 22;

inline std::string Where(const Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

inline bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool IsPlayedMark(const vekFeature* f)
{
    const auto* view = dynamic_cast<const vekView*>(f);
    return view && view->GetView() == kPlayedMark;
}

}  // namespace trick_review_coverage

inline std::vector<std::string> MisplacedReviewParts(TrickReviewDialog& review, const std::string& when)
{
    using namespace trick_review_coverage;
    std::vector<std::string> failures;
    auto fail = [&](const std::string& what) { failures.push_back(when + ": " + what); };

    ShellPoint bar{0, 480};
    if (shell)
        shell->GetMenuBarPosition(&bar);
    const Rect dialog{review.GetX(), review.GetY(), review.GetX() + review.GetWidth(),
                      review.GetY() + review.GetHeight()};
    if (!Inside(dialog, {0, 0, 640, bar.y}))
        fail("the dialog at " + Where(dialog) + " leaves the table above the menu bar (y " + std::to_string(bar.y) +
             ")");

    const Rect band{kFrame, kFrame, review.GetWidth() - kFrame, kFrame + kTitleBar};
    vekText* heading = review.GetHeading();
    i32 width = 0, height = 0;
    heading->MeasureText(nullptr, &width, &height);
    if (!Inside(heading->GetRect(), band) || width > heading->GetBoxWidth() || height > heading->GetBoxHeight())
        fail("the title at " + Where(heading->GetRect()) + " is not inside the title bar " + Where(band));

    std::vector<vekFeature*> cards, pieces, others;
    const vekList& cast = review.GetCast();
    for (i32 i = 0; i < cast.Size(); ++i) {
        auto* f = static_cast<vekFeature*>(cast.At(i));
        if (!f->IsVisible() || IsPlayedMark(f))
            continue;
        if (dynamic_cast<CardDisplay*>(f))
            cards.push_back(f);
        else if (f != heading)
            (f->GetPriority() >= 100 && !dynamic_cast<vekText*>(f) ? pieces : others).push_back(f);
    }
    // Each card's index shows whole: the next card of a fan starts beyond it.
    for (vekFeature* card : cards) {
        const Rect r = ScreenRectOf(card);
        for (const std::string& what :
             CoveringFeatures(card, {r.left, r.top, r.left + kIndexWidth, r.top + kIndexHeight}, {}))
            fail("the index of " + Describe(card) + " lies under " + what);
    }
    const Rect inner{kFrame + kRule, kFrame + kTitleBar, review.GetWidth() - kFrame - kRule,
                     review.GetHeight() - kFrame - kRule};
    for (const std::vector<vekFeature*>* group : {&cards, &pieces, &others})
        for (vekFeature* f : *group)
            if (!Inside(f->GetRect(), inner))
                fail(Describe(f) + " leaves the frame's inside " + Where(inner));
    for (const std::vector<vekFeature*>* group : {&pieces, &others})
        for (vekFeature* f : *group)
            for (vekFeature* card : cards)
                if (Overlap(f, card))
                    fail(Describe(f) + " lies over the card " + Describe(card));
    // Every character's name on every plate, with a margin.
    for (int seat = 0; seat < 4; ++seat) {
        const TrickReviewPlayer* player = review.GetPlayer(seat);
        const Rect plate = player->GetNamePlate()->GetRect();
        for (const std::string& name : CharacterNames())
            for (const std::string& line : TextOverflow(player->GetName(), name, plate, "the plate's name", false, 2))
                fail(line);
    }
    for (size_t a = 0; a < pieces.size(); ++a)
        for (size_t b = a + 1; b < pieces.size(); ++b)
            if (Overlap(pieces[a], pieces[b]))
                fail(Describe(pieces[a]) + " touches " + Describe(pieces[b]));
    return failures;
}

inline void ExpectReviewReadable(TrickReviewDialog& review, const std::string& when)
{
    for (const std::string& line : MisplacedReviewParts(review, when))
        ADD_FAILURE() << line;
}
