/*
 * Draws the score panel and the two corner panels of the table. Each Init creates the pictures and
 * texts once on the main plane, and Refresh or Show later fills and places them from the shared
 * tarotState. Without a plane Init creates nothing, m_panel stays null, and the later calls return
 * at once. The count panel looks at whether the card values are visible to choose its height, so
 * the values have to be shown or hidden before it is.
 */
#include "games/tarot/TarotPanels.h"
#include "shell/WholeText.h"

#include "card/MoveFeature.h"
#include "card/TableText.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\tarotpanels";
constexpr u32 kLeft = kAlignLeft | kAlignVCenter;
constexpr u32 kRight = kAlignRight | kAlignVCenter;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr i32 kCornerX = 467;
constexpr i32 kCornerPriority = 100;
// The count panel sits this much lower when the card values take the corner.
constexpr i32 kCountBelowValues = 56;

// Only exactly one oudler takes the singular word; 0, 2 and 3 take the plural.
std::string CountLine(int points, int oudlers)
{
    return FormatTableText(::GetText(TAROT_TEXT_COUNT_LINE),
                           {std::to_string(points), std::to_string(oudlers),
                            ::GetText(oudlers == 1 ? TAROT_TEXT_OUDLER : TAROT_TEXT_OUDLERS)});
}

}  // namespace

// The scores.

void TarotScoreDisplay::Init()
{
    vekPlane* plane = GetTarotMainPlane();
    if (!plane)
        return;
    m_panel = AddTarotView(plane, TAROT_VIEW_SCORE_PANEL, 0, 1, 1);
    m_takerMark = AddTarotView(plane, TAROT_VIEW_TAKER_MARK, 0, 0, 2);
    m_takerMark->Hide();
    const i32 px = m_panel->GetRect().left, py = m_panel->GetRect().top;
    // One row of 16 pixels for each seat: seat 2 has its name and score at py + 8 + 32 = py + 40.
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s) {
        m_names[s] = AddTarotText(plane, "", kSmallPrintFont, 90, 16, px + 11, py + 8 + 16 * s, 10, kLeft);
        m_scores[s] = AddTarotText(plane, "", TAROT_FONT_PANEL, 35, 16, px + 102, py + 8 + 16 * s, 10, kRight);
    }
    // Kept clear of the review button that sits right under the panel.
    m_handLine = AddTarotText(plane, "", TAROT_FONT_PANEL, 120, 12, px + 11, py + 76, 10, kCentred);
}

void TarotScoreDisplay::Refresh()
{
    if (!m_panel || !tarotState)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    // Hidden first, because with no taker yet (-1) no seat in the loop matches and the mark has to
    // stay away.
    m_takerMark->Hide();
    const i32 px = m_panel->GetRect().left, py = m_panel->GetRect().top;
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s) {
        SetTextWhole(m_names[s], GetTarotPlayerName(s), {m_names[s]->GetFont(), kSmallPrintFont});
        if (s == r.taker) {
            m_takerMark->SetPosition(px + 6, py + 8 + 16 * s);
            m_takerMark->Show();
        }
        m_scores[s]->SetNumber(r.players[s].score);
    }
    m_handLine->SetText(
        r.handNumber < 1 ? "" : FormatTableText(::GetText(TAROT_TEXT_HAND_NUMBER), {std::to_string(r.handNumber)}).c_str());
}

// The two corner panels.

void TarotCornerPanel::Make(int count, const i32* widths, const u32* alignments, const i32* texts)
{
    vekPlane* plane = GetTarotMainPlane();
    if (!plane)
        return;
    // The count may not pass kMaxTexts, the size of m_texts; ShowAt and Hide walk just the first
    // m_count entries.
    m_count = count;
    m_panel = AddTarotView(plane, TAROT_VIEW_COUNT_PANEL, kCornerX, 0, kCornerPriority);
    m_panel->Hide();
    for (int i = 0; i < count; ++i) {
        // Created at 0, 0 because ShowAt gives each text its place. Without a table of text ids
        // they start empty and are filled before showing.
        m_texts[i] = AddTarotText(plane, texts ? ::GetText(texts[i]) : "", TAROT_FONT_PANEL, widths[i], 12, 0, 0,
                                  kCornerPriority + 1, alignments[i]);
        m_texts[i]->Hide();
    }
}

// The places are offsets from the picture's corner, one pair for each of the m_count texts. With
// top 56 the picture goes to y = 54, and a text at {6, 16} lands at x = 467 + 6 = 473, y = 54 + 16
// = 70.
void TarotCornerPanel::ShowAt(i32 top, const i32 (*places)[2])
{
    if (!m_panel)
        return;
    MoveFeature(m_panel, kCornerX, top - 2);
    m_panel->Show();
    for (int i = 0; i < m_count; ++i) {
        MoveFeature(m_texts[i], kCornerX + places[i][0], top - 2 + places[i][1]);
        m_texts[i]->Show();
    }
}

void TarotCornerPanel::Hide()
{
    if (!m_panel)
        return;
    m_panel->Hide();
    for (int i = 0; i < m_count; ++i)
        m_texts[i]->Hide();
}

void TarotCountDisplay::Init()
{
    // The lines hold the most a side can count: the labels keep to the panel's left part.
    const i32 widths[] = {44, 114, 44, 114};
    const u32 alignments[] = {kRight, kLeft, kRight, kLeft};
    Make(4, widths, alignments, nullptr);
}

void TarotCountDisplay::Show(const TarotCornerPanel& values)
{
    if (!m_panel || !tarotState)
        return;
    // Without a taker there are no two sides to count, so the panel is left as it was.
    if (tarotState->GetRecord().taker == -1) {
        Assert("false", kSource, __LINE__);
        return;
    }
    const i32 top = values.GetPanel() && values.GetPanel()->IsVisible() ? kCountBelowValues : 0;
    m_texts[0]->SetText(::GetText(TAROT_TEXT_TAKER_COUNT));
    m_texts[1]->SetText(CountLine(tarotState->GetTakerPoints(), tarotState->GetTeamOudlers(TAROT_TEAM_TAKER)).c_str());
    m_texts[2]->SetText(::GetText(TAROT_TEXT_DEFENCE_COUNT));
    m_texts[3]->SetText(
        CountLine(tarotState->GetDefenderPoints(), tarotState->GetTeamOudlers(TAROT_TEAM_DEFENCE)).c_str());
    // Two rows 16 pixels apart, each with a label at 6 and its count at 54, in the order the texts
    // were set above.
    static constexpr i32 kPlaces[4][2] = {{6, 16}, {54, 16}, {6, 32}, {54, 32}};
    ShowAt(top, kPlaces);
}

void TarotCardValueDisplay::Init()
{
    const i32 widths[] = {60, 60, 60, 60, 60, 60};
    const u32 alignments[] = {kRight, kRight, kRight, kRight, kRight, kRight};
    // The six texts have consecutive ids, so their order in the message table has to hold.
    const i32 texts[] = {TAROT_TEXT_CARD_VALUES,     TAROT_TEXT_CARD_VALUES + 1, TAROT_TEXT_CARD_VALUES + 2,
                         TAROT_TEXT_CARD_VALUES + 3, TAROT_TEXT_CARD_VALUES + 4, TAROT_TEXT_CARD_VALUES + 5};
    Make(6, widths, alignments, texts);
}

void TarotCardValueDisplay::Show()
{
    // Two columns of three: texts 0 to 2 go down the left one, 3 to 5 down the right one.
    static constexpr i32 kPlaces[6][2] = {{17, 13}, {17, 25}, {17, 37}, {101, 13}, {101, 25}, {101, 37}};
    ShowAt(0, kPlaces);
}
