// The chien and the poignee being shown, in the middle of the table.
#include "games/tarot/TarotPanels.h"

#include "card/TableText.h"
#include "shell/DialogFrame.h"
#include "shell/WholeText.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotCardDisplay.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\tarotpanels";
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr i32 kCardsY = 29;

// The entries are still null when Init found no plane; deleting a null pointer does nothing.
template <class Cards>
void DeleteCards(Cards& cards)
{
    for (TarotCardDisplay*& card : cards) {
        delete card;
        card = nullptr;
    }
}

// The cards are made once, hidden and with no card set (-1), then reused at every showing until
// the destructor deletes them.
template <class Cards>
void MakeCards(Cards& cards, vekPlane* plane)
{
    for (TarotCardDisplay*& card : cards) {
        card = new TarotCardDisplay(-1, plane);
        card->Hide();
    }
}

// The slots walked in the order of the ascending-order option.
int SlotAt(int k, int slots) { return TarotSettings::GetAscendingOrder() ? k : slots - 1 - k; }

}  // namespace

// The chien.

TarotChienDisplay::~TarotChienDisplay() { DeleteCards(m_cards); }

void TarotChienDisplay::Init()
{
    vekPlane* plane = GetTarotMainPlane();
    if (!plane)
        return;
    m_panel = AddTarotView(plane, TAROT_VIEW_CHIEN_PANEL, 195, 138, 1);
    // Everything on the panel is placed from the picture's corner and takes a priority above the
    // picture's own.
    const i32 px = m_panel->GetRect().left, py = m_panel->GetRect().top, p = m_panel->GetPriority();
    // The titles stand inside the pictures' gold rule, above the cards.
    m_title = AddTarotText(plane, "", TAROT_FONT_BUTTON, 229, 20, px + 8, py + 8, p + 1, kCentred);
    m_okButton = AddTarotButton(plane, TAROT_BUTTON_OK, TAROT_VIEW_DEFAULT_BUTTON, px + 147, py + 130, p + 1,
                                TAROT_TEXT_OK, TAROT_KEY_ENTER);
    // Inside the picture's gold rule.
    m_slamBox = AddTarotCheckBox(plane, TAROT_BOX_SLAM, px + 12, py + 136, p + 1, TAROT_TEXT_ANNOUNCE_SLAM);
    MakeCards(m_cards, plane);
    Hide();
}

// Here n counts the cards shown, not the chien's slots. The third card (n = 2) lies 20 + 60 = 80
// pixels from the panel's left edge. Before Init has made a panel, the offsets are counted from 0,
// 0.
void TarotChienDisplay::GetCardPosition(int n, i32* x, i32* y) const
{
    *x = (m_panel ? m_panel->GetRect().left : 0) + 20 + 30 * n;
    *y = (m_panel ? m_panel->GetRect().top : 0) + kCardsY;
}

void TarotChienDisplay::Hide()
{
    if (!m_panel)
        return;
    m_panel->Hide();
    m_title->Hide();
    m_okButton->Hide();
    m_slamBox->Hide();
    // Unticked as well as hidden, so an announced slam does not carry over to the next time the
    // box appears.
    m_slamBox->Uncheck();
    for (TarotCardDisplay* card : m_cards)
        card->Hide();
}

// Decides everything from the phase, the taker and the chien's slots, so it can be called after
// any change of the record.
void TarotChienDisplay::Refresh()
{
    if (!m_panel || !tarotState)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    // The human's bid box stands in the chien's place, whose cards are only backs while it is open.
    const TarotBidDialog* bid = tarotDisplay ? tarotDisplay->GetBidDialog() : nullptr;
    if (r.phase < TAROT_PHASE_DEAL || r.phase > TAROT_PHASE_TRUMPS_SHOWN || (bid && !bid->IsClosed())) {
        Hide();
        return;
    }
    m_panel->Show();
    m_title->Show();
    const bool humanTaker = IsTarotSeatHuman(r.taker);
    // Counts the cards shown apart from the slots walked, so the row closes up over empty slots:
    // if the second slot is empty, the third slot's card takes place 1.
    int n = 0;
    for (int k = 0; k < TAROT_CHIEN_SIZE; ++k) {
        TarotCardDisplay* display = m_cards[k];
        // In descending order the walk starts from the last slot, so k = 0 reads slot
        // TAROT_CHIEN_SIZE - 1.
        const CardCode card = r.chien[SlotAt(k, TAROT_CHIEN_SIZE)];
        if (card == EMPTY_CARD) {
            display->Hide();
            continue;
        }
        i32 x, y;
        GetCardPosition(n, &x, &y);
        display->SetPosition(x, y);
        // The priority rises by one for each card, which gives the row a fixed order of overlap
        // from left to right.
        display->SetPriority(m_panel->GetPriority() + 1 + n);
        bool faceUp = false;
        // All players see the chien while it is shown and taken. During the discard only a human
        // taker sees the faces, and in the trumps phase only the trumps are turned up. In the
        // other phases the cards stay backs.
        switch (r.phase) {
        case TAROT_PHASE_CHIEN_SHOWN:
        case TAROT_PHASE_TAKE_CHIEN: faceUp = true; break;
        case TAROT_PHASE_DISCARD: faceUp = humanTaker; break;
        case TAROT_PHASE_TRUMPS_SHOWN: faceUp = GetSuit(card) == TAROT_TRUMPS; break;
        default: break;
        }
        display->SetCard(faceUp ? card : HIDDEN_CARD);
        display->Show();
        ++n;
    }
    // The taker is checked too, since the title needs a seat to name; -1 falls back to the plain
    // title.
    const bool named = r.phase >= TAROT_PHASE_CHIEN_SHOWN && r.phase <= TAROT_PHASE_DISCARD && r.taker != -1;
    if (named)
        SetTextWhole(m_title, FormatTableText(::GetText(TAROT_TEXT_CHIEN_OF), {GetTarotPlayerName(r.taker)}).c_str(),
                     {m_title->GetFont(), kDialogBoldLabelFont, kDialogLabelFont});
    else
        m_title->SetText(::GetText(r.phase == TAROT_PHASE_TRUMPS_SHOWN ? TAROT_TEXT_CHIEN_TRUMPS : TAROT_TEXT_CHIEN));
    // The button needs something for the human to confirm: the chien shown after a real bid (above
    // 0), the discarded trumps shown, or the human taker's own discards.
    const bool ok = (r.phase == TAROT_PHASE_CHIEN_SHOWN && tarotState->GetHighestBid(nullptr) > 0) ||
                    r.phase == TAROT_PHASE_TRUMPS_SHOWN || (r.phase == TAROT_PHASE_DISCARD && humanTaker);
    m_okButton->SetVisible(ok);
    if (r.phase == TAROT_PHASE_DISCARD && humanTaker) {
        m_slamBox->Show();
    } else {
        // The tick is lost at the first refresh outside the human taker's discard, so whoever
        // needs it has to read it before then.
        m_slamBox->Hide();
        m_slamBox->Uncheck();
    }
}

// A poignee being shown.

TarotPoigneeDisplay::~TarotPoigneeDisplay() { DeleteCards(m_cards); }

void TarotPoigneeDisplay::Init()
{
    vekPlane* plane = GetTarotMainPlane();
    if (!plane)
        return;
    // The priority of 400 puts this panel far above the chien's, which has 1 and stands in the
    // same part of the table.
    m_panel = AddTarotView(plane, TAROT_VIEW_POIGNEE_PANEL, 128, 138, 400);
    const i32 px = m_panel->GetRect().left, py = m_panel->GetRect().top, p = m_panel->GetPriority();
    m_title = AddTarotText(plane, "", TAROT_FONT_BUTTON, 361, 20, px + 11, py + 8, p + 1, kCentred);
    m_countLine =
        AddTarotText(plane, "", TAROT_FONT_LABEL, 120, 16, px + 14, py + 134, p + 1, kAlignLeft | kAlignVCenter);
    m_okButton = AddTarotButton(plane, TAROT_BUTTON_OK, TAROT_VIEW_DEFAULT_BUTTON, px + 280, py + 130, p + 1,
                                TAROT_TEXT_OK, TAROT_KEY_ENTER);
    m_putBackButton = AddTarotButton(plane, TAROT_BUTTON_PUT_BACK, TAROT_VIEW_BUTTON, px + 185, py + 130, p + 1,
                                     TAROT_TEXT_PUT_BACK, TAROT_KEY_ESCAPE);
    MakeCards(m_cards, plane);
    Hide();
}

// A panel that was never made counts as hidden, so callers need no check of their own.
bool TarotPoigneeDisplay::IsHidden() const { return !m_panel || m_panel->IsHidden(); }

void TarotPoigneeDisplay::Hide()
{
    if (!m_panel)
        return;
    m_panel->Hide();
    m_title->Hide();
    m_countLine->Hide();
    m_okButton->Hide();
    m_putBackButton->Hide();
    for (TarotCardDisplay* card : m_cards)
        card->Hide();
}

void TarotPoigneeDisplay::Show()
{
    if (!m_panel || !tarotState)
        return;
    const TarotRecord& r = tarotState->GetRecord();
    const int seat = r.poigneeShownSeat;
    // The seat indexes the players below, so a record with no poignee being shown must stop here.
    if (seat < 0 || seat >= TAROT_NUM_PLAYERS) {
        Assert("false", kSource, __LINE__);
        Hide();
        return;
    }
    int level = r.poigneeShownLevel;
    const u16* shown = r.players[seat].poigneeCards;
    if (IsTarotSeatHuman(seat)) {
        // Counts the filled slots wherever they are, so gaps left by cards put back do no harm.
        // The line gives this count and then the size that the level asks for.
        int count = 0;
        for (int i = 0; i < TAROT_POIGNEE_CARDS; ++i)
            count += shown[i] != EMPTY_CARD;
        m_countLine->SetText(FormatTableText(::GetText(TAROT_TEXT_POIGNEE_COUNT),
                                             {std::to_string(count), std::to_string(TarotState::GetPoigneeSize(level))})
                                 .c_str());
        m_countLine->Show();
        m_putBackButton->Show();
    } else {
        m_countLine->Hide();
    }
    // The first card's place and the step by level: the more cards, the closer they lie.
    static constexpr i32 kFirst[3] = {21, 21, 17};
    // Level 2 starts at 21 and steps by 24, so its fourth card (k = 3) lies at 21 + 72 = 93; level
    // 3 puts the same card at 17 + 63 = 80.
    static constexpr i32 kStep[3] = {32, 24, 21};
    // The level picks entry level - 1 of both tables and of the title words, so it has to be 1, 2
    // or 3 from here on.
    if (level < 1 || level > 3) {
        Assert("false", kSource, __LINE__);
        level = 1;
    }
    // A long name takes a smaller font before a word of the title is lost below its line.
    SetTextWhole(m_title,
                 FormatTableText(::GetText(TAROT_TEXT_POIGNEE_TITLE),
                                 {GetTarotPlayerName(seat), ::GetText(TAROT_TEXT_POIGNEE_WORD + level - 1)})
                     .c_str(),
                 {TAROT_FONT_BUTTON, kDialogBoldLabelFont, kDialogLabelFont});
    m_panel->Show();
    m_title->Show();
    m_okButton->Show();
    const i32 px = m_panel->GetRect().left, py = m_panel->GetRect().top;
    // Runs over the places on the panel while i runs over the slots; it moves only for a real
    // card, so the cards lie side by side without gaps.
    int k = 0;
    for (int i = 0; i < TAROT_POIGNEE_CARDS; ++i) {
        const CardCode card = shown[SlotAt(i, TAROT_POIGNEE_CARDS)];
        if (card == EMPTY_CARD)
            continue;
        TarotCardDisplay* display = m_cards[k];
        display->SetCard(card);
        display->SetPosition(px + kFirst[level - 1] + k * kStep[level - 1], py + kCardsY);
        display->SetPriority(m_panel->GetPriority() + 1 + k);
        display->Show();
        ++k;
    }
    // A larger poignee shown earlier may have used more displays than this one; those left over
    // are hidden.
    for (; k < TAROT_POIGNEE_CARDS; ++k)
        m_cards[k]->Hide();
}
