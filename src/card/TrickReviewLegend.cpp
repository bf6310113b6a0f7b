/*
 * Puts two marks, each with its word, side by side in two equal halves of one row on a dialog. Add
 * creates the four pieces and leaves them hidden, Show places and reveals them at a given corner,
 * and Hide takes them away again. Until Add has run, Show and Hide find null pointers and do
 * nothing.
 */
#include "card/TrickReviewLegend.h"

#include "base/MessageTexts.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kLeaderWord = 3100359;
constexpr i32 kWinnerWord = 3100360;
// Each half of the row: the mark, a gap, its word.
constexpr i32 kHalf = TrickReviewLegend::kWidth / 2;
constexpr i32 kGap = 4;

}  // namespace

void TrickReviewLegend::Add(vekPlane* dialog, i32 leaderView, i32 winnerView, i32 font, i32 priority)
{
    const i32 views[2] = {leaderView, winnerView};
    const i32 words[2] = {kLeaderWord, kWinnerWord};
    for (i32 i = 0; i < 2; ++i) {
        m_marks[i] = dialog->AddView(nullptr, -1, views[i], 0, 0, priority, 0, 255, false);
        const i32 markWidth = m_marks[i]->GetWidth();
        // The word gets what its half has left: beside a mark 18 wide that is 76 - 18 - 4 = 54.
        m_words[i] = dialog->AddText(nullptr, -1, ::GetText(words[i]), font, kHalf - markWidth - kGap, kHeight, 0, 0,
                                     priority, kAlignLeft | kAlignVCenter, -1);
    }
    Hide();
}

void TrickReviewLegend::Show(TrickReviewPoint at)
{
    for (i32 i = 0; i < 2; ++i) {
        if (!m_marks[i] || !m_words[i])
            continue;
        const i32 x = at.x + kHalf * i;
        m_marks[i]->SetPosition(x, at.y + (kHeight - m_marks[i]->GetHeight()) / 2);
        m_marks[i]->Show();
        m_words[i]->SetPosition(x + m_marks[i]->GetWidth() + kGap, at.y);
        m_words[i]->Show();
    }
}

void TrickReviewLegend::Hide()
{
    for (i32 i = 0; i < 2; ++i) {
        if (m_marks[i])
            m_marks[i]->Hide();
        if (m_words[i])
            m_words[i]->Hide();
    }
}
