/*
 * Fills the strip along the top of the Skat table from skatState: the card points, the order of
 * trumps and plain suits, and the contract values or the Ramsch phase. Init makes the parts once;
 * without a plane it leaves background null, which Show, ShowContractPanel and Hide take as
 * nothing to do. The legend takes its entries from two pools counted by legendTextsUsed and
 * legendViewsUsed, while the contract panel notes what it puts up in m_panelShown. Both hide the
 * leftovers only after laying out, so the counters and the list have to be reset before a layout.
 */
#include "games/skat/SkatKeyDisplay.h"

#include "card/CardCodes.h"
#include "card/TableText.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatDisplayRoom.h"
#include "games/skat/SkatPanels.h"
#include "games/skat/SkatPanelsResources.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatState.h"
#include "base/MessageTexts.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

namespace {

// Lies above the backing (1) and the frames (2) and below the Ramsch banner (20).
constexpr i32 kPriority = 10;
constexpr u32 kTopLeft = kAlignLeft | kAlignTop;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
// The contract panel.
constexpr i32 kPanelX = 179, kPanelY = 2, kPanelWidth = 358, kPanelHeight = 62;
// The point table's three columns.
constexpr i32 kPointColumnX[3] = {553, 571, 600};
constexpr i32 kPointColumnY = 24;
// Every card of a plain suit in its order, and the four jacks' suits: clubs, spades, hearts, diamonds.
constexpr int kSuitRanks[] = {ACEHIGH, 10, KING, QUEEN, 9, 8, 7};
// In a Null the jack is a plain card below the queen and the ten drops below the jack, so this row
// has eight ranks where a plain suit has seven.
constexpr int kNullRanks[] = {ACEHIGH, KING, QUEEN, JACK, 10, 9, 8, 7};
constexpr i32 kJackContracts[] = {SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS};
// The base values' line: diamonds, hearts, spades, clubs.
constexpr i32 kValueContracts[] = {SKATCT_DIAMONDS, SKATCT_HEARTS, SKATCT_SPADES, SKATCT_CLUBS};

vekText* KeyText(vekPlane* plane, i32 id, const char* text, i32 width, i32 height, i32 x = 0, i32 y = 0)
{
    return AddSkatPanelText(plane, id, text, SKAT_PANEL_FONT, width, height, x, y, kPriority, kTopLeft);
}

// The end of the drawn text, not of its box: the legend's boxes are 345 wide, and the next card
// would land far to the right if it followed the box.
i32 Right(vekText* text) { return text->GetLeft() + text->GetTextWidth(); }

}  // namespace

void SkatKeyDisplay::Init()
{
    vekPlane* plane = GetSkatPanelPlane();
    if (!plane)
        return;
    background = AddSkatPanelView(plane, 0, SKAT_VIEW_KEY_BACKGROUND, 0, 0, 1);
    for (int i = 0; i < 3; ++i)
        frames[i] = AddSkatPanelView(plane, 0, SKAT_VIEW_KEY_FRAME_FIRST + i, 0, 0, 2);
    ramschBanner = AddSkatPanelView(plane, 0, SKAT_VIEW_RAMSCH_BANNER, 0, 0, 20);
    ramschBanner->Hide();
    pointTableTitle = KeyText(plane, 1003, GetText(SKAT_TEXT_POINT_TABLE_TITLE), 90, 13, 543, 4);
    for (int i = 0; i < 3; ++i)
        pointColumns[i] = AddSkatPanelText(plane, 1010 + i, GetText(SKAT_TEXT_POINT_COLUMN_FIRST + i), SKAT_PANEL_FONT,
                                           40, 100, 0, 0, kPriority, kTopLeft, 14);
    trumpsLabel = KeyText(plane, 1004, GetText(SKAT_TEXT_TRUMPS_LABEL), 50, 14, 181, 67);
    suitsLabel = KeyText(plane, 1005, GetText(SKAT_TEXT_SUITS_LABEL), 50, 14, 181, 81);
    for (int i = 0; i < kLegendSize; ++i) {
        legendTexts[i] = KeyText(plane, 1030 + i, "", 345, 14);
        // Hidden until the legend places it, like every suit symbol below.
        legendSuitViews[i] = AddSkatPanelView(plane, 1045 + i, SKAT_VIEW_SUIT_BASE + SKATCT_CLUBS, 0, 0, kPriority);
        legendSuitViews[i]->Hide();
    }
    panelTitle = KeyText(plane, 1006, "", 352, 14, 184, 4);
    for (vekText*& line : panelLines)
        line = KeyText(plane, 1060, "", 350, 16);
    ramschText = AddSkatPanelText(plane, 1060, "", SKAT_RAMSCH_PANEL_FONT, 350, 32, 0, 0, kPriority, kCentred);
    for (int i = 0; i < kPanelSize; ++i) {
        // The position is provisional: PutPanelPart moves a panel part before it shows it.
        panelTexts[i] = KeyText(plane, 1061 + i, "", 325, 14, 186, 186);
        panelSuitViews[i] = AddSkatPanelView(plane, 1070 + i, SKAT_VIEW_SUIT_BASE + SKATCT_CLUBS, 186, 186, kPriority);
        panelSuitViews[i]->Hide();
    }
    multiplierView = AddSkatPanelView(plane, 0, SKAT_VIEW_MULTIPLIER_2, 0, 0, kPriority);
    // Centred across the panel and standing on y = 58. A picture 40 wide and 20 high goes to x =
    // (358 - 40) / 2 + 174 = 333 and y = 38. The corner is worked out once, from the x 2 picture,
    // and ShowRamschPanel keeps it for the others.
    multiplierView->SetPosition((kPanelWidth - multiplierView->GetWidth()) / 2 + 174, 58 - multiplierView->GetHeight());
    multiplierView->Hide();
}

void SkatKeyDisplay::Show()
{
    if (!background)
        return;
    background->Show();
    // Showing the key takes the banner down; nothing in this class shows it.
    ramschBanner->Hide();
    for (vekView* frame : frames)
        frame->Show();
    pointTableTitle->Show();
    trumpsLabel->Show();
    suitsLabel->Show();
    panelTitle->Show();
    ShowPointTable();
    ShowTrumpOrder();
    ShowContractPanel();
}

void SkatKeyDisplay::ShowPointTable()
{
    pointTableTitle->Show();
    for (int i = 0; i < 3; ++i) {
        PlaceSkatPart(pointColumns[i], kPointColumnX[i], kPointColumnY);
    }
}

void SkatKeyDisplay::ShowTrumpOrder()
{
    // The pools are handed out again from their first entry, so an unchanged order gives each
    // entry the same part at the same place.
    legendViewsUsed = legendTextsUsed = 0;
    // Without a state the legend is laid out as for no contract.
    const i32 order = skatState ? skatState->GetSortOrder() : SKATCT_NONE;
    trumpsLabel->Show();
    suitsLabel->Show();
    LayOutLegend(order);
    // Hidden only when unused now, so that an entry which stays where it was is not redrawn.
    for (int i = legendTextsUsed; i < kLegendSize; ++i)
        legendTexts[i]->Hide();
    for (int i = legendViewsUsed; i < kLegendSize; ++i)
        legendSuitViews[i]->Hide();
}

// Fills both rows from left to right, each entry starting where the one before it ends. A suit
// contract takes 4 + 7 + 7 = 18 texts and 11 symbols, no contract 18 and 4, Grand and Ramsch 11
// and 4, Null 9 and none, so kLegendSize holds them all.
void SkatKeyDisplay::LayOutLegend(i32 order)
{
    const i32 trumpsY = trumpsLabel->GetTop(), suitsY = suitsLabel->GetTop();
    const i32 suitsX = suitsLabel->GetLeft() + suitsLabel->GetTextWidth() + 5;
    vekText* lastText = nullptr;
    if (order == SKATCT_NULL) {
        vekText* noTrumps = legendTexts[legendTextsUsed++];
        noTrumps->SetText(GetText(SKAT_TEXT_NULL_TRUMPS));
        PlaceSkatPart(noTrumps, trumpsLabel->GetLeft() + 45, trumpsY);
        for (int k = 0; k < 8; ++k) {
            // lastText is still null for the first card, which therefore starts behind the row's
            // label and has no dash.
            AddLegendCard(kNullRanks[k], 0, k == 0 ? suitsX : Right(lastText), suitsY, k > 0);
            lastText = legendTexts[legendTextsUsed - 1];
        }
        return;
    }
    i32 x = trumpsLabel->GetLeft() + 40;
    for (int k = 0; k < 4; ++k) {
        AddLegendCard(JACK, kJackContracts[k], x, trumpsY, k > 0);
        // The symbol just taken closes the entry, so its right edge is where the next one starts.
        x = legendSuitViews[legendViewsUsed - 1]->GetRect().right;
    }
    // In Grand and Ramsch the four jacks are the only trumps, so the trump row ends here.
    if (order != SKATCT_GRAND && order != SKATCT_RAMSCH) {
        // Without a contract the trump row's cards carry no suit symbol.
        const i32 suit = order == SKATCT_NONE ? 0 : order;
        for (int rank : kSuitRanks) {
            AddLegendCard(rank, suit, x, trumpsY, true);
            // A card without a symbol ends with its text; reading the last symbol here would give
            // the edge of the diamond jack for the whole row.
            x = suit ? legendSuitViews[legendViewsUsed - 1]->GetRect().right : Right(legendTexts[legendTextsUsed - 1]);
        }
    }
    for (int k = 0; k < 7; ++k) {
        AddLegendCard(kSuitRanks[k], 0, k == 0 ? suitsX : Right(lastText), suitsY, k > 0);
        lastText = legendTexts[legendTextsUsed - 1];
    }
}

void SkatKeyDisplay::AddLegendCard(int rank, i32 contract, i32 x, i32 y, bool dash)
{
    // With either pool used up the entry is dropped and both counters stand still.
    if (legendTextsUsed >= kLegendSize || legendViewsUsed >= kLegendSize)
        return;
    char name[CARD_TEXT_SIZE];
    GetCardText(name, rank, 0, false);
    vekText* text = legendTexts[legendTextsUsed++];
    text->SetText((dash ? std::string("-") + name : std::string(name)).c_str());
    PlaceSkatPart(text, x + 3, y);
    if (contract == 0)
        return;
    vekView* suit = legendSuitViews[legendViewsUsed++];
    suit->SetView(SKAT_VIEW_SUIT_BASE + contract);
    // One unit is left between rank and symbol: at x = 221 a rank 8 wide covers 224 to 232 and the
    // symbol starts at 233.
    PlaceSkatPart(suit, x + 4 + text->GetTextWidth(), y);
}

void SkatKeyDisplay::ShowContractPanel()
{
    if (!background || !skatState)
        return;
    // A part left in the list from the last showing would count as put up and stay on the table.
    m_panelShown.clear();
    LayOutContractPanel();
    // What this showing did not put up is hidden after it, so that a part which stays where it
    // was is not redrawn.
    const auto hideUnshown = [this](vekFeature* part) {
        if (std::find(m_panelShown.begin(), m_panelShown.end(), part) == m_panelShown.end())
            part->Hide();
    };
    for (vekText* line : panelLines)
        hideUnshown(line);
    hideUnshown(ramschText);
    for (int i = 0; i < kPanelSize; ++i) {
        hideUnshown(panelTexts[i]);
        hideUnshown(panelSuitViews[i]);
    }
    // The Ramsch panel does not put up the title, and the contract panel does not put up the
    // multiplier, so each goes when the panel changes.
    hideUnshown(panelTitle);
    hideUnshown(multiplierView);
}

void SkatKeyDisplay::PutPanelPart(vekFeature* part, i32 x, i32 y)
{
    PlaceSkatPart(part, x, y);
    m_panelShown.push_back(part);
}

void SkatKeyDisplay::LayOutContractPanel()
{
    if (skatState->GetContract() == SKATCT_RAMSCH && ShowRamschPanel())
        return;
    // ShowRamschPanel may have hidden this frame before it returned false.
    frames[2]->Show();
    // The title stays where it is; the call enters it in m_panelShown, without which it would be
    // hidden after the layout.
    PutPanelPart(panelTitle, panelTitle->GetLeft(), panelTitle->GetTop());

    if (skatState->GetSortOrder() == SKATCT_NULL) {
        panelTitle->SetText(GetText(SKAT_TEXT_NULL_VALUES_TITLE));
        for (int k = 0; k < 4; ++k) {
            // The four values stand two by two, each with a name and a number, which uses all
            // eight panel texts. For k = 3 the column and row are both 1, the texts are 6 and 7,
            // and the name goes to x = 179 + 5 + 100 = 284, y = 2 + 18 + 18 = 38.
            const int column = k % 2, row = k / 2;
            vekText* name = panelTexts[2 * k];
            vekText* value = panelTexts[2 * k + 1];
            name->SetText(GetText(SKAT_TEXT_NULL_VALUE_FIRST + k));
            PutPanelPart(name, kPanelX + 5 + 100 * column, kPanelY + 18 + 18 * row);
            // The column stands for the hand game and the row for the open one, in step with the
            // order of the name texts.
            value->SetNumber(SkatState::GetNullValue(column == 1, row == 1));
            PutPanelPart(value, name->GetLeft() + 10 + name->GetTextWidth(), name->GetTop());
        }
        return;
    }
    panelTitle->SetText(GetText(SKAT_TEXT_VALUES_TITLE));
    panelLines[0]->SetText(GetText(SKAT_TEXT_VALUES_LINE_1));
    PutPanelPart(panelLines[0], 184, 19);
    panelLines[1]->SetText(GetText(SKAT_TEXT_VALUES_LINE_2));
    PutPanelPart(panelLines[1], 204, 31);
    constexpr i32 y = 46;
    i32 x = 184;
    // Entry 0 is the heading without a symbol, entries 1 to 4 are a suit symbol and its value. x
    // runs on by the width of each part plus 5, so a part needs its new content before its width
    // is read.
    for (int entry = 0; entry < 5; ++entry) {
        vekText* text = panelTexts[entry];
        if (entry == 0) {
            text->SetText(GetText(SKAT_TEXT_BASE_VALUES));
        } else {
            const i32 contract = kValueContracts[entry - 1];
            vekView* suit = panelSuitViews[entry];
            suit->SetView(SKAT_VIEW_SUIT_BASE + contract);
            PutPanelPart(suit, x, y);
            x += 5 + suit->GetWidth();
            std::string value =
                FormatTableText(GetText(SKAT_TEXT_BASE_VALUE), {std::to_string(skatState->GetBaseValue(contract))});
            // The Grand value has no entry of its own: it is joined to the clubs text, the last in
            // the line.
            if (contract == SKATCT_CLUBS)
                value += FormatTableText(GetText(SKAT_TEXT_GRAND_VALUE),
                                         {std::to_string(skatState->GetBaseValue(SKATCT_GRAND))});
            text->SetText(value.c_str());
        }
        PutPanelPart(text, x, y);
        x += 5 + text->GetTextWidth();
    }
}

// True means that the contract panel is not to be laid out, which includes the case where nothing
// is put up at all.
bool SkatKeyDisplay::ShowRamschPanel()
{
    i32 phase = skatState->GetRamschStage();
    if (skatDisplayRoom && skatDisplayRoom->IsRamschEffectPending()) {
        // The banner is still to come: the panel shows the phase that is ending.
        frames[2]->Hide();
        // Here there is no earlier Ramsch phase to fall back on. With the key display option on,
        // false brings up the contract panel; with it off, true leaves the panel empty.
        if (phase == RAMSCH_GS_GRAND_BID || skatState->GetRamschVersion() == SKATR_RAMSCH)
            return !skatState->GetOption(SKAT_SHOW_KEY_DISPLAY);
        // The exchange goes back to the Grand question by name, the other stages to the number
        // before theirs.
        phase = phase == RAMSCH_GS_EXCHANGE_SKAT ? RAMSCH_GS_GRAND_BID : phase - 1;
    }
    frames[2]->Show();
    if (phase == RAMSCH_GS_GRAND_BID)
        ramschText->SetText(GetText(SKAT_TEXT_RAMSCH_GRAND_PHASE));
    else if (phase == RAMSCH_GS_EXCHANGE_SKAT || phase == RAMSCH_GS_GRAND)
        ramschText->SetText(GetText(SKAT_TEXT_RAMSCH_PASS_PHASE));
    else if (phase == RAMSCH_GS_PLAYING)
        ramschText->SetText(GetText(SKAT_TEXT_RAMSCH_PLAY_PHASE));
    // With a box 32 high, y is 2 - 10 + (62 - 32) / 2 = 7, which leaves room for the multiplier
    // below.
    PutPanelPart(ramschText, kPanelX + 5, kPanelY - 10 + (kPanelHeight - ramschText->GetBoxHeight()) / 2);
    const i32 multiplier = skatState->GetMultiplier();
    if (multiplier > 1) {
        // The thresholds take the highest picture reached, so a multiplier of 16 would still show
        // x 8. A multiplier of 1 shows none.
        multiplierView->SetView(multiplier >= 8   ? SKAT_VIEW_MULTIPLIER_8
                                : multiplier >= 4 ? SKAT_VIEW_MULTIPLIER_4
                                                  : SKAT_VIEW_MULTIPLIER_2);
        PutPanelPart(multiplierView, multiplierView->GetX(), multiplierView->GetY());
    }
    return true;
}

// The counters and m_panelShown are left alone, since the next showing resets them before it lays
// anything out.
void SkatKeyDisplay::Hide()
{
    if (!background)
        return;
    background->Hide();
    for (vekView* frame : frames)
        frame->Hide();
    ramschBanner->Hide();
    pointTableTitle->Hide();
    trumpsLabel->Hide();
    suitsLabel->Hide();
    panelTitle->Hide();
    for (vekText* column : pointColumns)
        column->Hide();
    for (int i = 0; i < kLegendSize; ++i) {
        legendTexts[i]->Hide();
        legendSuitViews[i]->Hide();
    }
    for (vekText* line : panelLines)
        line->Hide();
    ramschText->Hide();
    multiplierView->Hide();
    for (int i = 0; i < kPanelSize; ++i) {
        panelTexts[i]->Hide();
        panelSuitViews[i]->Hide();
    }
}
