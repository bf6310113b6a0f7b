/*
 * Builds and drives the bid box and the rubber score sheet. In both, Build creates the widgets
 * once and leaves them hidden, so it has to run before the box is opened. The bid box reads the
 * current auction on opening, offers the legal calls and turns a click into an event for the game.
 * The score sheet splits the work: Refresh writes the figures, the title and the stamp's state,
 * while Open shows what was last written. FormatCall stands apart and fills one auction cell from
 * one call.
 */
#include "games/bridge/table/BridgeDialogs.h"

#include "base/MessageTexts.h"
#include "games/bridge/model/BridgeAssert.h"
#include "shell/DialogFrame.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr i32 kTableFont = 31;
// The table font's twin (the same face, size and ink) for texts with a line height of their
// own: every text starts out in the table font, so a line height given with it is not taken.
constexpr i32 kCellFont = 108;
constexpr i32 kButtonFont = 72;
constexpr i32 kButtonPressedFont = 75;
constexpr i32 kButtonDisabledFont = 74;
constexpr char kEnter = 13;

constexpr i32 kTextPass = 3111022;
constexpr i32 kTextBoxDouble = 3111023;
constexpr i32 kTextBoxRedouble = 3111024;
constexpr i32 kTextCallDouble = 3111025;
constexpr i32 kTextCallRedouble = 3111026;  // and + level: the notrump bids
constexpr i32 kTextBoxTitle = 3111046;
constexpr i32 kTextOurScore = 3111047;
constexpr i32 kTextTheirScore = 3111048;
constexpr i32 kTextVulnerable = 3111049;
constexpr i32 kTextWe = 3111050;
constexpr i32 kTextThey = 3111051;
constexpr i32 kTextBoth = 3111052;
constexpr i32 kTextNone = 3111053;
constexpr i32 kTextSheetTitle = 3111054;
constexpr i32 kTextSheetRows = 3111055;  // rows 0 .. 5
// The same text as row 4 of the sheet's fixed labels, 3111055 + 4. Refresh puts it back after a
// deal has turned that row into undertricks or overtricks.
constexpr i32 kTextTricks = 3111059;
constexpr i32 kTextGame1 = 3111061;
constexpr i32 kTextGame2 = 3111062;
constexpr i32 kTextGame3 = 3111063;
constexpr i32 kTextTotal = 3111064;
constexpr i32 kTextFirstDeal = 3111065;
constexpr i32 kTextUndertricks = 3111066;
constexpr i32 kTextOvertricks = 3111067;
// The texts for deals 2 to 4 follow directly and are reached as kTextDeal1 + k, so 3111069 to
// 3111071 have to stay in that order.
constexpr i32 kTextDeal1 = 3111068;
constexpr i32 kTextWeWon = 3111072;
constexpr i32 kTextTheyWon = 3111073;
constexpr i32 kTextTied = 3111074;
constexpr i32 kTextOkay = 5;

constexpr i32 kPassView = 3300229;
constexpr i32 kDoubleView = 3300222;

// The bid grid: five columns with the same margin to the box's left and right edges (the box is
// as wide as the live auction beside it allows), seven rows; a suit mark stands 14 pixels into
// its button.
constexpr i32 kBidLeft = 6, kBidTop = 32, kBidColumnStep = 38, kBidRowStep = 21, kSuitMarkInset = 14;
constexpr i32 kSuitMarkTop = 4;
// The box's picture has a one-pixel frame and a title band narrower than the shell dialogs',
// with its gold rule in row 24: the title is centred between the two.
constexpr i32 kBoxFrame = 1;
constexpr i32 kBoxBandRule = 24;

// The score sheet, all inside the gold rule of its picture: the headers under the title band,
// the row labels right-aligned, then two columns of 90 pixels whose right rule keeps 12 pixels
// in from the gold rule. Each row is 15 pixels, its texts' lines between the two lines of its
// top rule and the next rule. The rule above OK and OK itself fit under the grid.
constexpr i32 kSheetGridLeft = 134, kSheetColumn = 90, kSheetGridTop = 48, kSheetRow = 15;
constexpr i32 kSheetRuleLines = 2, kSheetCellWidth = 87, kSheetHeaderTop = 33, kSheetHeaderHeight = 14;
constexpr i32 kSheetLabelLeft = kDialogInset + 4, kSheetLabelGap = 6;
constexpr i32 kSheetDividerY = 218, kSheetOkayX = 126, kSheetOkayY = 222;

// The level digit and four blanks where the suit mark stands.
void SuitBidLabel(char* out, size_t size, i32 level) { std::snprintf(out, size, "%d    ", static_cast<int>(level)); }

void SetNumber(vekText* pText, i32 n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    pText->SetText(text);
}

}  // namespace

// ---- the bid box

void BridgeCallButton::Click()
{
    if (m_pBox)
        m_pBox->Call(m_nCallIndex);
}

// The game is kept by reference and has to outlive the box. The callback may be empty, as Call
// tests it before use.
BridgeCallDialog::BridgeCallDialog(BridgeGame& game, std::function<void()> onCalled)
    : vekDialogBox(false, nullptr), m_game(game), m_onCalled(std::move(onCalled))
{
}

// The box's widgets are in its plane's lists, which delete them.
BridgeCallDialog::~BridgeCallDialog() = default;

// Creates the widgets at fixed places. Nothing here depends on the auction: Open decides later
// what is shown and what can be pressed.
void BridgeCallDialog::Build()
{
    const i32 titleX = kBoxFrame + kTitleMargin;
    AddText(nullptr, -1, ::GetText(kTextBoxTitle), kDialogTitleFont, GetWidth() - 2 * titleX, kBoxBandRule - kBoxFrame,
            titleX, kBoxFrame, 1, kAlignHCenter | kAlignVCenter, -1);
    char label[20];
    for (i32 i = 3; i < BRIDGE_CALL_COUNT; ++i) {
        // Call indexes 0 to 2 are Pass, Double and Redouble, so the bids start at 3 and run along
        // a row before going down. Index 20 gives 17 % 5 = 2 and 17 / 5 = 3: the hearts column in
        // the fourth row, which is a bid of four hearts.
        const i32 c = (i - 3) % 5, r = (i - 3) / 5;
        // The four suit columns carry the digit and leave room for a mark. The fifth column takes
        // a complete text at 3111026 + level, so one notrump is 3111027.
        if (c < 4)
            SuitBidLabel(label, sizeof label, r + 1);
        else
            std::snprintf(label, sizeof label, "%s", ::GetText(kTextCallRedouble + r + 1));
        m_apButtons[i] = static_cast<BridgeCallButton*>(AddButton(new BridgeCallButton(i, this), -1,
                                                                  BRIDGE_VIEW_BID_BUTTON, kBidLeft + kBidColumnStep * c,
                                                                  kBidTop + kBidRowStep * r, 3,
                                                                  label, kTableFont, kTableFont, kTableFont, -1, 0));
    }
    m_apButtons[0] = static_cast<BridgeCallButton*>(AddButton(new BridgeCallButton(0, this), -1, kPassView, 105, 232, 3,
                                                              ::GetText(kTextPass), kButtonFont, kButtonPressedFont,
                                                              kButtonDisabledFont, -1, kEnter));
    m_apButtons[1] = static_cast<BridgeCallButton*>(AddButton(new BridgeCallButton(1, this), -1, kDoubleView, 14, 232,
                                                              3, ::GetText(kTextBoxDouble), kButtonFont,
                                                              kButtonPressedFont, kButtonDisabledFont, -1, 0));
    // Redouble lies exactly over Double, at 14, 232. Open has to hide at least one of the two.
    m_apButtons[2] = static_cast<BridgeCallButton*>(AddButton(new BridgeCallButton(2, this), -1, kDoubleView, 14, 232,
                                                              3, ::GetText(kTextBoxRedouble), kTableFont, kTableFont,
                                                              kTableFont, -1, 0));
    // The marks are numbered down a column, unlike the buttons, which are numbered along a row.
    // Mark 16 is column 2, row 2, and belongs to button 3 + 5 * 2 + 2 = 15, the bid of three
    // hearts.
    for (i32 k = 0; k < 28; ++k) {
        const i32 c = k / 7, r = k % 7;
        m_apSuitMarks[k] = AddView(nullptr, -1, BRIDGE_VIEW_SUIT_MARK + c, kBidLeft + kSuitMarkInset + kBidColumnStep * c,
                                   kBidTop + kBidRowStep * r + kSuitMarkTop, 10, 0, 255, false);
    }
    // The two scores stand one above the other at 182 and 202. The vulnerability stands to their
    // right at 192, halfway between them.
    const i32 labelX[3] = {6, 6, 101}, valueX[3] = {51, 51, 146}, rowY[3] = {182, 202, 192};
    const i32 labels[3] = {kTextOurScore, kTextTheirScore, kTextVulnerable};
    for (i32 n = 0; n < 3; ++n) {
        m_apScoreLabels[n] = AddText(nullptr, -1, ::GetText(labels[n]), kTableFont, 100, 15, labelX[n], rowY[n], 3,
                                     kAlignLeft | kAlignVCenter, -1);
        m_apScoreValues[n] = AddText(nullptr, -1, "", kTableFont, 80, 15, valueX[n], rowY[n], 3,
                                     kAlignLeft | kAlignVCenter, -1);
    }
    // Inside the frame, its light half one pixel right of its dark one.
    DrawEtchedHLine(2, 225, 195);
    for (BridgeCallButton* pButton : m_apButtons)
        pButton->Hide();
    for (vekView* pMark : m_apSuitMarks)
        pMark->Hide();
    for (i32 n = 0; n < 3; ++n) {
        m_apScoreLabels[n]->Hide();
        m_apScoreValues[n]->Hide();
    }
}

// Sets each widget afresh from the engine, so nothing left from an earlier call affects what is
// offered now. Build must have filled the pointer arrays first.
void BridgeCallDialog::Open()
{
    vekPlane::Open();
    const BridgeStateEngine& bse = m_game.bse;
    // The current rubber and the current auction are taken by reference below, so at least one of
    // each has to be recorded.
    if (!BRIDGE_ROOM_ASSERT(bse.GetRubbersRecorded() > 0 && bse.GetAuctionsRecorded() > 0))
        return;
    const BridgeRubber& br = bse.GetCurrentRubber();
    const BridgeAuction& ba = bse.GetCurrentAuction();
    // The panel is written from the point of view of the seat about to call, not of a fixed
    // compass side. With East to call, value 0 is the East-West score and value 1 the North-South
    // score.
    const BridgeSide& bsCalling = ba.GetCurrentCallSeat().GetSide();
    const BridgeSide& bsOther = bsCalling == BridgeSide::NorthSouth ? BridgeSide::EastWest : BridgeSide::NorthSouth;
    SetNumber(m_apScoreValues[0], br.GetScoreTowardGame(bsCalling));
    SetNumber(m_apScoreValues[1], br.GetScoreTowardGame(bsOther));
    const bool bUs = br.IsVulnerable(bsCalling), bThem = br.IsVulnerable(bsOther);
    // Both sides are tested first, since either single test would also be true then and would name
    // only one side.
    m_apScoreValues[2]->SetText(::GetText(bUs && bThem ? kTextBoth : bUs ? kTextWe : bThem ? kTextThey : kTextNone));
    for (i32 n = 0; n < 3; ++n) {
        m_apScoreLabels[n]->Show();
        m_apScoreValues[n]->Show();
    }
    for (vekView* pMark : m_apSuitMarks)
        pMark->Show();
    // An earlier opening may have left buttons disabled or hidden. All are restored here, and the
    // steps below only take away.
    for (BridgeCallButton* pButton : m_apButtons) {
        pButton->Enable();
        pButton->Show();
    }
    BridgeCall bc;
    // Pass keeps its place when it is not legal and is merely disabled.
    BridgeCallFromIndex(0, bc);
    if (!ba.IsCallLegal(bc))
        m_apButtons[0]->Disable();
    BridgeCall bcDouble, bcRedouble;
    BridgeCallFromIndex(1, bcDouble);
    BridgeCallFromIndex(2, bcRedouble);
    // Double and Redouble share one spot, so there are three outcomes. If Redouble is legal,
    // Double goes. Otherwise Redouble goes, and Double stays only if it is legal itself. With
    // neither legal the spot is empty.
    if (ba.IsCallLegal(bcRedouble)) {
        m_apButtons[1]->Disable();
        m_apButtons[1]->Hide();
    } else {
        m_apButtons[2]->Disable();
        m_apButtons[2]->Hide();
        if (!ba.IsCallLegal(bcDouble)) {
            m_apButtons[1]->Disable();
            m_apButtons[1]->Hide();
        }
    }
    // Bids that are too low stay visible but cannot be pressed, which keeps the grid whole. After
    // a bid of two hearts, index 3 + 5 * 1 + 2 = 10, the rules of bridge rule out indexes 3 to 10
    // and leave 11, two spades, as the lowest bid.
    for (i32 i = 3; i < BRIDGE_CALL_COUNT; ++i) {
        BridgeCallFromIndex(i, bc);
        if (!ba.IsCallLegal(bc))
            m_apButtons[i]->Disable();
    }
}

void BridgeCallDialog::Call(i32 nCallIndex)
{
    // Holding Shift and Control while clicking switches the debug information on or off. The call
    // itself is still made.
    if (IsShiftKeyDown() && IsControlKeyDown())
        m_game.m_bShowDebugInfo = m_game.m_bShowDebugInfo ? 0 : 1;
    // The box closes before the event is submitted, so whatever the game does in answer finds it
    // closed. The callback runs in between, with the game already marked as changed.
    vekPlane::Close();
    m_game.m_bGameChanged = 1;
    if (m_onCalled)
        m_onCalled();
    BridgeCall bc;
    if (BridgeCallFromIndex(nCallIndex, bc))
        m_game.SubmitEvent(BridgeEventRecord::Call(bc));
}

// ---- the score sheet

void BridgeRubberScoreOkayButton::Click()
{
    if (m_pOwner)
        m_pOwner->Close();
}

BridgeRubberScoreDialog::BridgeRubberScoreDialog(BridgeGame& game, bool bModal, std::function<void()> onResume)
    : vekDialogBox(bModal, nullptr), m_game(game), m_onResume(std::move(onResume))
{
}

BridgeRubberScoreDialog::~BridgeRubberScoreDialog() = default;

// Lays out the whole grid for eleven rows, whatever the kind of rubber. Refresh later decides
// which rows carry text, and Open whether the last row is shown.
void BridgeRubberScoreDialog::Build()
{
    m_bStampShown = 0;
    m_bResumeOnClose = 0;
    m_pTitle = AddDialogTitle(this, 0, ::GetText(kTextSheetTitle));
    m_pOkay = static_cast<BridgeRubberScoreOkayButton*>(
        AddButton(new BridgeRubberScoreOkayButton(this), -1, kPassView, kSheetOkayX, kSheetOkayY, 3,
                  ::GetText(kTextOkay), kButtonFont, kButtonPressedFont, kButtonDisabledFont, -1, kEnter));
    const i32 secondColumn = kSheetGridLeft + kSheetColumn;
    m_pFirstHeader = AddText(nullptr, -1, ::GetText(kTextWe), kTableFont, kSheetColumn, kSheetHeaderHeight,
                             kSheetGridLeft, kSheetHeaderTop, 3, kAlignHCenter | kAlignVCenter, -1);
    m_pSecondHeader = AddText(nullptr, -1, ::GetText(kTextThey), kTableFont, kSheetColumn, kSheetHeaderHeight,
                              secondColumn, kSheetHeaderTop, 3, kAlignHCenter | kAlignVCenter, -1);
    const i32 labelWidth = kSheetGridLeft - kSheetLabelGap - kSheetLabelLeft;
    const i32 cellHeight = kSheetRow - kSheetRuleLines;
    for (i32 i = 0; i < BRIDGE_SHEET_ROWS; ++i) {
        // A cell starts below the two lines of its top rule and is 15 - 2 = 13 pixels high. Row 0
        // starts at 48 + 2 = 50, and row 10 at 200, ending at the last rule at 213.
        const i32 y = kSheetGridTop + kSheetRow * i + kSheetRuleLines;
        m_apLabels[i] = AddText(nullptr, -1, "", kCellFont, labelWidth, cellHeight, kSheetLabelLeft, y, 3,
                                kAlignRight | kAlignVCenter, cellHeight);
        m_apFirst[i] = AddText(nullptr, -1, "0", kCellFont, kSheetCellWidth, cellHeight, kSheetGridLeft, y, 3,
                               kAlignHCenter | kAlignVCenter, cellHeight);
        m_apSecond[i] = AddText(nullptr, -1, "0", kCellFont, kSheetCellWidth, cellHeight, secondColumn, y, 3,
                                kAlignHCenter | kAlignVCenter, cellHeight);
    }
    // The stamp has no useful place yet. Refresh moves it beside the winner's total before it
    // marks it as shown.
    m_pStamp = AddView(nullptr, -1, BRIDGE_VIEW_STAMP, 0, 0, 30, 0, 255, false);
    // Rows 0 to 5 get their labels here. Of these Refresh rewrites only row 4, while rows 6 to 10
    // depend on the kind of rubber and are left to it.
    for (i32 r = 0; r <= 5; ++r)
        m_apLabels[r]->SetText(::GetText(kTextSheetRows + r));
    // The rules' light lines lie a pixel below and right of their dark ones.
    const i32 gridWidth = 2 * kSheetColumn + 1;
    // Eleven rows need twelve rules, hence the <= in the loop. The width of 2 * 90 + 1 = 181
    // pixels takes in the column of the right-hand rule, from 134 to 314.
    for (i32 i = 0; i <= BRIDGE_SHEET_ROWS; ++i)
        DrawEtchedHLine(kSheetGridLeft, kSheetGridTop + kSheetRow * i, gridWidth);
    for (i32 c = 0; c <= 2; ++c)
        DrawEtchedVLine(kSheetGridLeft + kSheetColumn * c, kSheetGridTop, kSheetRow * BRIDGE_SHEET_ROWS + 1);
    AddDialogDivider(this, kSheetDividerY);
    m_pOkay->Hide();
    m_pFirstHeader->Hide();
    m_pSecondHeader->Hide();
    for (i32 i = 0; i < BRIDGE_SHEET_ROWS; ++i) {
        m_apLabels[i]->Hide();
        m_apFirst[i]->Hide();
        m_apSecond[i]->Hide();
    }
    m_pStamp->Hide();
}

// Shows the sheet without computing any score, so Refresh has to run first for the figures and the
// stamp to be current. Passing false does not cancel an earlier request to resume; only Build and
// Close clear that flag.
void BridgeRubberScoreDialog::Open(bool bResume)
{
    if (bResume)
        m_bResumeOnClose = 1;
    const BridgeStateEngine& bse = m_game.bse;
    // The count is tested first, because the current rubber may be asked for only when one is
    // recorded.
    const bool bFourDeal = bse.GetRubbersRecorded() > 0 &&
                           (bse.GetCurrentRubber().IsRubberStarted() || bse.GetCurrentRubber().IsRubberEnded()) &&
                           bse.GetCurrentRubberType() == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
    SetBackgroundView(BRIDGE_VIEW_SCORE_SHEET, 0);
    vekPlane::Open();
    m_pOkay->Show();
    for (i32 i = 0; i < BRIDGE_SHEET_ROWS; ++i) {
        // Row 10 is needed only by the four-deal game, which uses rows 6 to 9 for its deals and
        // puts the total below them. Otherwise rows 6 to 8 hold the games and row 9 the total.
        const bool bShow = bFourDeal || i != 10;
        for (vekText* pText : {m_apLabels[i], m_apFirst[i], m_apSecond[i]}) {
            if (bShow)
                pText->Show();
            else
                pText->Hide();
        }
    }
    m_pFirstHeader->Show();
    m_pSecondHeader->Show();
    if (m_bStampShown)
        m_pStamp->Show();
    else
        m_pStamp->Hide();
}

void BridgeRubberScoreDialog::Close()
{
    vekPlane::Close();
    if (!m_bResumeOnClose)
        return;
    // The flag is cleared before the callback runs. If the callback opens the sheet again with a
    // new request to resume, that request is not wiped out afterwards.
    m_bResumeOnClose = 0;
    if (m_onResume)
        m_onResume();
}


// Rewrites the sheet for one of three situations: no rubber under way, a rubber without a recorded
// deal, or a rubber with deals. The first two return early. The stamp and the title are reset at
// the top, so a result from an earlier rubber does not linger.
void BridgeRubberScoreDialog::Refresh()
{
    m_bStampShown = 0;
    m_pTitle->SetText(::GetText(kTextSheetTitle));
    const BridgeStateEngine& bse = m_game.bse;
    // A text number of 0 means a blank label here and is not looked up.
    auto setLabel = [this](i32 row, i32 text) { m_apLabels[row]->SetText(text ? ::GetText(text) : ""); };
    auto setValues = [this](i32 row, i32 a, i32 b) {
        SetNumber(m_apFirst[row], a);
        SetNumber(m_apSecond[row], b);
    };
    auto emptyValues = [this](i32 row) {
        m_apFirst[row]->SetText("");
        m_apSecond[row]->SetText("");
    };
    // A recorded rubber that is neither started nor ended is treated like none at all: the labels
    // stay, but the cells are blank and not zero.
    const bool bNoRubber = bse.GetRubbersRecorded() == 0 ||
                           !(bse.GetCurrentRubber().IsRubberStarted() || bse.GetCurrentRubber().IsRubberEnded());
    if (bNoRubber) {
        setLabel(4, kTextTricks);
        setLabel(6, kTextGame1);
        setLabel(9, kTextTotal);
        setLabel(7, 0);
        setLabel(8, 0);
        for (i32 i = 0; i < BRIDGE_SHEET_ROWS; ++i)
            emptyValues(i);
        return;
    }
    const BridgeRubber& br = bse.GetCurrentRubber();
    const bool bFourDeal = bse.GetCurrentRubberType() == BridgeStateEngine::SIMPLIFIEDFOURDEAL;
    const i16 n = br.GetDealsRecorded();
    if (n == 0) {
        setLabel(4, kTextTricks);
        // All rows are set to zero first, then the rows that have nothing to report yet are
        // blanked. In the four-deal game that leaves the total in row 10 at zero, in the other
        // game the first game and the total in row 9.
        for (i32 i = 0; i < BRIDGE_SHEET_ROWS; ++i)
            setValues(i, 0, 0);
        if (bFourDeal) {
            setLabel(6, kTextFirstDeal);
            setLabel(10, kTextTotal);
            for (i32 r = 7; r <= 9; ++r)
                setLabel(r, 0);
            for (i32 r = 6; r <= 9; ++r)
                emptyValues(r);
        } else {
            setLabel(6, kTextGame1);
            setLabel(9, kTextTotal);
            setLabel(7, 0);
            setLabel(8, 0);
            emptyValues(7);
            emptyValues(8);
        }
        return;
    }
    // The first column belongs to the side sitting at the bottom of the screen. The player on the
    // right is an opponent of that side and so stands for the second column.
    const BridgeSide& bs1 = m_game.GetSeatAtPosition(BOTTOM).GetSide();
    const BridgeSide& bs2 = m_game.GetSeatAtPosition(RIGHT).GetSide();
    setValues(0, br.GetTotalRubberScore(bs1), br.GetTotalRubberScore(bs2));
    setValues(1, br.GetDealSlamScore(n, bs1), br.GetDealSlamScore(n, bs2));
    setValues(2, br.GetDealDoubleScore(n, bs1), br.GetDealDoubleScore(n, bs2));
    setValues(3, br.GetDealHonorsScore(n, bs1), br.GetDealHonorsScore(n, bs2));
    // Undertricks and overtricks share row 4, since a contract cannot yield both. A contract made
    // exactly gives a sum of 0 and shows as zero overtricks.
    if (br.GetDealUndertrickScore(n, bs1) + br.GetDealUndertrickScore(n, bs2) > 0) {
        setLabel(4, kTextUndertricks);
        setValues(4, br.GetDealUndertrickScore(n, bs1), br.GetDealUndertrickScore(n, bs2));
    } else {
        setLabel(4, kTextOvertricks);
        setValues(4, br.GetDealOvertrickScore(n, bs1), br.GetDealOvertrickScore(n, bs2));
    }
    // Row 5 is what stood above the line before this deal, because the deal's own part is already
    // listed in the rows above. A total of 700 with 200 from this deal shows 500.
    setValues(5, br.GetTotalOverLine(bs1) - br.GetDealOverLine(n, bs1), br.GetTotalOverLine(bs2) - br.GetDealOverLine(n, bs2));
    const i32 t1 = br.GetTotalScore(bs1), t2 = br.GetTotalScore(bs2);
    i32 totalRow = 9;
    if (bFourDeal) {
        totalRow = 10;
        setLabel(10, kTextTotal);
        setLabel(6, kTextDeal1);
        // Deal k goes to row 5 + k. After two deals, rows 6 and 7 have figures and rows 8 and 9
        // are blank.
        for (i16 k = 1; k <= 4; ++k) {
            if (n >= k)
                setValues(5 + k, br.GetGameScore(k, bs1), br.GetGameScore(k, bs2));
            else
                emptyValues(5 + k);
        }
        for (i32 k = 1; k <= 3; ++k)
            setLabel(6 + k, n >= k ? kTextDeal1 + k : 0);
    } else {
        setLabel(9, kTextTotal);
        // Games won by both sides together tell how far the rubber has come: the game after the
        // last one won is the one in progress.
        const i32 g = br.GetGamesWon(bs1) + br.GetGamesWon(bs2);
        setLabel(6, kTextGame1);
        setValues(6, br.GetGameScore(1, bs1), br.GetGameScore(1, bs2));
        if (g >= 1) {
            setLabel(7, kTextGame2);
            setValues(7, br.GetGameScore(2, bs1), br.GetGameScore(2, bs2));
        } else {
            setLabel(7, 0);
            emptyValues(7);
        }
        // Two games won can mean one each, with a third to play, or two for one side, which
        // finishes the rubber. Only the first case, or three games already won, gives the third
        // game its row.
        if (g >= 3 || (g == 2 && !br.IsRubberFinished())) {
            setLabel(8, kTextGame3);
            setValues(8, br.GetGameScore(3, bs1), br.GetGameScore(3, bs2));
        } else {
            setLabel(8, 0);
            emptyValues(8);
        }
    }
    setValues(totalRow, t1, t2);
    // The winner's title and the stamp are for a finished rubber. Until then the plain title set
    // at the top stays.
    if (!br.IsRubberFinished())
        return;
    if (t1 == t2) {
        m_pTitle->SetText(::GetText(kTextTied));
        return;
    }
    m_pTitle->SetText(::GetText(t1 > t2 ? kTextWeWon : kTextTheyWon));
    // The total sits in row 9 or row 10, so the stamp is placed from the winning cell itself,
    // slightly above and to the left of it. Here it is only marked as shown; Open makes it
    // visible.
    vekText* pWinner = t1 > t2 ? m_apFirst[totalRow] : m_apSecond[totalRow];
    m_pStamp->SetPosition(pWinner->GetLeft() - 4, pWinner->GetTop() - 6);
    m_bStampShown = 1;
}

// ---- one auction cell

void FormatCall(vekText* pText, vekView* pPicture, BridgeCall bc)
{
    char buffer[20] = "";
    bool bPicture = false;
    const BridgeCallType& bct = bc.GetType();
    if (bct == BridgeCall::Pass) {
        // The precision of 19 leaves room for the closing zero in the 20 bytes, so a longer text
        // is cut short.
        std::snprintf(buffer, sizeof buffer, "%.19s", ::GetText(kTextPass));
    } else if (bct == BridgeCall::Double) {
        std::snprintf(buffer, sizeof buffer, "%.19s", ::GetText(kTextCallDouble));
    } else if (bct == BridgeCall::Redouble) {
        std::snprintf(buffer, sizeof buffer, "%.19s", ::GetText(kTextCallRedouble));
    } else {
        const BridgeBid bb = bc.GetBid();
        const i32 level = bb.GetOddTricks().GetLevel();
        const BridgeBidDenomination& bbd = bb.GetDenomination();
        if (bbd == BridgeBid::NotrumpDenomination) {
            // Notrump is written out as one text and needs no mark. Three notrump is 3111026 + 3 =
            // 3111029.
            std::snprintf(buffer, sizeof buffer, "%.19s", ::GetText(kTextCallRedouble + level));
        } else {
            SuitBidLabel(buffer, sizeof buffer, level);
            // The offsets follow the order of the suit pictures, with spades as the remaining
            // case.
            const i32 view = bbd == BridgeBid::ClubsDenomination      ? 0
                             : bbd == BridgeBid::DiamondsDenomination ? 1
                             : bbd == BridgeBid::HeartsDenomination   ? 2
                                                                      : 3;
            if (pPicture)
                pPicture->SetView(BRIDGE_VIEW_SUIT_MARK + view);
            bPicture = true;
        }
    }
    if (pPicture) {
        // The picture is hidden explicitly for calls other than suit bids, since a cell used
        // before may still show the mark of its last call.
        if (bPicture)
            pPicture->Show();
        else
            pPicture->Hide();
    }
    // Either pointer may be null, so a caller can have just the text or just the mark set.
    if (pText) {
        pText->SetText(buffer);
        pText->Show();
    }
}
