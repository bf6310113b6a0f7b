/*
 * Builds and fills two table panels, the auction grid and the play summary, from the game's state
 * engine. For both, Build must run before anything else, because it creates the widgets that Open
 * and Update use. The grid does its reading in Open, which clears the cells and then works out,
 * column by column, which of that seat's calls falls in each row. The summary splits the work:
 * Update reads contract, declarer and tricks into the widgets and Open shows them, so a new trick
 * reaches the panel only through Update.
 */
#include "games/bridge/table/BridgeAuctionDialog.h"

#include "base/MessageTexts.h"
#include "games/bridge/model/BridgeAssert.h"
#include "games/bridge/table/BridgeDialogs.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <string>

namespace {

constexpr i32 kTableFont = 31;
constexpr i32 kTitleFont = 73;
constexpr i32 kButtonFont = 72;
constexpr i32 kButtonPressedFont = 75;
constexpr i32 kButtonDisabledFont = 74;
constexpr char kEnter = 13;
constexpr i32 kOkayView = 3300229;
constexpr i32 kCellView = 27643;

constexpr i32 kTextOkay = 5;
constexpr i32 kTextAuctionTitle = 3111075;
constexpr i32 kTextNextCall = 74;
// The heads West, North, East, South.
constexpr i32 kTextHeads[4] = {72, 69, 70, 71};
constexpr i32 kTextSummaryTitle = 3111040;
constexpr i32 kTextDeclaringSide = 3111041;
constexpr i32 kTextDefendingSide = 3111042;
constexpr i32 kTextNotrump = 3111043;
constexpr i32 kTextRedoubled = 3111044;
constexpr i32 kTextDoubled = 3111045;
constexpr i32 kTextNorth = 65;
constexpr i32 kTextEast = 66;
constexpr i32 kTextSouth = 67;
constexpr i32 kTextWest = 68;

// The index is the grid column, so kTextHeads must keep the same order or calls would stand under
// the wrong head.
const BridgeSeat* const kColumnSeats[4] = {&BridgeSeat::West, &BridgeSeat::North, &BridgeSeat::East,
                                          &BridgeSeat::South};

// A seat that matches none of the four falls back to column 0.
i32 ColumnOfSeat(const BridgeSeat& bs)
{
    for (i32 c = 0; c < 4; ++c)
        if (bs == *kColumnSeats[c])
            return c;
    return 0;
}

std::string DebugText(const BridgeGame& game)
{
    char text[32];
    // A ten-digit number makes 19 characters and the closing zero, which fits the 32.
    std::snprintf(text, sizeof text, "Debug: [%u]", static_cast<unsigned>(game.m_uDealNumber));
    return text;
}

}  // namespace

// ---- the auction grid

void BridgeAuctionOkayButton::Click()
{
    // Naming the class calls vekPlane's own Close directly, without virtual dispatch.
    if (m_pOwner)
        m_pOwner->vekPlane::Close();
}

// The row count must stay within BRIDGE_AUCTION_MAX_ROWS, which sizes the widget arrays. The live
// grid creates five rows, so its entries for rows 5 and 6 stay null.
BridgeAuctionDialog::BridgeAuctionDialog(BridgeGame& game, bool bReview)
    : vekDialogBox(bReview, nullptr), m_game(game), m_nRowCount(bReview ? 7 : 5), m_bScrolls(bReview ? 0 : 1),
      m_bReview(bReview ? 1 : 0)
{
}

// The widgets are in the plane's lists, which delete them.
BridgeAuctionDialog::~BridgeAuctionDialog() = default;

void BridgeAuctionDialog::Build()
{
    const bool bReview = m_bReview != 0;
    // The top left corner of the grid; cells are 70 wide and 17 high from here.
    const i32 x0 = bReview ? 39 : 11, y0 = bReview ? 48 : 51;
    SetBackgroundView(bReview ? BRIDGE_VIEW_AUCTION_REVIEW : BRIDGE_VIEW_AUCTION_LIVE, 0);
    AddText(nullptr, 0, ::GetText(kTextAuctionTitle), kTitleFont, bReview ? 350 : 294, 25, 3, 3, 1,
            kAlignRight | kAlignVCenter, -1);
    // The live grid gets no button and m_pOkay stays null, hence the checks before it is used.
    if (bReview)
        m_pOkay = static_cast<BridgeAuctionOkayButton*>(AddButton(new BridgeAuctionOkayButton(this), -1, kOkayView, 137,
                                                                  179, 3, ::GetText(kTextOkay), kButtonFont,
                                                                  kButtonPressedFont, kButtonDisabledFont, -1, kEnter));
    const u32 centred = kAlignHCenter | kAlignVCenter;
    for (i32 c = 0; c < 4; ++c)
        m_apHeaders[c] = AddText(nullptr, -1, ::GetText(kTextHeads[c]), kTableFont, 65, 17, x0 + 70 * c,
                                 y0 - (bReview ? 17 : 18), 3, centred, -1);
    for (i32 c = 0; c < 4; ++c)
        for (i32 r = 0; r < m_nRowCount; ++r) {
            // Each cell has a text and a suit picture laid over the same place; FormatCall is
            // later handed both.
            m_apCallTexts[r][c] = AddText(nullptr, -1, "", kTableFont, 70, 17, x0 + 70 * c, y0 + 1 + 17 * r, 3, centred, -1);
            m_apSuitPictures[r][c] = AddView(nullptr, -1, kCellView, x0 + 30 + 70 * c, y0 - 1 + 17 * r, 3, 0, 255, false);
        }
    // Below the live grid's last row (which reaches y 137) and wide enough for a ten-digit deal
    // number on one line.
    m_pDebugLine = AddText(nullptr, -1, "", kTableFont, 200, 15, 9, bReview ? 165 : 140, 3, kAlignLeft | kAlignVCenter, -1);
    // One line more than there are rows closes the grid: the live one has six, from y 51 to 136.
    // The length is four columns of 70 plus one pixel for the last vertical line.
    for (i32 i = 0; i <= m_nRowCount; ++i)
        DrawEtchedHLine(x0, y0 + 17 * i, 281);
    // The heights are 7 * 17 + 1 and 5 * 17 + 1, so they must change together with the row counts.
    for (i32 i = 0; i <= 4; ++i)
        DrawEtchedVLine(x0 + 70 * i, y0, bReview ? 120 : 86);
    if (bReview)
        DrawEtchedHLine(2, 174, 355);
    if (m_pOkay)
        m_pOkay->Hide();
    for (vekText* pHeader : m_apHeaders)
        pHeader->Hide();
    for (i32 r = 0; r < m_nRowCount; ++r)
        for (i32 c = 0; c < 4; ++c) {
            m_apCallTexts[r][c]->Hide();
            m_apSuitPictures[r][c]->Hide();
        }
    m_pDebugLine->Hide();
}

void BridgeAuctionDialog::Open()
{
    vekPlane::Open();
    if (m_pOkay)
        m_pOkay->Show();
    if (m_game.m_bShowDebugInfo) {
        m_pDebugLine->SetText(DebugText(m_game).c_str());
        m_pDebugLine->Show();
    } else {
        m_pDebugLine->Hide();
    }
    for (vekText* pHeader : m_apHeaders)
        pHeader->Show();
    // Cells may still show calls from the last opening, and the loop below touches only those it
    // fills, so all are hidden first.
    for (i32 r = 0; r < m_nRowCount; ++r)
        for (i32 c = 0; c < 4; ++c) {
            m_apCallTexts[r][c]->Hide();
            m_apSuitPictures[r][c]->Hide();
        }
    const BridgeStateEngine& bse = m_game.bse;
    // With no auction recorded there is nothing to read, and the headers stand over an empty grid.
    if (bse.GetAuctionsRecorded() == 0)
        return;
    const BridgeAuction& ba = bse.GetCurrentAuction();
    const bool bInProgress = ba.IsAuctionInProgress();
    const i32 d = ColumnOfSeat(ba.GetDealer());
    // Counts places in the grid, not just calls: the d empty ones before the dealer, and one for
    // the marker while the auction runs. North dealing (d 1) with three calls made gives 3 + 1 + 1
    // = 5, which rounds up to two rows.
    const i32 m = ba.GetCallCount() + d + (bInProgress ? 1 : 0);
    const i32 rowsNeeded = (m + 3) / 4;
    // The number of rows scrolled off the top. When West deals and 20 calls are made in a running
    // auction, m is 21, six rows are needed and the live grid drops one. The review keeps s at 0,
    // so rows after the seventh are not shown.
    const i32 s = m_bScrolls && rowsNeeded > m_nRowCount ? rowsNeeded - m_nRowCount : 0;
    for (i32 c = 0; c < 4; ++c) {
        const BridgeSeat& bs = *kColumnSeats[c];
        const i32 made = ba.GetCallCountMadeBySeat(bs);
        // A seat left of the dealer first calls in the second round.
        const i32 skip = c < d ? 1 : 0;
        for (i32 r = 0; r < m_nRowCount; ++r) {
            // k is the one-based number of this seat's call in row r. When North deals, West has
            // skip 1: row 0 gives k 0 and stays blank, and row 1 gives West's first call. Scrolled
            // by one, row 0 already gives k 1.
            const i32 k = r + 1 - skip + s;
            if (k < 1)
                continue;
            if (made >= k) {
                FormatCall(m_apCallTexts[r][c], m_apSuitPictures[r][c], ba.GetCallMadeBySeat(bs, static_cast<i16>(k)));
            } else if (bInProgress && ba.GetCurrentCallSeat() == bs && made == k - 1) {
                // Only the seat about to call gets here, in the cell right after its last call:
                // with two calls made, that is k 3. If it has not called yet, k is 1.
                m_apCallTexts[r][c]->SetText(::GetText(kTextNextCall));
                m_apCallTexts[r][c]->Show();
            }
        }
    }
}

// ---- the play summary

BridgePlaySummaryDialog::BridgePlaySummaryDialog(BridgeGame& game, bool bModal)
    : vekDialogBox(bModal, nullptr), m_game(game)
{
}

BridgePlaySummaryDialog::~BridgePlaySummaryDialog() = default;

void BridgePlaySummaryDialog::Build()
{
    const u32 leftMiddle = kAlignLeft | kAlignVCenter, centred = kAlignHCenter | kAlignVCenter;
    AddText(nullptr, 0, ::GetText(kTextSummaryTitle), kTitleFont, 132, 25, 3, 3, 1, kAlignRight | kAlignVCenter, -1);
    m_pContract = AddText(nullptr, -1, "", kTableFont, 100, 15, 29, 42, 3, leftMiddle, -1);
    m_pSuitMark = AddView(nullptr, -1, BRIDGE_VIEW_SUIT_MARK, 38, 39, 3, 0, 255, false);
    m_pDoubleDeclarer = AddText(nullptr, -1, "", kTableFont, 60, 15, 60, 42, 3, centred, -1);
    m_pDeclaringLabel = AddText(nullptr, -1, ::GetText(kTextDeclaringSide), kTableFont, 100, 15, 28, 64, 3, leftMiddle, -1);
    m_pDefendingLabel = AddText(nullptr, -1, ::GetText(kTextDefendingSide), kTableFont, 100, 15, 84, 64, 3, leftMiddle, -1);
    m_pDeclaringTricks = AddText(nullptr, -1, "", kTableFont, 30, 15, 28, 80, 3, centred, -1);
    m_pDefendingTricks = AddText(nullptr, -1, "", kTableFont, 30, 15, 84, 80, 3, centred, -1);
    m_pDebugLine = AddText(nullptr, -1, "", kTableFont, 120, 15, 5, 97, 3, centred, -1);
    // The frame around the contract row and the two trick columns, each line with its twin one
    // pixel right and below.
    const i32 lines[6][4] = {{19, 38, 107, 1}, {19, 58, 107, 1}, {19, 98, 107, 1},
                             {19, 38, 1, 60},  {72, 60, 1, 38},  {125, 38, 1, 60}};
    // Each entry is x, y, width and height, while AddRect takes the size before the position.
    for (const auto& l : lines) {
        AddRect(nullptr, -1, l[2], l[3], l[0], l[1], 2, 112, 158, 196, 0, 0, 0);
        AddRect(nullptr, -1, l[2], l[3], l[0] + 1, l[1] + 1, 1, 242, 246, 252, 0, 0, 0);
    }
    // The list type is spelled out because texts and a view are mixed, and their differing pointer
    // types would not deduce to one.
    for (vekFeature* pFeature : std::initializer_list<vekFeature*>{m_pContract, m_pSuitMark, m_pDoubleDeclarer,
                                                                    m_pDeclaringLabel, m_pDefendingLabel,
                                                                    m_pDeclaringTricks, m_pDefendingTricks, m_pDebugLine})
        pFeature->Hide();
}

void BridgePlaySummaryDialog::Open()
{
    vekPlane::Open();
    for (vekText* pText : {m_pContract, m_pDoubleDeclarer, m_pDeclaringLabel, m_pDefendingLabel, m_pDeclaringTricks,
                           m_pDefendingTricks})
        pText->Show();
    // m_bSuitContract comes from the last Update, so Update has to run first for a new contract to
    // open with the right mark.
    if (m_bSuitContract)
        m_pSuitMark->Show();
    else
        m_pSuitMark->Hide();
    if (m_game.m_bShowDebugInfo)
        m_pDebugLine->Show();
    else
        m_pDebugLine->Hide();
}

void BridgePlaySummaryDialog::Update()
{
    const BridgeStateEngine& bse = m_game.bse;
    // A failed check returns before any widget is touched, so the panel keeps what it showed
    // before.
    if (!BRIDGE_GAME_ASSERT(bse.GetAuctionsRecorded() > 0))
        return;
    const BridgeAuction& ba = bse.GetCurrentAuction();
    const BridgeContract contract = ba.GetContract();
    if (!BRIDGE_GAME_ASSERT(contract.GetType() != BridgeContract::NoContract))
        return;
    const BridgeBid bb = contract.GetBid();
    char text[64];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(bb.GetOddTricks().GetLevel()));
    std::string contractText = text;
    const BridgeBidDenomination& bbd = bb.GetDenomination();
    m_bSuitContract = true;
    // The four suit pictures have consecutive numbers in the order Clubs, Diamonds, Hearts,
    // Spades, so Spades is the base plus 3.
    if (bbd == BridgeBid::ClubsDenomination)
        m_pSuitMark->SetView(BRIDGE_VIEW_SUIT_MARK);
    else if (bbd == BridgeBid::DiamondsDenomination)
        m_pSuitMark->SetView(BRIDGE_VIEW_SUIT_MARK + 1);
    else if (bbd == BridgeBid::HeartsDenomination)
        m_pSuitMark->SetView(BRIDGE_VIEW_SUIT_MARK + 2);
    else if (bbd == BridgeBid::SpadesDenomination)
        m_pSuitMark->SetView(BRIDGE_VIEW_SUIT_MARK + 3);
    else {
        // Notrump has no picture: its text is added after the level and the mark is hidden. For a
        // suit the text is the level alone, and the mark beside it names the suit.
        m_bSuitContract = false;
        contractText += ::GetText(kTextNotrump);
    }
    m_pContract->SetText(contractText.c_str());
    // Open makes the same choice, but doing it here too lets a panel that is already open follow a
    // change of contract.
    if (m_bSuitContract)
        m_pSuitMark->Show();
    else
        m_pSuitMark->Hide();
    // An undoubled contract puts five blanks before the declarer's text.
    std::string doubleText = contract.GetType() == BridgeContract::Redoubled ? ::GetText(kTextRedoubled)
                             : contract.GetType() == BridgeContract::Doubled ? ::GetText(kTextDoubled)
                                                                             : "     ";
    const BridgeSeat& bsDeclarer = ba.GetDeclarer();
    // West is the remaining case and is not tested for.
    doubleText += ::GetText(bsDeclarer == BridgeSeat::North  ? kTextNorth
                            : bsDeclarer == BridgeSeat::East ? kTextEast
                            : bsDeclarer == BridgeSeat::South ? kTextSouth
                                                              : kTextWest);
    m_pDoubleDeclarer->SetText(doubleText.c_str());
    // If no play is recorded, the trick counts keep their old texts, but the debug line below is
    // still refreshed.
    if (BRIDGE_GAME_ASSERT(bse.GetPlaysRecorded() > 0)) {
        const BridgePlay& bp = bse.GetCurrentPlay();
        // Tricks are counted per seat, so each side is the sum of two. With South declaring, North
        // and South make one sum, East and West the other.
        const i32 declaring = bp.CountTricksWon(bsDeclarer) + bp.CountTricksWon(bsDeclarer.GetPartnerSeat());
        const i32 defending = bp.CountTricksWon(bsDeclarer.GetNextSeat()) + bp.CountTricksWon(bsDeclarer.GetPreviousSeat());
        std::snprintf(text, sizeof text, "%d", static_cast<int>(declaring));
        m_pDeclaringTricks->SetText(text);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(defending));
        m_pDefendingTricks->SetText(text);
    }
    m_pDebugLine->SetText(DebugText(m_game).c_str());
}
