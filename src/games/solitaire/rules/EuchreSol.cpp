/*
 * Plays a Euchre match for one player against an opponent whose cards are turned from the stock.
 * After each deal the dialogs settle trumpSuit, through the turned-up card or a named suit.
 * AfterMove then drives the hand: it starts SolEuchreScript when the opponent must lead or answer,
 * and scores and collects the trick once both piles hold a card. When the hand is over its points
 * go to one side, and either the standings dialog leads to the next deal or EndMatch closes the
 * match. Both point totals outlive the single hand.
 */
#include "games/solitaire/rules/EuchreSol.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "shell/DialogFrame.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSource = "card\\solgames";

constexpr i32 kJack = 11;
constexpr i32 kAce = 1;
// Ranks used only for comparing cards: the right bower beats the left, and both beat the ace,
// which counts 14 to stand above the king.
constexpr i32 kRightBower = 20;
constexpr i32 kLeftBower = 19;
constexpr i32 kAceRank = 14;

// Suit images by suit: spades, clubs, diamonds, hearts.
constexpr i32 kSuitViews[4] = {3100003, 3100000, 3100001, 3100002};
// The suit buttons' places in the trump dialog, by suit.
constexpr i32 kSuitButtonX[4] = {28, 88, 28, 88};
constexpr i32 kSuitButtonY[4] = {30, 99, 99, 30};

constexpr i32 kTitleText = 3101071;
constexpr i32 kAloneText = 3101072;
constexpr i32 kTakeText = 3101073;
constexpr i32 kPassText = 64;
constexpr i32 kStandingsTitle = 3101057;
constexpr i32 kHeadingTexts[3] = {3101074, 3101075, 3101076};
constexpr i32 kRowTexts[2] = {3101061, 3101062};
constexpr i32 kOkText = 5;

constexpr i32 kCheckBoxView = 3300201;
constexpr i32 kButtonView = 3300222;
constexpr i32 kOkView = 3300229;
constexpr i32 kFont = 31;
constexpr i32 kOkFont = 72;

// Ticks of the opponent's play: before its first card, between cards, and a trick it answered
// left in view.
constexpr i32 kStartTicks = 30;
constexpr i32 kNextCardTicks = 20;
constexpr i32 kTrickShownTicks = 50;

// The script runs from start to turn to landed, goes back to turn while more cards are needed, and
// ends in done.
constexpr i32 kScriptStart = 0;
constexpr i32 kScriptTurn = 1;
constexpr i32 kScriptLanded = 2;
constexpr i32 kScriptDone = 3;

// Null when the current game is another one; the script and the buttons check for that before
// acting.
EuchreSol* Game() { return dynamic_cast<EuchreSol*>(solGame); }

}  // namespace

Solitaire_Game* MakeEuchreSol() { return new EuchreSol; }

EuchreSol::~EuchreSol()
{
    // The dialogs and the indicator belong to this object. The label is left alone because the
    // main plane owns it.
    delete passTakeDialog;
    delete pickTrumpDialog;
    delete euchreStandingsDialog;
    if (trumpIndicator) {
        trumpIndicator->Hide();
        delete trumpIndicator;
    }
}

// The other suit of the same colour, whose jack is the left bower: spades with clubs, diamonds
// with hearts. Any other value, such as the -1 of an unchosen trump, asserts and gives -1.
i32 EuchreSol::PartnerSuit(i32 suit)
{
    switch (suit) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        VEK_ASSERT(false, kSource);
        return -1;
    }
}

// The card as it counts in play. With hearts (3) as trump, the jack of hearts becomes rank 20, and
// the jack of diamonds becomes rank 19 and a heart, so it follows hearts and not diamonds. Aces
// become 14.
EuchreTrickCard EuchreSol::TrickCard(const SolCard* card, i32 trump)
{
    EuchreTrickCard c{card->GetRank(), card->GetSuit()};
    if (c.rank == kJack && c.suit == trump)
        c.rank = kRightBower;
    else if (c.rank == kJack && c.suit == PartnerSuit(trump)) {
        c.rank = kLeftBower;
        c.suit = trump;
    } else if (c.rank == kAce)
        c.rank = kAceRank;
    return c;
}

bool EuchreSol::PlayerWinsTrick(const SolCard* player, const SolCard* opponent, i32 trump, bool playerLed)
{
    EuchreTrickCard p{player->GetRank(), player->GetSuit()}, o{opponent->GetRank(), opponent->GetSuit()};
    // The bowers, only the first that fits.
    const i32 partner = PartnerSuit(trump);
    // With both bowers in the trick only the right one is converted. The left one keeps its
    // printed suit and so loses as a plain card against a trump, which is the same result.
    if (p.rank == kJack && p.suit == trump)
        p.rank = kRightBower;
    else if (o.rank == kJack && o.suit == trump)
        o.rank = kRightBower;
    else if (p.rank == kJack && p.suit == partner)
        p = {kLeftBower, trump};
    else if (o.rank == kJack && o.suit == partner)
        o = {kLeftBower, trump};
    if (p.rank == kAce)
        p.rank = kAceRank;
    if (o.rank == kAce)
        o.rank = kAceRank;
    // After these two tests the suits are either equal, where the rank decides, or different with
    // no trump among them, where the leader wins. With clubs as trump, a nine of diamonds led by
    // the player beats a king of spades.
    if (p.suit == trump && o.suit != trump)
        return true;
    if (o.suit == trump && p.suit != trump)
        return false;
    if (p.suit == o.suit)
        return p.rank > o.rank;
    return playerLed;
}

// A positive result is the player's points, a negative one the opponents' gain. All five tricks
// give 2, or 4 alone; three or four give 1, but only when not alone. Four tricks alone therefore
// give -2.
i32 EuchreSol::HandPoints(i32 tricks, bool alone)
{
    if (tricks >= 5)
        return alone ? 4 : 2;
    if (!alone && tricks >= 3)
        return 1;
    return -2;
}

void EuchreSol::InitGame()
{
    // Runs for each hand, so the totals are kept from hand to hand and cleared only when the last
    // match is finished.
    if (playerPoints > kMatchPoints || opponentPoints > kMatchPoints || gameOver)
        playerPoints = opponentPoints = 0;
    cardsPerDeal = 1;
    stockSize = 18;
    // -1 stands for a trump not yet chosen. Until it changes, OnDealDone opens the first dialog,
    // and AfterMove neither enables saving nor lets the opponent lead.
    trumpSuit = -1;
    tricksWon = 0;
    playerLeads = true;
    goingAlone = false;
    dragging = false;
    if (undoButton)
        undoButton->Hide();
    // Made once and set up again for each hand; it stays hidden until ShowTrump knows the suit.
    if (!trumpIndicator)
        trumpIndicator = new vekView;
    trumpIndicator->InitView(kSuitViews[0], kIndicatorX, kIndicatorY, 1000, -1);
    trumpIndicator->SetPriority(1000);
    trumpIndicator->SetPosition(kIndicatorX, kIndicatorY);
    trumpIndicator->Hide();
    if (!trumpLabel) {
        // The label belongs to the main plane; a rule object made again (a restore) finds the one
        // it left there rather than adding another.
        if (vekPlane* plane = GetSolTable().GetMainPlane()) {
            trumpLabel = plane->GetView(kTrumpLabelView);
            if (!trumpLabel)
                trumpLabel = plane->AddView(nullptr, kTrumpLabelView, kTrumpLabelView, 0, 0, 1, 0, 255, false);
        }
    }
    if (trumpLabel)
        trumpLabel->Hide();
}

void EuchreSol::CreateHands() { piles.Create(EUCHRESOL_GAME_ID); }

bool EuchreSol::IsDealFinished(SolHand* hand)
{
    // Serves two deals. While the led pile is empty this is the opening deal, which ends at the
    // turned-up pile; once it holds a card, the opponent is turning cards and OpponentStops
    // decides.
    if (piles[kLed]->Size() == 0)
        return hand == piles[kTurnedUp];
    return OpponentStops();
}

bool EuchreSol::OpponentStops()
{
    // When the opponent leads, one card is enough, as there is nothing to follow.
    if (!playerLeads)
        return true;
    const SolCard* lead = piles[kPlay]->GetTopCard();
    const SolCard* turned = piles[kLed]->GetTopCard();
    if (!lead || !turned || trumpSuit < 0)
        return true;
    // The opponent turns cards until one follows suit or is a trump. TrickCard makes the left
    // bower count as a trump: against a led ten of diamonds with spades as trump, a heart doesn't
    // stop the turning but the jack of clubs does.
    const i32 led = TrickCard(lead, trumpSuit).suit, suit = TrickCard(turned, trumpSuit).suit;
    if (suit == led || suit == trumpSuit)
        return true;
    // With the stock used up, the last card turned has to stand, even if it neither follows nor
    // trumps.
    return !stock || stock->Size() == 0;
}

void EuchreSol::OnDealDone()
{
    if (stock)
        stock->Redraw();
    if (trumpSuit == -1)
        OpenDialog(1);
}

bool EuchreSol::IsPlayable(SolCard* card)
{
    // Limits play to the cards in the player's own piles; those in the led, play and turned-up
    // piles are refused by their layout.
    if (!card || !card->hand || card->hand->GetLayout() != SOL_PILE_TABLEAU)
        return false;
    return Solitaire_Game::IsPlayable(card);
}

// Only the top cards count, so of several cards the opponent turned, the last one decides. The
// winner leads the next trick, and only the player's tricks are counted.
void EuchreSol::ScoreTrick()
{
    const SolCard* opponent = piles[kLed]->GetTopCard();
    const SolCard* player = piles[kPlay]->GetTopCard();
    if (!VEK_ASSERT(opponent && player, kSource))
        return;
    if (PlayerWinsTrick(player, opponent, trumpSuit, playerLeads)) {
        ++tricksWon;
        playerLeads = true;
    } else {
        playerLeads = false;
    }
}

// Tells whether the hand has ended, and changes tricksWon on the way, so it must be called just
// once after a trick. With the stock empty the opponent can't answer, and each card the player
// still holds counts as a trick: two won and two left make four.
bool EuchreSol::HandOver()
{
    if (!stock || stock->Size() == 0) {
        for (i32 i = 0; i < kHandPiles; ++i)
            if (piles[i]->Size() != 0)
                ++tricksWon;
        return true;
    }
    for (i32 i = 0; i < kHandPiles; ++i)
        if (piles[i]->Size() != 0)
            return false;
    return true;
}

// Each card from the top down leaves the table: recorded, hidden, in no pile.
void EuchreSol::Collect(SolHand* pile)
{
    while (SolCard* card = pile->GetTopCard()) {
        card->PushHistory();
        pile->RemoveCard(card);
        card->Hide();
        card->hand = nullptr;
        card->SetOwner(-1);
    }
}

// Acts on what lies in the led and play piles. Both filled: the trick is scored. Only the player's
// card: the script answers it. Neither, with the opponent to lead and trump chosen: the script
// leads. Otherwise the table waits for the player.
void EuchreSol::AfterMove()
{
    SolTable& table = GetSolTable();
    if (trumpSuit != -1)
        table.EnableCommand(SOL_COMMAND_SAVE, true);
    score = playerPoints;
    SolHand* led = piles[kLed];
    SolHand* play = piles[kPlay];
    if (led->Size() != 0 && play->Size() != 0) {
        // Scoring reads the top cards of both piles, so it must come before they are collected;
        // the pause leaves the finished trick in view.
        ScoreTrick();
        table.Pause(kPauseMs);
        Collect(led);
        Collect(play);
        dragging = false;
        if (!HandOver()) {
            if (!playerLeads) {
                table.SetScriptState(SOL_SCRIPT_IDLE, 0);
                table.RemoveSubScript();
            }
        } else {
            // A passed card that the stock never reached is still in this pile and has to leave
            // with the rest.
            Collect(piles[kTurnedUp]);
            const i32 points = HandPoints(tricksWon, goingAlone);
            // HandPoints doesn't return 0, so one side gains after each hand; subtracting -2 adds
            // 2 to the opponents.
            if (points > 0)
                playerPoints = static_cast<i16>(playerPoints + points);
            else
                opponentPoints = static_cast<i16>(opponentPoints - points);
            score = playerPoints;
            // A side must pass kMatchPoints, not just reach it, for the match to end. The totals
            // are updated before the dialog opens because it shows them.
            if (playerPoints <= kMatchPoints && opponentPoints <= kMatchPoints) {
                // The hand is over: a save now would restore a table with nothing left to play.
                table.EnableCommand(SOL_COMMAND_SAVE, false);
                OpenDialog(3);
            } else {
                EndMatch();
            }
        }
    } else if (play->Size() != 0 && led->Size() == 0) {
        table.StartSubScript(new SolEuchreScript);
    } else if (play->Size() == 0 && !playerLeads && led->Size() == 0 && trumpSuit != -1) {
        table.StartSubScript(new SolEuchreScript);
    }
    UpdateHighlights();
}

// Setting gameOver makes the next InitGame start both totals from zero. The player's win is
// celebrated; otherwise the game is ended through EndGame.
void EuchreSol::EndMatch()
{
    SolTable& table = GetSolTable();
    table.EnableCommand(SOL_COMMAND_SAVE, true);
    score = playerPoints;
    gameOver = true;
    if (playerPoints > kMatchPoints)
        table.SetScriptState(SOL_SCRIPT_CELEBRATE, 0);
    else
        EndGame(false, false);
}

// Does nothing while trump is unchosen, which happens when CloseDialog calls it after a pass. Once
// the suit is known it also allows saving.
void EuchreSol::ShowTrump()
{
    if (trumpSuit < 0 || trumpSuit > 3 || !trumpIndicator)
        return;
    trumpIndicator->SetView(kSuitViews[trumpSuit]);
    trumpIndicator->Show();
    if (trumpLabel)
        trumpLabel->Show();
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
}

// 1 is the offer of the turned-up card, 2 the choice of another suit, 3 the standings. Each dialog
// is built on first use and kept until the destructor, so what depends on the hand is set again at
// each opening.
void EuchreSol::OpenDialog(i32 n)
{
    if (n == 1) {
        if (!passTakeDialog) {
            passTakeDialog = new SolPassTakeOrAloneDialog;
            passTakeDialog->SetBackgroundView(SolPassTakeOrAloneDialog::kView, 0);
            passTakeDialog->SetTitleBarHeight(20);
            passTakeDialog->Build();
        }
        passTakeDialog->MoveTo(SolPassTakeOrAloneDialog::kX, SolPassTakeOrAloneDialog::kY);
        passTakeDialog->Open();
        for (vekButton* b : {static_cast<vekButton*>(passTakeDialog->passButton),
                             static_cast<vekButton*>(passTakeDialog->takeButton)}) {
            b->SetCel(0);
            b->Show();
        }
        passTakeDialog->aloneBox->SetCel(0);
        passTakeDialog->aloneBox->Show();
    } else if (n == 2) {
        if (!pickTrumpDialog) {
            pickTrumpDialog = new SolPickTrumpDialog;
            pickTrumpDialog->SetBackgroundView(SolPickTrumpDialog::kView, 0);
            pickTrumpDialog->Build();
        }
        pickTrumpDialog->MoveTo(SolPickTrumpDialog::kX, SolPickTrumpDialog::kY);
        pickTrumpDialog->Open();
        // The suit that was passed may not be named. The card can still be read here, because
        // CloseDialog hides it and moves it within the deck but leaves it in its pile.
        const SolCard* turned = piles[kTurnedUp]->GetTopCard();
        for (i32 suit = 0; suit < 4; ++suit) {
            SolSuitTrumpButton* button = pickTrumpDialog->suitButtons[suit];
            button->SetEnabled(!turned || turned->GetSuit() != suit);
            button->Show();
        }
    } else if (n == 3) {
        if (!euchreStandingsDialog) {
            euchreStandingsDialog = new SolEuchreStandingsDialog;
            euchreStandingsDialog->SetBackgroundView(SolEuchreStandingsDialog::kView, 0);
            euchreStandingsDialog->Build();
        }
        euchreStandingsDialog->Fill(tricksWon, goingAlone, playerPoints, opponentPoints);
        euchreStandingsDialog->Center(0, 0);
        euchreStandingsDialog->Open();
    }
}

void EuchreSol::CloseDialog(i32 n)
{
    vekDialogBox* dialogs[3] = {passTakeDialog, pickTrumpDialog, euchreStandingsDialog};
    // Closes the given dialog and those numbered after it: 1 closes all three, 2 leaves the first
    // alone.
    for (i32 k = n; k >= 1 && k <= 3; ++k)
        if (dialogs[k - 1])
            dialogs[k - 1]->Close();
    ShowTrump();
    // The turned card's suit tells whether it was taken: taking sets trumpSuit to that suit first,
    // while after a pass trumpSuit is still -1 or later another suit. After a finished hand the
    // pile is already empty.
    SolCard* turned = piles[kTurnedUp]->GetTopCard();
    if (turned && turned->GetSuit() != trumpSuit) {
        // Passed: turned down and put at the front of the deck, so the stock turns it last. The
        // card the stock would have turned next is left above the top index.
        turned->Hide();
        deck->Remove(turned);
        deck->AddToFront(turned);
    }
}

// Plays the taken-up card for the opponent, moving it from the turned-up pile. With no card there
// is no flight to wait for, so the script is given a wait of zero and dealing is cleared if the
// pile is finished.
void EuchreSol::DealEuchreCard(SolHand* pile, vekScript* script)
{
    SolHand* turnedUp = piles[kTurnedUp];
    SolCard* card = turnedUp->GetTopCard();
    if (!card || !pile) {
        if (script)
            script->Wait(0);
        if (pile && IsDealFinished(pile))
            dealing = false;
        return;
    }
    pile->AddCard(card);
    turnedUp->RemoveCard(card);
    FlyDealtCard(pile, card, script);
}

void EuchreSol::SaveGame(void* block)
{
    SaveCommon(savedState + kEuchreSolBlock.OwnSize());
    WriteSolBlockPiles(kEuchreSolBlock, *this, savedState);
    // The order must match the layout's fields and the indexes RestoreGame reads. The two flags
    // are stored as 1 or 0.
    const i32 values[6] = {trumpSuit, tricksWon, playerPoints, opponentPoints, playerLeads ? 1 : 0, goingAlone ? 1 : 0};
    for (i32 f = 0; f < kEuchreSolBlock.numFields; ++f)
        WriteSolBlockField(kEuchreSolBlock.fields[f], savedState, values[f]);
    std::memcpy(block, savedState, sizeof savedState);
}

void EuchreSol::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kEuchreSolBlock.OwnSize());
    RestoreSolBlockPiles(kEuchreSolBlock, *this, savedState);
    const SolBlockField* f = kEuchreSolBlock.fields;
    trumpSuit = static_cast<i16>(ReadSolBlockField(f[0], savedState));
    tricksWon = static_cast<i16>(ReadSolBlockField(f[1], savedState));
    playerPoints = static_cast<i16>(ReadSolBlockField(f[2], savedState));
    opponentPoints = static_cast<i16>(ReadSolBlockField(f[3], savedState));
    playerLeads = ReadSolBlockField(f[4], savedState) != 0;
    goingAlone = ReadSolBlockField(f[5], savedState) != 0;
    // Only a passed card lies turned down; a card taken up stays in view for the opponent.
    if (SolCard* turned = piles[kTurnedUp]->GetTopCard(); turned && turned->GetSuit() != trumpSuit)
        turned->Hide();
    // The offer may still be open from the deal this block replaces; with trump already chosen it
    // no longer applies.
    if (trumpSuit != -1 && trumpIndicator) {
        ShowTrump();
        if (passTakeDialog)
            passTakeDialog->Close();
    }
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

bool EuchreSol::IsSoundBlock(const u8* region, size_t size)
{
    // Collected tricks leave the table hidden, in no pile.
    return IsSoundSolBlock(kEuchreSolBlock, region, size, 0, 24);
}

// The opponent's play.

void SolEuchreScript::HandleState()
{
    EuchreSol* game = Game();
    if (!game)
        return;
    SolTable& table = GetSolTable();
    switch (GetState()) {
    case kScriptStart:
        // dealing stays set while the opponent needs more cards and is what the landed state
        // tests. dragging is held through the opponent's play: the done state clears it after a
        // lead, and AfterMove clears it once a full trick is collected.
        game->dealing = true;
        game->dragging = true;
        // The block keeps one card of the opponent's pile and nothing of this script.
        table.EnableCommand(SOL_COMMAND_SAVE, false);
        SetValueAndWait(kScriptTurn, kStartTicks);
        break;
    case kScriptTurn: {
        // Set before any card is dealt, so whichever branch runs, the script wakes in the landed
        // state.
        SetValue(kScriptLanded);
        SolHand* turnedUp = game->GetHand(EuchreSol::kTurnedUp);
        SolHand* led = game->GetHand(EuchreSol::kLed);
        const SolCard* upCard = turnedUp->GetTopCard();
        // A taken-up card has the trump suit and is the opponent's first card, ahead of the stock.
        // A passed card can't match, since its suit was barred from the choice.
        if (upCard && upCard->GetSuit() == game->trumpSuit) {
            game->DealEuchreCard(led, this);
        } else if (game->stock && game->stock->Size() > 0 && game->deck->GetTop() >= 0) {
            // A passed card turned at last leaves the turned-up pile: it is never in two piles.
            SolCard* next = game->deck->At(game->deck->GetTop());
            if (next && next == turnedUp->GetTopCard())
                turnedUp->RemoveCard(next);
            // Counted off first, so the turn that empties the stock is its last.
            game->stock->SetSize(game->stock->Size() - 1);
            game->DealOneCard(led, this);
            game->stock->Redraw();
        } else {
            // Nothing is left to turn; clearing the flag makes the landed state go on to done.
            game->dealing = false;
            Wait(0);
        }
        break;
    }
    case kScriptLanded:
        if (!game->dealing)
            SetValueAndWait(kScriptDone, 0);
        else
            SetValueAndWait(kScriptTurn, kNextCardTicks);
        break;
    case kScriptDone:
        if (game->stock)
            game->stock->Redraw();
        // An empty play pile means the opponent has led, so the player gets control back at once.
        // Otherwise the trick is complete and stays in view for kTrickShownTicks first.
        if (game->GetHand(EuchreSol::kPlay)->Size() == 0) {
            table.SetScriptState(SOL_SCRIPT_IDLE, 0);
            game->dragging = false;
        } else {
            table.SetScriptState(SOL_SCRIPT_IDLE, kTrickShownTicks);
        }
        table.RemoveSubScript();
        break;
    default:
        VEK_ASSERT(false, kSource);
        break;
    }
}

// The dialogs and their buttons.

void SolPassTakeOrAloneDialog::Build()
{
    titleText = AddDialogTitle(this, 1, ::GetText(kTitleText));
    aloneBox = AddCheckBox(nullptr, 2, kCheckBoxView, 15, 34, 6, ::GetText(kAloneText), kFont, 69, 66, -1, 20, 0);
    // Both buttons are given this dialog so that their clicks can read the alone box.
    takeButton = new SolEuchreTakeItUpButton(this);
    AddButton(takeButton, 3, kButtonView, 31, 58, 3, ::GetText(kTakeText), kFont, -1, -1, -1, 0);
    takeButton->Enable();
    passButton = new SolEuchrePassButton(this);
    AddButton(passButton, 4, kButtonView, 31, 88, 3, ::GetText(kPassText), kFont, -1, -1, -1, 0);
    passButton->Enable();
}

// Reads the box and clears it in one step, so the choice doesn't carry over to the next hand; a
// second call gives false.
bool SolPassTakeOrAloneDialog::TakeAlone()
{
    if (!aloneBox || !aloneBox->IsChecked())
        return false;
    aloneBox->Uncheck();
    return true;
}

void SolPickTrumpDialog::Build()
{
    titleText = AddDialogTitle(this, 1, ::GetText(kTitleText));
    // The array index is the suit number, which SolSuitTrumpButton relies on when it looks up its
    // own place.
    for (i32 suit = 0; suit < 4; ++suit) {
        suitButtons[suit] = new SolSuitTrumpButton;
        AddButton(suitButtons[suit], 10 + suit, kSuitViews[suit], kSuitButtonX[suit], kSuitButtonY[suit], 3, nullptr,
                  -1, -1, -1, -1, 0);
    }
}

void SolEuchreStandingsDialog::Build()
{
    titleText = AddDialogTitle(this, 1, ::GetText(kStandingsTitle));
    okButton = new SolEuchreDialogOkayButton;
    AddButton(okButton, 2, kOkView, 87, 132, 3, ::GetText(kOkText), kOkFont, 75, 74, -1, '\r');
    okButton->Enable();
    okButton->Show();
    const i32 headingX[3] = {80, 140, 200};
    for (i32 i = 0; i < 3; ++i)
        headings[i] = AddText(nullptr, 10 + i, ::GetText(kHeadingTexts[i]), kFont, 60, 30, headingX[i], 38, 10,
                              kAlignLeft | kAlignTop, -1);
    const i32 rowY[2] = {73, 100};
    for (i32 i = 0; i < 2; ++i)
        rowLabels[i] = AddText(nullptr, 20 + i, ::GetText(kRowTexts[i]), kFont, 80, 15, 15, rowY[i], 10,
                               kAlignLeft | kAlignTop, -1);
    const i32 valueX[3] = {91, 151, 211};
    // Filled column by column, the player's row first: value 3 goes to column 3 / 2 = 1 and row 3
    // % 2 = 1, at x 151 and y 100.
    for (i32 i = 0; i < 6; ++i)
        values[i] = AddText(nullptr, 30 + i, "0", kFont, 75, 15, valueX[i / 2], rowY[i % 2], 10, kAlignLeft | kAlignTop, -1);
}

// Two tricks give -2 points, so the sheet shows 2 and 3 tricks, then 0 and 2 points. The totals
// passed in must already include this hand.
void SolEuchreStandingsDialog::Fill(i32 tricks, bool alone, i32 player, i32 opponents)
{
    const i32 points = EuchreSol::HandPoints(tricks, alone);
    const i32 shown[6] = {tricks, 5 - tricks, points > 0 ? points : 0, points < 0 ? -points : 0, player, opponents};
    for (i32 i = 0; i < 6; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", shown[i]);
        if (values[i])
            values[i]->SetText(text);
    }
}

// Gives an empty string for an index outside 0 to 5 or a value not yet built.
const char* SolEuchreStandingsDialog::ValueText(i32 i)
{
    return i >= 0 && i < 6 && values[i] ? values[i]->GetText() : "";
}

void SolEuchreTakeItUpButton::Click()
{
    EuchreSol* game = Game();
    if (!game)
        return;
    const SolCard* turned = game->GetHand(EuchreSol::kTurnedUp)->GetTopCard();
    if (!turned)
        return;
    // Must be set before CloseDialog, which would otherwise take the card for a passed one, turn
    // it down and leave the trump unshown.
    game->trumpSuit = static_cast<i16>(turned->GetSuit());
    game->CloseDialog(1);
    if (ownerDialog && ownerDialog->TakeAlone())
        game->goingAlone = true;
    game->UpdateHighlights();
}

void SolEuchrePassButton::Click()
{
    EuchreSol* game = Game();
    if (!game)
        return;
    // Closing comes first: it turns the passed card down, and it also closes the dialogs after the
    // first, so it would shut the suit choice if that were already open. The alone choice is kept
    // for whatever suit is named next.
    game->CloseDialog(1);
    game->OpenDialog(2);
    if (ownerDialog && ownerDialog->TakeAlone())
        game->goingAlone = true;
}

void SolSuitTrumpButton::Click()
{
    EuchreSol* game = Game();
    if (!game)
        return;
    SolPickTrumpDialog* dialog = game->pickTrumpDialog;
    i32 suit = 0;
    // The button finds its suit by its place in the dialog. The search stops at 3, so hearts is
    // the answer when none of the first three matches.
    while (dialog && suit < 3 && dialog->suitButtons[suit] != this)
        ++suit;
    // As with taking the card, trump is stored before CloseDialog so that ShowTrump has a suit to
    // show.
    game->trumpSuit = static_cast<i16>(suit);
    game->CloseDialog(2);
    game->UpdateHighlights();
}

void SolEuchreDialogOkayButton::Click()
{
    EuchreSol* game = Game();
    if (!game)
        return;
    // Starts the next hand of the same match; InitGame keeps both totals because neither has
    // passed the limit.
    game->CloseDialog(3);
    SolTable& table = GetSolTable();
    table.SetScriptState(SOL_SCRIPT_NEW_GAME, 0);
    table.RemoveSubScript();
}
