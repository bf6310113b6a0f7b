/*
 * Creates the panel's texts once and switches them between two layouts: a wide one with names and
 * scores, and a narrow one that makes room for a column of card points. Init needs the panel
 * plane; without it background stays null and Refresh does nothing. Refresh reads everything anew
 * from skatState, so it can be called at any stage, and sets widths, positions and visibility in
 * both layouts because the texts keep what the previous call gave them.
 */
#include "games/skat/SkatScoreDisplay.h"
#include "shell/WholeText.h"

#include "card/TableText.h"
#include "games/skat/SkatPanels.h"
#include "games/skat/SkatPanelsResources.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kPriority = 10;
constexpr u32 kLeft = kAlignLeft | kAlignVCenter;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr i32 kRowTop = 23;
// The rows stand at 23, 43 and 63 below the panel's top.
constexpr i32 kRowStep = 20;
// The opponents' points stand between their two rows.
constexpr i32 kPileRowStep = 30;
constexpr i32 kHeadingTop = 4;
// In the narrow layout the names fill 10 to 97, the scores 99 to 132 and the points 136 to 169, so
// the columns do not overlap. A change to one of these has to respect its neighbours.
constexpr i32 kNameX = 10;
constexpr i32 kPointsX = 136;
constexpr i32 kColumnWidth = 34;
constexpr i32 kTextHeight = 12;
// The name and score columns with the points column, and wider without it.
constexpr i32 kNameWidth = 88, kScoreX = 99;
// Without the points column the names fill 10 to 109 and the scores 111 to 170, taking over its
// space.
constexpr i32 kWideNameWidth = 100, kWideScoreX = 111, kWideScoreWidth = 60;
// The hand line centred in the panel's bottom band, between its gold rule and the frame.
constexpr i32 kFooterX = 8, kFooterTop = 78, kFooterWidth = 162;

}  // namespace

void SkatScoreDisplay::Init()
{
    vekPlane* plane = GetSkatPanelPlane();
    if (!plane)
        return;
    background = AddSkatPanelView(plane, -1, SKAT_VIEW_SCORE_PANEL, 0, 0, 2);
    for (int row = 0; row < SKAT_NUM_PLAYERS; ++row) {
        const i32 y = kRowTop + kRowStep * row;
        names[row] = AddSkatPanelText(plane, -1, "", kSmallPrintFont, kNameWidth, kTextHeight, kNameX, y, kPriority, kLeft);
        scores[row] = AddSkatPanelText(plane, -1, "", SKAT_PANEL_FONT, kColumnWidth, kTextHeight, kScoreX, y, kPriority,
                                       kCentred);
        points[row] = AddSkatPanelText(plane, -1, "", SKAT_PANEL_FONT, kColumnWidth, kTextHeight, kPointsX, y,
                                       kPriority, kCentred);
    }
    footer = AddSkatPanelText(plane, -1, "", SKAT_PANEL_FONT, kFooterWidth, kTextHeight, kFooterX, kFooterTop,
                              kPriority, kCentred);
    pointsHeading = AddSkatPanelText(plane, -1, GetText(SKAT_TEXT_POINTS_HEADING), SKAT_PANEL_FONT, kColumnWidth,
                                     kTextHeight, kPointsX, kHeadingTop, kPriority, kCentred);
    // Stays hidden until a Refresh finds a hand in play with the card points option on.
    pointsHeading->Hide();
    scoreHeading = AddSkatPanelText(plane, -1, GetText(SKAT_TEXT_SCORE_HEADING), SKAT_PANEL_FONT, kColumnWidth,
                                    kTextHeight, kScoreX, kHeadingTop, kPriority, kCentred);
    nameHeading = AddSkatPanelText(plane, -1, GetText(SKAT_TEXT_NAME_HEADING), SKAT_PANEL_FONT, kNameWidth,
                                   kTextHeight, kNameX, kHeadingTop, kPriority, kLeft);
}

void SkatScoreDisplay::Refresh()
{
    // background is the first thing Init makes, so it answers for the other texts, which are used
    // below without a test.
    if (!background || !skatState)
        return;
    const SkatState& s = *skatState;
    const i32 stage = s.GetGameStage();
    const bool playing = stage >= SKAT_GS_PLAYING;
    const bool ramsch = s.GetContract() == SKATCT_RAMSCH;
    // The option alone is not enough: before play there are no tricks to count, and the wide
    // layout is used.
    const bool pointsMode = playing && s.GetOption(SKAT_SHOW_CARD_POINTS);
    const i32 x = background->GetX(), y = background->GetY();

    pointsHeading->SetVisible(pointsMode);
    // Cel 0 is for a hand with a declarer in the top row; before play and in a Ramsch there is
    // none.
    background->SetCel(!playing || ramsch ? 1 : 0);
    background->Show();

    // In play the declarer comes first and the others follow in playing order; before it, row and
    // player number are the same. With player 2 as declarer, row 0 shows player 2.
    int player = playing ? s.GetDeclarer() : 0;
    for (int row = 0; row < SKAT_NUM_PLAYERS; ++row) {
        if (row > 0)
            player = playing ? s.GetNextPlayer(player) : row;
        const i32 rowY = y + kRowTop + kRowStep * row;
        if (!pointsMode) {
            names[row]->SetWidth(kWideNameWidth);
            scores[row]->SetWidth(kWideScoreWidth);
            scores[row]->SetPosition(x + kWideScoreX, rowY);
            scoreHeading->SetPosition(x + kWideScoreX, y + kHeadingTop);
            scoreHeading->SetWidth(kWideScoreWidth);
            points[row]->Hide();
        } else {
            // The widths are set back here because the previous refresh may have left the wide
            // layout's.
            names[row]->SetWidth(kNameWidth);
            scores[row]->SetWidth(kColumnWidth);
            scores[row]->SetPosition(x + kScoreX, rowY);
            scoreHeading->SetPosition(x + kScoreX, y + kHeadingTop);
            scoreHeading->SetWidth(kColumnWidth);
            if (ramsch) {
                // The declarer field is 0 in a Ramsch: row r is player r.
                points[row]->SetNumber(s.GetPointsTakenBy(row, false));
                points[row]->SetPosition(x + kPointsX, rowY);
                points[row]->Show();
            } else if (row < 2) {
                // With a declarer there are two piles for three rows. The declarer's points stand
                // at 23 beside his row, the opponents' joint points at 23 + 30 = 53, halfway
                // between their rows at 43 and 63. The skat's points are left out in both cases.
                points[row]->SetNumber(s.GetPilePoints(row == 0 ? SKAT_DECLARER_PILE : SKAT_OPPONENT_PILE, false));
                points[row]->SetPosition(x + kPointsX, y + kRowTop + kPileRowStep * row);
                points[row]->Show();
            } else {
                // The third row has no pile of its own, and its text may still be showing from a
                // Ramsch.
                points[row]->Hide();
            }
        }
        SetTextWhole(names[row], GetSkatPlayerName(player), {names[row]->GetFont(), kSmallPrintFont});
        scores[row]->SetNumber(s.GetScore(player));
        scoreHeading->Show();
    }

    // Below 1 no hand is being counted, so the footer is emptied. A game over a set number of
    // hands shows both numbers, such as 3 and 12; other games show the hand's number alone.
    const i32 hand = s.GetHandNumber();
    if (hand < 1)
        footer->SetText("");
    else if (s.GetGameType() == SKAT_GAMETYPE_HANDS)
        footer->SetText(FormatTableText(GetText(SKAT_TEXT_HAND_OF_HANDS),
                                        {std::to_string(hand), std::to_string(s.GetNumHands())})
                            .c_str());
    else
        footer->SetText(FormatTableText(GetText(SKAT_TEXT_HAND_NUMBER), {std::to_string(hand)}).c_str());
}
