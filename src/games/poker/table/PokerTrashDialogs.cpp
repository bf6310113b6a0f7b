/*
 * Runs two card-choosing dialogs over a row of seven card buttons, with a label and a marker per
 * card. Build creates the hidden controls, ShowCards copies the pictures from the table's card
 * actors, and Open resets the choices, shows the controls and replays default choices as clicks.
 * The Click methods hold the logic: they change flags and counters in the owning dialog, and in
 * the discard dialog those counters decide when the Next button is enabled. Build must run before
 * ShowCards or Open, which use the button pointers unchecked.
 */
#include "games/poker/table/PokerTrashDialogs.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "games/poker/ai/PokerPlayer.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerRoom.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace {
constexpr const char* kSource = "card\\PKRDLOG";
constexpr i32 kTextFont = 31;
constexpr u32 kCentred = kAlignHCenter | kAlignVCenter;
constexpr const char* kPass = "Pass";
constexpr const char* kHold = "Hold";
constexpr const char* kDiscard = "Discard";

// Cards lie 61 apart starting at 14, so the seventh is at 14 + 61 * 6 = 380.
i32 CardX(int i) { return 14 + 61 * i; }

void WriteEntry(int entry, i16 value)
{
    // An entry without an answer slot gives null, and the value is then dropped.
    if (i16* answer = PokerDialogAnswer(entry))
        *answer = value;
}

// The row: card buttons with the placeholder picture, the labels under them, the markers over.
template <class Button, class Dialog>
void BuildRow(Dialog* dialog, Button* buttons[], vekText* labels[], vekView* markers[])
{
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        auto* button = new Button(dialog, static_cast<i16>(i));
        // The last argument is the card's hotkey: index 0 gives '1' and index 6 gives '7'.
        dialog->AddButton(button, -1, POKER_VIEW_TRASH_CARD, CardX(i), 33, 1, nullptr, -1, -1, -1, -1,
                          static_cast<char>('1' + i));
        button->Hide();
        button->Enable();
        buttons[i] = button;
        labels[i] = dialog->AddText(nullptr, -1, "", kTextFont, 55, 25, CardX(i), 118, 1, kCentred, -1);
        labels[i]->Hide();
        markers[i] = dialog->AddView(nullptr, -1, POKER_VIEW_DISCARD_MARKER, CardX(i), 33, 2, 0, 255, false);
        markers[i]->Hide();
    }
}

// The player's cards in hand order as the table shows them; the placeholder past the last.
template <class Button>
void ShowRowCards(const PokerPlayer* player, Button* buttons[])
{
    PokerTableDisplay* display = pokerRoom ? pokerRoom->GetDisplay() : nullptr;
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        // A null player or a hand shorter than seven leaves card null for this button, which then
        // falls back to the placeholder view and cel 0.
        const PokerCard* card =
            player && i < static_cast<int>(player->GetHand().size()) ? player->GetHand()[static_cast<size_t>(i)] : nullptr;
        PokerCardActor* actor = display && card ? display->CardActor(card) : nullptr;
        const i32 view = actor ? actor->GetView() : POKER_VIEW_TRASH_CARD;
        const i32 cel = actor ? actor->GetCel() : 0;
        buttons[i]->SetView(view);
        // The same cel goes into the four slots, so the card looks the same whichever of them the
        // button draws.
        buttons[i]->SetCels(cel, cel, cel, cel);
        buttons[i]->SetCel(cel);
    }
}

template <class Button>
void ResetRow(Button* buttons[], vekText* labels[], vekView* markers[], const char* label)
{
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        labels[i]->SetText(label);
        markers[i]->Hide();
        markers[i]->SetPriority(buttons[i]->GetPriority() + 1);
    }
}

void SetUnselectedLook(vekButton* button) { button->SetCels(0, 1, 1, 0); }
}  // namespace

// ---- Passing three ----

void TrashPassButton::Click()
{
    // A click toggles the card. Flag, count, label and marker change together, so shPassCount
    // stays equal to the number of set bPass entries. Nothing here stops a fourth card;
    // CheckPassCount tells the player about a wrong number.
    const int i = index;
    if (!owner->bPass[i]) {
        owner->labels[i]->SetText(kPass);
        owner->markers[i]->Show();
        owner->bPass[i] = true;
        ++owner->shPassCount;
    } else {
        owner->labels[i]->SetText(kHold);
        owner->markers[i]->Hide();
        owner->bPass[i] = false;
        --owner->shPassCount;
    }
}

void TrashPassDialog::Build()
{
    SetBackgroundView(POKER_VIEW_TRASH_PASS, 0);
    BuildRow(this, cardButtons, labels, markers);
}

void TrashPassDialog::ShowCards(const PokerPlayer* player) { ShowRowCards(player, cardButtons); }

void TrashPassDialog::Open(const int* picks)
{
    WriteEntry(ANSWER_ENTRY, 0);
    // The flags and the count must be cleared before the default picks are clicked, because a
    // click on a flag still set would unmark the card.
    for (bool& pass : bPass)
        pass = false;
    shPassCount = 0;
    ResetRow(cardButtons, labels, markers, ::GetText(POKER_TEXT_HOLD));
    vekPlane::Open();
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        cardButtons[i]->Show();
        labels[i]->Show();
    }
    // Defaults go through Click so that flag, count, label and marker agree. Indices outside the
    // row are skipped, and a repeated index toggles back: picks {2, 2, 5} leave only card 5 marked
    // and a count of 1.
    if (picks)
        for (int k = 0; k < 3; ++k)
            if (picks[k] >= 0 && picks[k] < POKER_TRASH_CARDS)
                cardButtons[picks[k]]->Click();
}

// Only reports a wrong count; it returns nothing and leaves the marks as they are, so the caller
// has to test shPassCount itself.
void TrashPassDialog::CheckPassCount()
{
    if (shPassCount != 3)
        ShowMessageBox("You need to select exactly 3 cards to pass.", "Pass 3 Cards", 0);
}

// ---- Discarding two and ordering five ----

void TrashDiscardButton::Click()
{
    TrashDiscardDialog& d = *owner;
    const int i = index;
    if (d.bDiscarding) {
        if (!d.bDiscarded[i]) {
            d.labels[i]->SetText(kDiscard);
            // The marker is shared with the ordering phase, which gives it number views, so the
            // discard picture has to be set again here.
            d.markers[i]->SetView(POKER_VIEW_DISCARD_MARKER);
            d.markers[i]->Show();
            d.bDiscarded[i] = true;
            ++d.shDiscardCount;
        } else {
            d.labels[i]->SetText(kHold);
            d.markers[i]->Hide();
            d.bDiscarded[i] = false;
            --d.shDiscardCount;
        }
        // A third discard disables Next again, so the player can overshoot but not go on.
        d.nextButton->SetEnabled(d.shDiscardCount == 2);
        return;
    }
    // A discarded or numbered card takes no number.
    if (d.shCurrentOrder < 5 && !d.bDiscarded[i] && d.shOrder[i] == -1) {
        // Positions count from 0: the third card clicked gets shOrder 2 and the view two after
        // POKER_VIEW_TRASH_ORDER_FIRST.
        d.markers[i]->SetView(POKER_VIEW_TRASH_ORDER_FIRST + d.shCurrentOrder);
        d.markers[i]->Show();
        d.shOrder[i] = d.shCurrentOrder;
        ++d.shCurrentOrder;
    }
    d.nextButton->SetEnabled(d.shCurrentOrder == 5);
}

// Discarded cards are skipped so that their markers stay visible. shCurrentOrder is left alone:
// the Clear button zeroes it itself, and after Back it is zeroed when Next starts the ordering
// again.
void TrashDiscardDialog::ClearOrder()
{
    for (int i = 0; i < POKER_TRASH_CARDS; ++i)
        if (!bDiscarded[i]) {
            markers[i]->Hide();
            shOrder[i] = -1;
        }
}

void TrashDiscardClearButton::Click()
{
    TrashDiscardDialog& d = *owner;
    if (!d.bDiscarding) {
        d.ClearOrder();
        d.shCurrentOrder = 0;
    } else {
        for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
            d.labels[i]->SetText(kHold);
            d.markers[i]->Hide();
            d.bDiscarded[i] = false;
        }
        d.shDiscardCount = 0;
    }
    // In either phase the count is now 0, short of the 2 discards or 5 positions that Next needs.
    d.nextButton->Disable();
}

// The same button serves both phases: the first click moves from discarding to ordering and turns
// it into Done, the second stores the answer and closes.
void TrashDiscardNextButton::Click()
{
    TrashDiscardDialog& d = *owner;
    if (d.bDiscarding) {
        if (d.shDiscardCount != 2)
            Assert("owner->shDiscardCount == 2", kSource, __LINE__);
        for (int i = 0; i < POKER_TRASH_CARDS; ++i)
            if (!d.bDiscarded[i])
                d.shOrder[i] = -1;
        d.SetBackgroundView(POKER_VIEW_TRASH_ORDER, 0);
        d.shCurrentOrder = 0;
        d.bDiscarding = false;
        d.backButton->Enable();
        SetView(POKER_VIEW_TRASH_DONE);
        Disable();
        return;
    }
    if (d.shCurrentOrder != 5)
        Assert("owner->shCurrentOrder == 5", kSource, __LINE__);
    WriteEntry(TrashDiscardDialog::ANSWER_ENTRY, POKER_ANSWER_OK);
    d.Close();
}

void TrashDiscardBackButton::Click()
{
    TrashDiscardDialog& d = *owner;
    if (d.bDiscarding)
        Assert("!owner->bDiscarding", kSource, __LINE__);
    // The discards stay selected, so their count is still 2 and Next can be enabled at once.
    d.ClearOrder();
    d.bDiscarding = true;
    d.SetBackgroundView(POKER_VIEW_TRASH_DISCARD, 0);
    d.nextButton->Enable();
    d.nextButton->SetView(POKER_VIEW_TRASH_NEXT);
    Disable();
}

void TrashDiscardDialog::Build()
{
    SetBackgroundView(POKER_VIEW_TRASH_DISCARD, 0);
    BuildRow(this, cardButtons, labels, markers);
    clearButton = new TrashDiscardClearButton(this);
    AddButton(clearButton, -1, POKER_VIEW_TRASH_CLEAR, 299, 151, 1, nullptr, -1, -1, -1, -1, 'C');
    nextButton = new TrashDiscardNextButton(this);
    AddButton(nextButton, -1, POKER_VIEW_TRASH_NEXT, 201, 151, 1, nullptr, -1, -1, -1, -1, 'N');
    nextButton->SetHotkey2('D');
    backButton = new TrashDiscardBackButton(this);
    AddButton(backButton, -1, POKER_VIEW_TRASH_BACK, 122, 151, 1, nullptr, -1, -1, -1, -1, 'B');
    // The casts give the three different button types one common pointer type, which the braced
    // list needs.
    for (vekButton* button : {static_cast<vekButton*>(clearButton), static_cast<vekButton*>(nextButton),
                              static_cast<vekButton*>(backButton)}) {
        button->Hide();
        button->Enable();
        SetUnselectedLook(button);
    }
}

void TrashDiscardDialog::ShowCards(const PokerPlayer* player) { ShowRowCards(player, cardButtons); }

void TrashDiscardDialog::Open(const bool* discards, const i16* shOrderDefault)
{
    // An earlier opening may have ended in the ordering phase, so the background, the Next picture
    // and the phase flag are set back here.
    SetBackgroundView(POKER_VIEW_TRASH_DISCARD, 0);
    WriteEntry(ANSWER_ENTRY, 0);
    nextButton->SetView(POKER_VIEW_TRASH_NEXT);
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        bDiscarded[i] = false;
        shOrder[i] = -1;
    }
    shDiscardCount = 0;
    bDiscarding = true;
    ResetRow(cardButtons, labels, markers, kHold);
    nextButton->Disable();
    backButton->Disable();
    vekPlane::Open();
    for (int i = 0; i < POKER_TRASH_CARDS; ++i) {
        cardButtons[i]->Show();
        labels[i]->Show();
    }
    clearButton->Show();
    nextButton->Show();
    backButton->Show();
    if (!discards)
        return;
    if (!shOrderDefault) {
        Assert("shOrderDefault != NULL", kSource, __LINE__);
        return;
    }
    // Defaults are replayed as clicks, discards first, since Next expects exactly two of them
    // before it changes phase.
    for (int i = 0; i < POKER_TRASH_CARDS; ++i)
        if (discards[i])
            cardButtons[i]->Click();
    nextButton->Click();
    // Cards are clicked by position, not by index: {2, -1, 0, 4, 1, -1, 3} clicks cards 2, 4, 0,
    // 6, 3. Done is then enabled but not pressed, so the player still confirms.
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < POKER_TRASH_CARDS; ++i)
            if (shOrderDefault[i] == k)
                cardButtons[i]->Click();
}
