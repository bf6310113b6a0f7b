/*
 * Builds the two standings dialogs, one for two sides or two players and one for four-hand's
 * separate players. Both read the scores straight from the game by table position, put the result
 * in the title line and place a marker by a sole winner's score. They share the base's short names
 * and its OK button, which closes the dialog and, after a finished hand, calls on to what follows.
 */
#include "games/pinochle/PinochleStandings.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleGame.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "veklib/vekButton.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\pinochlegame";
constexpr size_t kNameLength = 15;
constexpr u32 kValueAlignment = kAlignRight | kAlignVCenter;
constexpr ButtonFonts kOkFonts{PIN_FONT_BUTTON, PIN_FONT_BUTTON_PRESSED, PIN_FONT_BUTTON_DISABLED, -1};
constexpr i32 kRowHeight = 15;
constexpr i32 kPriority = 3;

// Narrows to 16 bits, the width in which the save block holds these scores.
std::string Number(int value) { return std::to_string(static_cast<i16>(value)); }

std::string Text(int number, std::initializer_list<std::string> values)
{
    return FormatTableText(::GetText(number), values);
}

// Dereferences without a test, so callers may ask only for positions in use: 0 and 2 in two-hand.
const PinochlePlayer& At(const PinochleGame& game, int position)
{
    return *game.Player(game.GetPlayerAtPosition(position));
}

// The marker stands just left of and above the score it names.
void MarkBeside(vekView* marker, vekText* value)
{
    marker->SetPosition(value->GetLeft() - 12, value->GetTop() - 9);
    marker->Show();
}

}  // namespace

std::string PinochleStandingsBase::ShortName(const PinochleGame& game, int position)
{
    const char* name = At(game, position).GetName();
    // Cuts the name to 15 characters; strnlen stops there even if no terminator has come. A null
    // name gives an empty string.
    return name != nullptr ? std::string(name, strnlen(name, kNameLength)) : std::string();
}

void PinochleStandingsBase::OnButtonClicked(i32 id)
{
    if (id != kOkId)
        return;
    // A 12-card hand counts as over from trick 13. Before that the dialog was opened during play,
    // and OK only closes it.
    const bool handOver = m_game.trickNumber > m_game.GetCardsPerHand();
    // The callback is copied to a local because it runs after Dispose, when the dialog's own
    // members should no longer be relied on.
    std::function<void()> next = handOver ? m_handOver : nullptr;
    if (m_forget)
        m_forget();
    Dispose();
    if (next)
        next();
}

// ---- The partnership games and two-hand ----

void PinochleStandingsDialog::SetRow(int row, const std::string& label, const std::string& value)
{
    // Rows 0 to 5 belong to the upper box and 6 to 11 to the lower, each 22 apart: row 3 lies at
    // 127 and row 8 at 275.
    const i32 y = row < 6 ? 61 + 22 * row : 231 + 22 * (row - 6);
    // The cells are made on a row's first use, and later calls only change their text.
    if (m_labels[row] == nullptr) {
        m_labels[row] = AddCell(-1, 44, y, 180, kRowHeight, kPriority, kAlignLeft | kAlignVCenter);
        m_values[row] = AddCell(-1, 230, y, 40, kRowHeight, kPriority, kValueAlignment);
    }
    SetTextWhole(m_labels[row], label.c_str(), {31, kSmallPrintFont});
    m_values[row]->SetText(value.c_str());
}

void PinochleStandingsDialog::Build()
{
    AddFrame(PIN_VIEW_STANDINGS);
    AddTitleLine(0);
    const int type = m_game.GetGameType();
    const bool twoHand = type == PGT_TWOHANDPINOCHLE;
    // For any other variant the dialog stops here with just its frame and title line.
    if (!VEK_ASSERT(twoHand || PinIsPartnership(type), kSource))
        return;
    const std::string names[4] = {ShortName(m_game, 0), twoHand ? "" : ShortName(m_game, 1), ShortName(m_game, 2),
                                  twoHand ? "" : ShortName(m_game, 3)};
    const std::string titles[2] = {twoHand ? names[0] : Text(PIN_TEXT_PARTNERS, {names[0], names[2]}),
                                   twoHand ? names[2] : Text(PIN_TEXT_PARTNERS, {names[3], names[1]})};
    vekGroupBox* groups[2] = {};
    for (int side = 0; side < 2; ++side)
        groups[side] = AddEtchedGroupBox(nullptr, -1, titles[side].c_str(), PIN_FONT_BUTTON, 290, 151, 22,
                                         side == 0 ? 46 : 216, 3);
    // Both sides' titles in one type, the largest that holds each whole.
    SetGroupTitlesWhole({{groups[0], titles[0].c_str()}, {groups[1], titles[1].c_str()}},
                        {PIN_FONT_BUTTON, kDialogBoldLabelFont, kDialogLabelFont});
    // The side of South (positions 0 and 2) above, the other below; a side's counters and scores
    // are those of either partner.
    const int sidePositions[2][2] = {{0, 2}, {3, 1}};
    for (int side = 0; side < 2; ++side) {
        const int first = side * 6;
        // Two-hand takes positions 0 and 2. The partnership games take 0 and 1, one player from
        // each side, which is enough for the values the partners share.
        const PinochlePlayer& lead = At(m_game, twoHand ? side * 2 : side);
        if (twoHand) {
            SetRow(first, "", "");
            SetRow(first + 1, ::GetText(PIN_TEXT_MELD), Number(lead.meldPoints));
            SetRow(first + 2, ::GetText(PIN_TEXT_COUNTERS), Number(lead.counters));
            SetRow(first + 3, ::GetText(PIN_TEXT_HAND_SCORE), Number(lead.handScore));
            SetRow(first + 4, ::GetText(PIN_TEXT_GAME_SCORE), Number(lead.gameScore));
            if (side == 0)
                SetRow(first + 5, "", "");
            continue;
        }
        const int a = sidePositions[side][0];
        const int b = sidePositions[side][1];
        // The test for -1 comes first, so a hand without a high bidder never looks one up. The bid
        // is shown only in the box of the side that made it.
        const bool bought = m_game.highBidder != -1 && (m_game.Player(m_game.highBidder)->position == a ||
                                                        m_game.Player(m_game.highBidder)->position == b);
        SetRow(first, bought ? ::GetText(PIN_TEXT_BID) : "", bought ? Number(m_game.highBid) : "");
        SetRow(first + 1, Text(PIN_TEXT_MELD_OF, {names[a]}), Number(At(m_game, a).meldPoints));
        SetRow(first + 2, Text(PIN_TEXT_MELD_OF, {names[b]}), Number(At(m_game, b).meldPoints));
        SetRow(first + 3, ::GetText(PIN_TEXT_COUNTERS), Number(lead.counters));
        SetRow(first + 4, ::GetText(PIN_TEXT_HAND_SCORE), Number(lead.handScore));
        SetRow(first + 5, ::GetText(PIN_TEXT_GAME_SCORE), Number(lead.gameScore));
    }
    AddDialogDivider(this, 384);
    AddOkButton(kOkId, PIN_VIEW_OK_BUTTON, 125, 392, kOkFonts);
    AddWinnerMarker(-1, 0, 0);
    vekView* marker = GetWinnerMarker();
    // The marker stays hidden unless one side has won outright.
    marker->Hide();

    const int target = PinGameTarget(type);
    const int a = At(m_game, 0).gameScore;
    const int b = At(m_game, twoHand ? 2 : 1).gameScore;
    // These are the game score rows filled above: first + 4 in two-hand and first + 5 in the
    // partnership games, with first 0 or 6.
    const int scoreRows[2] = {twoHand ? 4 : 5, twoHand ? 10 : 11};
    std::string result = ::GetText(PIN_TEXT_GAME_GOES_ON);
    if (a >= target || b >= target) {
        // When both sides have reached the target the higher score wins: 1040 beats 1010. Only
        // equal scores are a tie.
        if (a != b) {
            const int winner = a > b ? 0 : 1;
            result = twoHand ? Text(PIN_TEXT_PLAYER_WINS, {names[winner * 2]})
                             : Text(PIN_TEXT_PARTNERS_WIN, {names[winner == 0 ? 0 : 3], names[winner == 0 ? 2 : 1]});
            // Needs the score's cell, so the rows must have been filled before this.
            MarkBeside(marker, m_values[scoreRows[winner]]);
        } else {
            result = ::GetText(PIN_TEXT_TIE);
        }
    }
    SetDialogTitleWhole(GetTitleLine(), result.c_str());
}

// ---- Four-hand ----

void PinochleFourHandStandingsDialog::Build()
{
    AddFrame(PIN_VIEW_FOUR_HAND_STANDINGS);
    AddTitleLine(0);
    const int players = m_game.GetNumberOfPlayers();
    for (int i = 0; i < 4; ++i)
        m_order[i] = i;
    // Highest game score first; equal scores keep the table's order.
    for (int pass = 0; pass < players - 1; ++pass)
        for (int i = 0; i + 1 < players - pass; ++i)
            if (At(m_game, m_order[i + 1]).gameScore > At(m_game, m_order[i]).gameScore)
                std::swap(m_order[i], m_order[i + 1]);
    // The marker can have a fixed place, because the sort puts a winner in the top row.
    AddWinnerMarker(-1, 247, 72);
    vekView* marker = GetWinnerMarker();
    marker->Hide();
    const int top = At(m_game, m_order[0]).gameScore;
    std::string result;
    if (top < PinGameTarget(PGT_FOURHANDPINOCHLE)) {
        // Below the target the title depends on the trick number: 13 still gives the goes-on text,
        // 14 the claimed one.
        result = ::GetText(m_game.trickNumber > 13 ? PIN_TEXT_FOUR_CLAIMED : PIN_TEXT_FOUR_GOES_ON);
    } else {
        // After the sort a tie for first place must show in the second row, so one comparison is
        // enough.
        if (top == At(m_game, m_order[1]).gameScore) {
            result = GameOverTitle(::GetText(PIN_TEXT_FOUR_TIE));
        } else {
            result = GameOverTitle(Text(PIN_TEXT_FOUR_WINS, {ShortName(m_game, m_order[0])}));
            marker->Show();
        }
    }
    SetDialogTitleWhole(GetTitleLine(), result.c_str());
    AddOkButton(kOkId, PIN_VIEW_OK_BUTTON, 125, 226, kOkFonts);

    struct Heading {
        int text;
        i32 x, width;
    };
    // Each heading centred over its column of numbers.
    constexpr Heading kHeadings[4] = {{PIN_TEXT_MELD, 70, 60}, {PIN_TEXT_HEAD_COUNTERS, 130, 60},
                                      {PIN_TEXT_HEAD_HAND, 195, 60}, {PIN_TEXT_HEAD_GAME, 255, 60}};
    for (const Heading& heading : kHeadings)
        AddText(nullptr, -1, ::GetText(heading.text), PIN_FONT_TEXT, heading.width, 32, heading.x, 44, kPriority,
                kAlignHCenter | kAlignBottom, -1);
    for (int row = 0; row < players; ++row) {
        const PinochlePlayer& player = At(m_game, m_order[row]);
        // Four rows start at 83, 118, 153 and 188, which leaves them above the OK button at 226.
        const i32 y = 83 + 35 * row;
        m_names[row] = AddCell(-1, 10, y, 85, kRowHeight, kPriority, kAlignLeft | kAlignVCenter);
        SetTextWhole(m_names[row], ShortName(m_game, m_order[row]).c_str(),
                     {kCellFont, kSmallPrintFont, kSmallestPrintFont});
        const int values[4] = {player.meldPoints, player.counters, player.handScore, player.gameScore};
        // Each pair is a left edge and a width, narrower than the heading but sharing its middle:
        // the meld heading spans 70 to 130 and its numbers 88 to 113. A changed heading needs its
        // pair changed too.
        const i32 columns[4][2] = {{88, 25}, {148, 25}, {213, 25}, {267, 35}};
        for (int c = 0; c < 4; ++c)
            AddCell(-1, columns[c][0], y, columns[c][1], kRowHeight, kPriority, kValueAlignment)
                ->SetText(Number(values[c]).c_str());
    }
}
