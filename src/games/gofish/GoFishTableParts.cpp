// The small screen objects of the Go Fish table: the cards of the pool, their fade, the name
// plates, the click areas over the computer characters and the chat balloons.
#include "games/gofish/GoFishDisplay.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishState.h"
#include "shell/WholeText.h"
#include "veklib/vekEvent.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>

namespace {

constexpr const char* kSource = "card\\GoFishDisplay";
constexpr i32 kPlateFont = kGoFishPlateFont;
// A question names the player asked: the small print with the accented letters names take.
constexpr i32 kBalloonFont = kSmallPrintFont;
constexpr u32 kBalloonInk = 0x00010101;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
// The plate's wooden board, inside its rim and clear of its rounded corners: the name above, the
// books below, both inside the wood.
constexpr Rect kBoardInner{23, 27, 129, 56};
// Splits the 29 rows from 27 to 56: the name box gets 42 - 27 = 15 rows and the books box 56 - 42
// = 14.
constexpr i32 kBooksTop = 42;

// A missing game counts as busy, so the click handling refuses input instead of reaching through a
// null goFishGame.
bool IsBusy() { return !goFishGame || goFishGame->IsBusy(); }

bool IsButtonDown(const vekEvent* event)
{
    return event->type == kEventButtonDown && (event->modifiers & (kModLeftButton | kModRightButton));
}

// The text starts hidden at 0,0; the owner places it when it is shown and deletes it.
vekText* MakeText(const char* text, i32 font, i32 width, i32 height, i32 priority, u32 alignment)
{
    auto* made = new vekText;
    made->InitText(text, font, width, height, 0, 0, priority, alignment, -1);
    made->Hide();
    return made;
}

} // namespace

// The fade.

void GoFishFadeCycle::Init(vekProp* prop, bool hideWhenDone)
{
    vekCycle::Init(prop, hideWhenDone);
    m_steps = 0;
    m_stepSize = 10;
    prop->SetLevel(255);
}

// With a step of 10 the level runs 245, 235 and so on down to 5 on the 25th call. On the 26th, 260
// is past 255, so the prop is hidden and the cycle ends. The test also keeps the cast to u8 from
// wrapping below zero.
void GoFishFadeCycle::DoCycle()
{
    ++m_steps;
    if (m_steps * m_stepSize <= 255) {
        m_poClient->SetLevel(static_cast<u8>(255 - m_steps * m_stepSize));
        return;
    }
    m_poClient->Hide();
    CycleDone();
}

// The cards.

GoFishCardDisplay::GoFishCardDisplay()
{
    SetDraggable(false);
    ++made;
}

GoFishCardDisplay::~GoFishCardDisplay() = default;

// The busy test comes first, and an event that something else has claimed is left alone. Either
// mouse button counts as a press.
bool GoFishCardDisplay::AcceptsEvent(vekEvent* event)
{
    if (IsBusy() || event->claimed || !ContainsEvent(event))
        return false;
    return IsButtonDown(event);
}

void GoFishCardDisplay::OnLeftMouseDown(vekEvent* event)
{
    // The press is claimed before the stage is checked, so a click at the wrong moment is still
    // used up here and has no effect on the choice.
    event->claimed = true;
    GoFishState& s = *goFishState;
    s.SetGameUntouched(false);
    if (s.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS || !s.IsCurrentPlayerHuman())
        return;
    // The same click means two things: a card in the current player's own hand picks the rank to
    // ask for, while a card in another hand picks the player to ask.
    if (ownerSeat == s.GetCurrentPlayer())
        goFishGame->ChooseCard(handIndex);
    else
        goFishGame->ChoosePlayer(ownerSeat);
    PlayTableSound(GOFISH_SOUND_CLICK);
    if (goFishDisplay)
        goFishDisplay->Refresh();
}

void GoFishCardDisplay::Show()
{
    // The zeroed layout stands for a card whose ownerSeat is not a seat, such as a pool card:
    // compact stays false and it gets the full-size back.
    GoFishSeatLayout layout{};
    if (ownerSeat >= 0 && ownerSeat < GOFISH_NUM_PLAYERS)
        GoFishDisplay::GetSeatLayout(ownerSeat, &layout);
    const CardCode card = GetCard();
    if (card == EMPTY_CARD) {
        Hide();
        return;
    }
    if (card == HIDDEN_CARD) {
        SetView(layout.compact ? GOFISH_VIEW_SMALL_BACK : GOFISH_VIEW_BACK);
    } else {
        // The face cels lie in blocks of 13 per suit, ace first, whether the ace is coded high or
        // low. The five of diamonds is 26 + 5 - 1 = cel 30 and the ace of diamonds is cel 26.
        int first = 0;
        switch (GetSuit(card)) {
        case SPADES: first = 0; break;
        case CLUBS: first = 13; break;
        case DIAMONDS: first = 26; break;
        case HEARTS: first = 39; break;
        default: Assert("false", kSource, __LINE__); break;
        }
        const int rank = GetRank(card);
        SetView(GOFISH_VIEW_FACES);
        SetCel(rank == ACEHIGH || rank == ACELOW ? first : first + rank - 1);
    }
    vekView::Show();
}

// The highlight is a view of its own, so it would stay on the table if it were not hidden along
// with the card.
void GoFishCardDisplay::Hide()
{
    vekView::Hide();
    if (m_highlight)
        m_highlight->Hide();
}

void GoFishCardDisplay::SetHighlight(bool on)
{
    // Switching off a highlight that was not made yet must not create one.
    if (!on && !m_highlight)
        return;
    if (!m_highlight) {
        m_highlight = std::make_unique<vekView>();
        m_highlight->InitView(GOFISH_VIEW_HIGHLIGHT, 0, 0, 1, -1);
        m_highlight->Hide();
    }
    if (!on) {
        m_highlight->Hide();
        return;
    }
    GoFishSeatLayout layout{};
    GoFishDisplay::GetSeatLayout(ownerSeat, &layout);
    m_highlight->SetView(layout.compact ? GOFISH_VIEW_SMALL_HIGHLIGHT : GOFISH_VIEW_HIGHLIGHT);
    m_highlight->SetLevel(layout.compact ? 255 : 192);
    // Position and priority are copied at the time of this call, so a card that is moved later
    // needs another call to bring its highlight along.
    m_highlight->SetPosition(GetX(), GetY());
    m_highlight->SetPriority(GetPriority() + 1);
    m_highlight->Show();
}

void GoFishCardDisplay::StartFadeOut(vekScript* caller) { SetCycle(new GoFishFadeCycle(caller)); }

// The plates.

GoFishPlaque::~GoFishPlaque()
{
    delete m_nameText;
    delete m_booksText;
}

void GoFishPlaque::Init()
{
    vekView::Init();
    m_nameText = MakeText("", kPlateFont, kBoardInner.right - kBoardInner.left, kBooksTop - kBoardInner.top, 500, kCentred);
    m_booksText = MakeText("0", kPlateFont, kBoardInner.right - kBoardInner.left, kBoardInner.bottom - kBooksTop, 500, kCentred);
    SetTextWhole(m_nameText, GetTableContext().GetPlayerName(m_seat), {kGoFishPlateFont, kSmallPrintFont, kSmallestPrintFont});
    // Indexed by seat: seat 0 shows cel 2, seat 1 cel 0, seat 2 cel 3 and seat 3 cel 1. m_seat
    // must therefore be a valid seat.
    static constexpr int kCels[GOFISH_NUM_PLAYERS] = {2, 0, 3, 1};
    SetCel(kCels[m_seat]);
}

// Keeps both texts one step above the plate, replacing the 500 given in Init. The null checks let
// this run before Init has made the texts.
void GoFishPlaque::SetPriority(i32 priority)
{
    vekView::SetPriority(priority);
    if (m_nameText)
        m_nameText->SetPriority(priority + 1);
    if (m_booksText)
        m_booksText->SetPriority(priority + 1);
}

void GoFishPlaque::Show()
{
    vekView::Show();
    // Init makes both texts together, so one check covers the two.
    if (!m_nameText)
        return;
    // The texts follow the plate's position at each Show. A plate at (100, 50) puts the name at
    // (123, 77) and the books at (123, 92).
    m_nameText->SetPosition(GetX() + kBoardInner.left, GetY() + kBoardInner.top);
    m_nameText->Show();
    m_booksText->SetPosition(GetX() + kBoardInner.left, GetY() + kBooksTop);
    m_booksText->Show();
}

void GoFishPlaque::Hide()
{
    vekView::Hide();
    if (m_nameText)
        m_nameText->Hide();
    if (m_booksText)
        m_booksText->Hide();
}

// The click areas.

bool GoFishPlayerChooser::AcceptsEvent(vekEvent* event)
{
    const bool inside = IsVisible() && ContainsEvent(event);
    // Must be read before the claim below, or the chooser would take its own claim for someone
    // else's and refuse the press.
    const bool claimedBefore = event->claimed;
    // Nothing beneath the character takes a press on it.
    if (inside && (event->type == kEventButtonDown || event->type == kEventButtonUp))
        event->claimed = true;
    const int seat = m_player->GetSeat();
    // A click counts on a computer seat that still holds cards; a seat with an empty hand cannot
    // be chosen here.
    return !GetTableContext().IsPlayerHuman(seat) && !IsBusy() && !claimedBefore && inside &&
           goFishState->GetPlayerHandSize(seat) > 0 && IsButtonDown(event);
}

void GoFishPlayerChooser::OnLeftMouseDown(vekEvent* event)
{
    event->claimed = true;
    const GoFishState& s = *goFishState;
    if (s.GetGoFishGameStage() != GOFISH_GS_ASKING_FOR_CARDS || !s.IsCurrentPlayerHuman())
        return;
    goFishGame->ChoosePlayer(m_player->GetSeat());
    PlayTableSound(GOFISH_SOUND_CLICK);
    if (goFishDisplay)
        goFishDisplay->Refresh();
}

// The chat balloons.

GoFishPlayerChatBalloon::GoFishPlayerChatBalloon(int seat) : m_seat(seat), m_text(new vekText)
{
    m_text->InitText("", kBalloonFont, 124, 73, 0, 0, 1001, kCentred, -1);
    m_text->SetFont(kBalloonFont, -1, kBalloonInk);
    m_text->Hide();
}

GoFishPlayerChatBalloon::~GoFishPlayerChatBalloon() { delete m_text; }

void GoFishPlayerChatBalloon::Show()
{
    // Leaves one balloon up at a time. It has to come before the Show calls, since it would
    // otherwise take this balloon down too.
    if (goFishDisplay)
        goFishDisplay->HideAllBalloons();
    vekView::Show();
    m_text->Show();
}

void GoFishPlayerChatBalloon::Hide()
{
    vekView::Hide();
    m_text->Hide();
}

void GoFishPlayerChatBalloon::SetText(const char* text) { m_text->SetText(text); }

void GoFishPlayerChatBalloon::SetPlacement(int x, int y, int cel)
{
    static constexpr int kTextOffsets[7][2] = {{54, 60}, {42, 54}, {55, 48}, {67, 47}, {76, 53}, {67, 60}, {54, 47}};
    SetCel(cel);
    SetPosition(x, y);
    // A cel outside 0 to 6 borrows the text offset of cel 0, which keeps the table lookup in
    // range. Cel 2 at (100, 200) puts the text at (155, 243).
    const int c = cel >= 0 && cel < 7 ? cel : 0;
    m_text->SetPosition(x + kTextOffsets[c][0], y - 5 + kTextOffsets[c][1]);
}

void GoFishPlayerChatBalloon::ShowAskText()
{
    const GoFishState& s = *goFishState;
    // Without a chosen card there is no rank to name. The rank is added to the first text number,
    // so the rank names must follow each other in rank order.
    VEK_ASSERT(s.GetChosenCardIndex() >= 0, kSource);
    const std::string sentence =
        FormatTableText(::GetText(GOFISH_TEXT_ASK), {GetTableContext().GetPlayerName(s.GetChosenPlayer()),
                                                      ::GetText(GOFISH_TEXT_RANK_NAME + s.GetChosenRank())});
    SetText(sentence.c_str());
    Show();
}
