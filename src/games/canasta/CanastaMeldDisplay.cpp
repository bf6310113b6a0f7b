/*
 * Draws each partnership's melds as a rack of buttons with count digits, a caption on hover and a
 * pop-up panel of the meld's cards. The rack's Init makes one display per slot, and its Refresh
 * calls Show on each, which reads the cards afresh from canastaState; the displays keep no copy of
 * them. Events reach a meld through AcceptsEvent, and SetState then opens or closes the caption
 * and the panel. Init must run before the rack's Refresh or Hide, which use its views without a
 * null test.
 */
#include "games/canasta/CanastaMeldDisplay.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"

#include "games/canasta/CanastaDisplay.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRect.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr i32 kButtonPriority = 2;
constexpr i32 kDigitPriority = 3;
constexpr i32 kPanelPriority = 1000;
constexpr i32 kPanelWidth = 60;
constexpr i32 kCardStep = 20;
constexpr i32 kDigitY = 26;
constexpr i32 kCountX = 14, kWildCountX = 24, kTensX = 2, kMixedCountX = 7, kMixedLongCountX = 10;
constexpr i32 kNameFont = 31;
constexpr i32 kCaptionWidth = 116, kCaptionHeight = 15, kCaptionAbove = 17;
constexpr i32 kNameX = 435, kNameWidth = 89, kNameHeight = 18;
// Indexed by partnership; y grows downwards, so partnership 0 has the lower rack.
constexpr i32 kRackY[2] = {210, 75};
constexpr i32 kRackX = 114;
constexpr i32 kBlackThreeAreaX = 134;
constexpr i32 kBlackThreeAreaY[2] = {195, 167};
constexpr i32 kNameY[2][2] = {{213, 229}, {78, 94}};

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

vekView* AddDigits(i32 x, i32 y, i32 cel)
{
    vekView* view = MainPlane()->AddView(nullptr, -1, CANASTA_VIEW_DIGITS, x, y, kDigitPriority, cel, 255, false);
    view->Hide();
    return view;
}

vekRect* AddPanelRect(i32 width, i32 height, i32 x, i32 y, i32 priority, u8 red, u8 green, u8 blue, bool filled)
{
    // A filled rectangle gets the fixed colour 112, 158, 196 first and the caller's colour second;
    // an unfilled one gets the caller's colour first and zeros second.
    vekRect* rect = MainPlane()->AddRect(nullptr, -1, width, height, x, y, priority, filled ? 112 : red,
                                         filled ? 158 : green, filled ? 196 : blue, filled ? red : 0,
                                         filled ? green : 0, filled ? blue : 0);
    rect->Hide();
    return rect;
}

bool MayMeldBlackThrees(int partnership) { return canastaState && canastaState->CanMeldBlackThrees(partnership); }

}  // namespace

CanastaMeldDisplay::~CanastaMeldDisplay()
{
    // The cards are owned here, so they are freed before the plane is tested and go even when it
    // no longer exists.
    for (CanastaCardDisplay*& card : m_cards) {
        delete card;
        card = nullptr;
    }
    vekPlane* plane = MainPlane();
    if (!plane)
        return;
    for (vekView* view : {m_rankLabel, m_count, m_wildCount, m_tens})
        if (view)
            plane->RemoveView(view, -1);
    for (vekRect* rect : {m_panel, m_topLine, m_leftLine, m_captionBox})
        if (rect)
            plane->RemoveRect(rect, -1);
    if (m_caption)
        plane->RemoveText(m_caption, -1);
}

void CanastaMeldDisplay::Init(int partnership, int slot)
{
    m_partnership = partnership;
    m_slot = slot;
    m_acceptsInput = true;
    vekPlane* plane = MainPlane();
    const CanastaMeldPosition place = GetCanastaMeldPosition(partnership, slot);
    const i32 x = place.x, y = place.y;
    plane->AddButton(this, CanastaMeldControlId(partnership, slot), place.emptyView, x, y, kButtonPriority, nullptr,
                     -1, -1, -1, -1, 0);
    SetDefaultCels();
    // The label's cels start at rank four, so slot 9 shows cel 5. Lower slots get cel 0, and Hide
    // and Show keep that label out of sight.
    m_rankLabel = plane->AddView(nullptr, -1, CANASTA_VIEW_RANK_LABEL, x, y, kDigitPriority,
                                 slot >= FOUR ? slot - FOUR : 0, 255, false);
    m_count = AddDigits(x + kCountX, y + kDigitY, 0);
    m_wildCount = AddDigits(x + kWildCountX, y + kDigitY, 0);
    // The cel stays 1 and the digit is only shown or hidden, so it serves counts from 10 to 19.
    m_tens = AddDigits(x + kTensX, y + kDigitY, 1);
    // The size and place given here are provisional: ShowCards sets both from the number of cards
    // before the panel appears.
    m_panel = AddPanelRect(kPanelWidth, 309, x + 35, y - 110, kPanelPriority, 216, 232, 232, true);
    m_topLine = AddPanelRect(kPanelWidth - 1, 1, x + 35, y - 110, kPanelPriority + 1, 242, 246, 252, false);
    m_leftLine = AddPanelRect(1, 308, x + 35, y - 110, kPanelPriority + 1, 242, 246, 252, false);
    // The caption stands centred over the button, inside the table.
    i32 captionX = x + (GetWidth() - kCaptionWidth) / 2;
    // Left edges below 2 become 2, and those past 522 become 638 - 116 = 522.
    captionX = captionX < 2 ? 2 : captionX + kCaptionWidth > 638 ? 638 - kCaptionWidth : captionX;
    m_captionBox = AddPanelRect(kCaptionWidth, kCaptionHeight, captionX, y - kCaptionAbove, kPanelPriority, 244, 239,
                                226, true);
    m_caption = plane->AddText(nullptr, -1, "", kSmallPrintFont, kCaptionWidth, kCaptionHeight, captionX,
                               y - kCaptionAbove, kPanelPriority + 1, kAlignHCenter | kAlignVCenter, -1);
    m_caption->Hide();
    for (CanastaCardDisplay*& card : m_cards) {
        card = new CanastaCardDisplay(partnership, plane);
        card->Hide();
    }
    Hide();
    Show();
}

// Each part goes straight to its state, so that a redraw of an unchanged rack changes nothing.
void CanastaMeldDisplay::Show()
{
    // The plane shows a button as it adds it, before its views are made.
    if (!m_count || !canastaState) {
        vekButton::Show();
        return;
    }
    // A redraw also closes the pop-up, whose cards may no longer match the record.
    HideCards();
    const CardCode* cards = canastaState->Slot(m_partnership, m_slot);
    const int n = canastaState->CountSlot(m_partnership, m_slot);
    const int wild = CountWildCards(cards, CANASTA_SLOT_SIZE);
    const CanastaMeldPosition place = GetCanastaMeldPosition(m_partnership, m_slot);
    const i32 view = GetCanastaMeldButtonView(m_slot, n, wild > 0);
    if (GetView() != view)
        SetView(view);
    m_count->SetCel(n % 10);
    bool shown = true, wildShown = false, tensShown = false;
    i32 countX = kCountX;
    // Threes show neither the wild digit nor the tens digit. The black three slot disappears while
    // such a meld is not allowed; the red three slot stays in view.
    if (m_slot == CANASTA_BLACK_THREE_SLOT || m_slot == CANASTA_RED_THREE_SLOT) {
        shown = m_slot == CANASTA_RED_THREE_SLOT || MayMeldBlackThrees(m_partnership);
    } else if (wild > 0) {
        // A meld of 12 with 2 wild cards puts its 1 at x + 2, its 2 at x + 10 and the wild 2 at x
        // + 24; a meld of 5 has its digit at x + 7.
        countX = n < 10 ? kMixedCountX : kMixedLongCountX;
        m_wildCount->SetCel(wild % 10);
        wildShown = true;
        tensShown = n > 9;
    } else {
        tensShown = n > 9;
    }
    m_count->SetPosition(place.x + countX, place.y + kDigitY);
    if (shown)
        vekButton::Show();
    else
        vekButton::Hide();
    m_count->SetVisible(shown && n > 0);
    m_wildCount->SetVisible(shown && wildShown);
    m_tens->SetVisible(shown && tensShown);
    m_rankLabel->SetVisible(m_slot >= FOUR);
}

void CanastaMeldDisplay::Hide()
{
    vekButton::Hide();
    HideCaption();
    for (vekView* view : {m_count, m_wildCount, m_tens})
        if (view)
            view->Hide();
    // From rank four up the label stays in view even while the rest of the meld is hidden.
    if (m_rankLabel && m_slot < FOUR)
        m_rankLabel->Hide();
    else if (m_rankLabel)
        m_rankLabel->Show();
    HideCards();
}

void CanastaMeldDisplay::SetState(i32 state)
{
    // The cards are open only in state 1 and the caption only in kButtonHover, so leaving either
    // state closes what it opened.
    if (state == 1)
        ShowCards();
    else
        HideCards();
    if (state == kButtonHover)
        ShowCaption();
    else
        HideCaption();
    vekButton::SetState(state);
}

void CanastaMeldDisplay::ShowCaption()
{
    if (!canastaState || !m_caption || m_slot < FOUR)
        return;
    const CardCode* cards = canastaState->Slot(m_partnership, m_slot);
    const int n = canastaState->CountSlot(m_partnership, m_slot);
    const int wild = CountWildCards(cards, CANASTA_SLOT_SIZE);
    if (n <= 0)
        return;
    // Here n counts the whole meld: 5 cards with 2 wild give the numbers 5 and 2, not 3 and 2.
    std::string text;
    if (n == 1)
        text = GetText(wild ? CANASTA_TEXT_ONE_WILD_CARD : CANASTA_TEXT_ONE_NATURAL);
    else if (wild == 0)
        text = FormatTableText(GetText(CANASTA_TEXT_NATURAL_CARDS), {std::to_string(n)});
    else
        text = FormatTableText(GetText(CANASTA_TEXT_CARDS_SOME_WILD), {std::to_string(n), std::to_string(wild)});
    m_caption->SetText(text.c_str());
    m_captionBox->Show();
    m_caption->Show();
}

void CanastaMeldDisplay::HideCaption()
{
    if (m_captionBox)
        m_captionBox->Hide();
    if (m_caption)
        m_caption->Hide();
}

void CanastaMeldDisplay::ShowCards()
{
    if (!canastaState || !m_panel)
        return;
    const CardCode* cards = canastaState->Slot(m_partnership, m_slot);
    const int n = canastaState->CountSlot(m_partnership, m_slot);
    const i32 x = GetX(), y = GetY();
    // Each card adds 20 to the height and lifts the top by 10, so the panel grows evenly both
    // ways. Seven cards give a top of y - 63 and a height of 203, with the first card at y - 60
    // and the last at y + 60.
    const i32 top = y + 7 - 10 * n;
    const i32 height = kCardStep * n + 63;
    m_panel->SetPosition(x + 35, top);
    m_panel->SetSize(kPanelWidth, height);
    m_topLine->SetPosition(x + 35, top);
    m_topLine->SetSize(kPanelWidth - 1, 1);
    m_leftLine->SetPosition(x + 35, top);
    m_leftLine->SetSize(1, height - 1);
    m_panel->Show();
    m_topLine->Show();
    m_leftLine->Show();
    for (int k = 0; k < n; ++k) {
        CanastaCardDisplay* card = m_cards[k];
        card->SetCard(cards[k]);
        card->SetFaceDown(false);
        card->SetPosition(x + 38, y + 10 + kCardStep * k - 10 * n);
        // Rising priorities lay each card over the one before, leaving a strip of 20 visible.
        card->SetPriority(kPanelPriority + 1 + k);
        card->Show();
    }
}

void CanastaMeldDisplay::HideCards()
{
    // The parts are tested for null so that this can run before Init has made them.
    for (vekRect* rect : {m_panel, m_topLine, m_leftLine})
        if (rect)
            rect->Hide();
    for (CanastaCardDisplay* card : m_cards)
        if (card)
            card->Hide();
}

bool CanastaMeldDisplay::AcceptsEvent(vekEvent* event)
{
    if (!m_acceptsInput)
        return false;
    // While a card of seat 0's hand is pressed the melds refuse events, so that dragging it across
    // them opens nothing.
    if (canastaDisplay)
        for (int k = 0; k < CANASTA_CARDS; ++k)
            if (canastaDisplay->GetPlayer(0)->GetCard(k)->IsPressed())
                return false;
    // An empty meld takes no events, so a click cannot open a panel without cards.
    if (!event->claimed)
        return canastaState && canastaRoom && canastaState->IsCurrentPlayerHuman() && !canastaRoom->IsScriptBusy() &&
               canastaState->CountSlot(m_partnership, m_slot) > 0 && vekButton::AcceptsEvent(event);
    // An event claimed elsewhere is not taken, but if it lies outside the button it resets the
    // state, which closes the caption and the cards.
    if (!ContainsEvent(event))
        SetState(0);
    return false;
}

// The rack.

CanastaMeldRackDisplay::~CanastaMeldRackDisplay()
{
    vekPlane* plane = MainPlane();
    for (CanastaMeldDisplay*& meld : m_melds)
        if (meld && plane) {
            // The plane owns the button: its own views go with it.
            plane->RemoveButton(meld, -1);
            meld = nullptr;
        }
    if (!plane)
        return;
    for (vekView* view : {m_rack, m_blackThreeArea})
        if (view)
            plane->RemoveView(view, -1);
    for (vekText* text : m_names)
        if (text)
            plane->RemoveText(text, -1);
}

void CanastaMeldRackDisplay::Init(int partnership)
{
    m_partnership = partnership;
    vekPlane* plane = MainPlane();
    m_rack = plane->AddView(nullptr, -1, CANASTA_VIEW_RACK, kRackX, kRackY[partnership], 1, 0, 255, false);
    m_blackThreeArea = plane->AddView(nullptr, -1, CANASTA_VIEW_BLACK_THREE_AREA, kBlackThreeAreaX,
                                      kBlackThreeAreaY[partnership], 1, 0, 255, false);
    for (int i = 0; i < 2; ++i)
        m_names[i] = plane->AddText(nullptr, -1, "", kNameFont, kNameWidth, kNameHeight, kNameX,
                                    kNameY[partnership][i], 2, kAlignHCenter | kAlignVCenter, -1);
    // Slots below the black threes get no display, so the loops in Refresh and Hide must start
    // here too; the destructor visits the whole array and tests each entry for null.
    for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot) {
        m_melds[slot] = new CanastaMeldDisplay;
        m_melds[slot]->Init(partnership, slot);
    }
}

void CanastaMeldRackDisplay::Refresh()
{
    m_rack->Show();
    // The area follows the same test as the black three button, so the two appear and vanish
    // together.
    m_blackThreeArea->SetVisible(MayMeldBlackThrees(m_partnership));
    for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
        m_melds[slot]->Show();
    if (shell) {
        // Partners sit two seats apart: partnership 0 is seats 0 and 2, partnership 1 is seats 1
        // and 3.
        const std::string name = shell->GetPlayerName(m_partnership);
        // The font is put back before the names are set, so that a change made for an earlier name
        // does not carry over.
        for (vekText* text : m_names)
            if (text->GetFont() != kNameFont)
                text->SetFont(kNameFont);
        shell->SetNameTagText(name.c_str(), shell->GetPlayerName(m_partnership + 2), m_names[0], m_names[1]);
    }
    for (vekText* text : m_names)
        text->Show();
}

void CanastaMeldRackDisplay::Hide()
{
    m_rack->Hide();
    m_blackThreeArea->Hide();
    for (vekText* text : m_names)
        text->Hide();
    for (int slot = CANASTA_BLACK_THREE_SLOT; slot < CANASTA_SLOTS; ++slot)
        m_melds[slot]->Hide();
}
