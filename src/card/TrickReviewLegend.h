#pragma once
// The key to a review's marks: the leader's mark and the winner's, each with its word, in one row
// inside the trick's panel, so that a player need not guess what the letters on the cards mean.
#include "base/Types.h"
#include "card/TrickReviewLayout.h"

class vekPlane;
class vekText;
class vekView;

class TrickReviewLegend {
public:
    // The row's size in the dialog.
    static constexpr i32 kWidth = 152;
    static constexpr i32 kHeight = 18;

    // The marks' pictures and the words' font; the dialog owns what is added.
    void Add(vekPlane* dialog, i32 leaderView, i32 winnerView, i32 font, i32 priority);
    // At the row's top left corner in the dialog.
    void Show(TrickReviewPoint at);
    void Hide();

    vekView* GetMark(i32 i) const { return m_marks[i]; }
    vekText* GetWord(i32 i) const { return m_words[i]; }

private:
    vekView* m_marks[2] = {};
    vekText* m_words[2] = {};
};
