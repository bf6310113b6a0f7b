/*
 * Runs timed rounds of blackjack hands: the stock turns a card onto the waste, and from there it
 * goes to a hand or the discard pile. AfterMove then clears finished hands, starts the clock,
 * refreshes the digits and ends the round once stock and waste are both empty. The score is worked
 * out afresh from the piles and three counters rather than kept as a running sum. Saving splits
 * the discards between the card slots and the common part, and both RestoreGame and IsSoundBlock
 * depend on that split.
 */
#include "games/solitaire/rules/Zip.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolArcadeRound.h"
#include "veklib/vekProp.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Marks a card slot of the saved block as empty; cards themselves are 0 to 51.
constexpr u8 kNoCard = 0xFF;
constexpr i32 kBackdropView = 1016;
constexpr i32 kBlackjack = 21;
constexpr i32 kSoundFiveCards = 7003;
constexpr i32 kSoundTwentyOne = 7004;

const SolArcadeRound& Round() { return *FindSolArcadeRound(ZIP_GAME_ID); }

vekProp* MakeDigit(i32 x, i32 y)
{
    auto* prop = new vekProp;
    prop->InitView(SOL_VIEW_DIGITS, x, y, 10, -1);
    prop->SetCel(0);
    prop->Hide();
    return prop;
}

// Shows n without a leading zero: 7 is a lone 7, 21 a 2 and a 1. Only two digits are kept, so 104
// would read 04.
void ShowCount(vekProp* units, vekProp* tens, i32 n)
{
    units->SetCel(n % 10);
    units->Show();
    tens->SetCel(n / 10 % 10);
    if (n >= 10)
        tens->Show();
    else
        tens->Hide();
}

}  // namespace

Solitaire_Game* MakeZip() { return new Zip; }

Zip::Zip()
{
    twentyOneUnitsDigit = MakeDigit(352, 32);
    twentyOneTensDigit = MakeDigit(338, 32);
    fiveCardUnitsDigit = MakeDigit(465, 32);
    fiveCardTensDigit = MakeDigit(451, 32);
    for (i32 i = 0; i < kHands; ++i) {
        // Hands stand 73 apart, so the units of hand 2 sit at 210 + 146 = 356, with the tens 14 to
        // their left.
        handTotalUnits[i] = MakeDigit(210 + 73 * i, 112);
        handTotalTens[i] = MakeDigit(196 + 73 * i, 112);
    }
    // The setting belongs to the table and outlives this game, so the destructor turns it back on.
    GetSolTable().SetDoubleClicks(false);
}

Zip::~Zip()
{
    delete backdrop;
    for (vekProp* digit : {twentyOneUnitsDigit, twentyOneTensDigit, fiveCardUnitsDigit, fiveCardTensDigit})
        delete digit;
    for (i32 i = 0; i < kHands; ++i) {
        delete handTotalUnits[i];
        delete handTotalTens[i];
    }
    GetSolTable().SetDoubleClicks(true);
}

i32 Zip::PlainSum(const SolHand& hand)
{
    i32 sum = 0;
    for (i32 i = 0; i < hand.Size(); ++i)
        sum += std::min(hand.At(i)->GetRank(), 10);
    return sum;
}

void Zip::InitGame()
{
    twentyOnes = fiveCardHands = 0;
    cardsPerDeal = 1;
    stockSize = 52;
    if (undoButton)
        undoButton->Hide();
    Round().Advance(*this);
    bustCount = 0;
    roundEnded = false;
    ResetArcadeClock();
}

void Zip::CreateHands() { piles.Create(ZIP_GAME_ID); }

void Zip::CreateExtraViews()
{
    // Made once and kept, so a second call shows the same view instead of leaking the first.
    if (!backdrop) {
        backdrop = new vekView;
        backdrop->InitView(kBackdropView, 0, 0, 2, -1);
    }
    backdrop->Show();
    ShowCount(twentyOneUnitsDigit, twentyOneTensDigit, 0);
    ShowCount(fiveCardUnitsDigit, fiveCardTensDigit, 0);
    for (i32 i = 0; i < kHands; ++i)
        ShowCount(handTotalUnits[i], handTotalTens[i], 0);
}

// Nothing is dealt: the stock turns the round's first card.
void Zip::PrepareDeal()
{
    SkipSolDealToEnd();
    dealing = false;
}

void Zip::OnDealDone()
{
    SolHand* waste = piles[kWaste];
    // A card is turned only onto an empty waste, so a call with one already waiting there doesn't
    // turn another.
    if (stock && waste->Size() == 0) {
        dealing = true;
        stock->DealCards();
        if (SolCard* card = waste->GetTopCard()) {
            card->SetPosition(waste->GetNextX(), waste->GetNextY());
            card->ShowFace();
            card->Show();
        }
    }
    dealing = false;
    if (stock)
        stock->Redraw();
    if (newGameButton)
        newGameButton->Enable();
}

// Offers the discard pile to a card on the waste while fewer than three lie there, and -1
// otherwise; a card already on a hand gets no target.
i32 Zip::FindFoundationFor(SolCard* card)
{
    if (card && card->hand && card->hand->GetLayout() == SOL_PILE_WASTE && piles[kDiscard]->Size() < kDiscards)
        return kDiscard;
    return -1;
}

// Takes the cards out of every pile. Hiding them matters beyond looks: RestoreGame and
// IsSoundBlock tell later discards from cleared cards by their being shown.
void Zip::ClearHand(SolHand& hand)
{
    while (SolCard* card = hand.GetTopCard()) {
        // The history entry is pushed first, while the card still belongs to the hand and is
        // shown.
        card->PushHistory();
        hand.RemoveCard(card);
        card->hand = nullptr;
        card->SetOwner(-1);
        card->Hide();
    }
    hand.SetNextX(hand.homeX);
    hand.SetNextY(hand.homeY);
}

void Zip::AfterMove()
{
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, true);
    for (i32 h = 0; h < kHands; ++h) {
        SolHand& hand = *piles[h];
        if (hand.Size() > 0) {
            // The clock waits for the first card on a hand; a discard alone doesn't start it.
            if (!clockStarted) {
                clockStarted = true;
                StartArcadeClock();
            }
            // 21 is tested first and ClearHand empties the pile, so five cards making 21 count as
            // a twenty-one and not also as a five-card hand.
            if (GetBlackjackTotal(static_cast<i16>(h)) == kBlackjack) {
                GetSolTable().PlaySound(kSoundTwentyOne);
                ClearHand(hand);
                ++twentyOnes;
            }
            if (hand.Size() == 5 && GetBlackjackTotal(static_cast<i16>(h)) < kBlackjack) {
                GetSolTable().PlaySound(kSoundFiveCards);
                ClearHand(hand);
                ++fiveCardHands;
            }
        }
        ShowCount(handTotalUnits[h], handTotalTens[h], GetBlackjackTotal(static_cast<i16>(h)));
    }
    ShowArcadeScore(GetRoundScore() + totalScore);
    ShowCount(twentyOneUnitsDigit, twentyOneTensDigit, twentyOnes);
    ShowCount(fiveCardUnitsDigit, fiveCardTensDigit, fiveCardHands);
    // Cards still standing on the hands don't hold back the end, and roundEnded keeps a later call
    // from ending the round again.
    if (stock && stock->Size() == 0 && piles[kWaste]->Size() == 0 && !roundEnded)
        EndRound(false);
}

// Cards of cleared hands lie in no pile and so stay counted: with 30 in the stock, 1 on the waste
// and 2 discarded, 19 are used.
i32 Zip::CardsUsed()
{
    return 52 - (stock ? stock->Size() : 0) - piles[kWaste]->Size() - piles[kDiscard]->Size();
}

// Worth 0 until a move is made, unless the game is over. With 19 cards used, hands standing at 14
// and 9, one twenty-one and one bust, it gives 23 + 1900 - 100 + 1000 = 2823. The 10000 bonus
// needs all 52 used, so a single discard forfeits it.
i32 Zip::GetRoundScore()
{
    if (!gameOver && NoMovesMade())
        return 0;
    i32 total = 0;
    for (i32 h = 0; h < kHands; ++h)
        if (piles[h]->Size() > 0)
            total += GetBlackjackTotal(static_cast<i16>(h));
    const i32 used = CardsUsed();
    total += 100 * used + (used == 52 ? 10000 : 0);
    return total - 100 * bustCount + 1000 * twentyOnes + 750 * fiveCardHands;
}

void Zip::EndRound(bool quit)
{
    // Set before End runs, so an AfterMove during the ending would not start it again.
    roundEnded = true;
    Round().End(*this, quit);
}

bool Zip::IsWon() { return Round().IsWon(*this); }

void Zip::SaveGame(void* block)
{
    SaveCommon(savedState + kZipBlock.OwnSize());
    // The discard pile's first card is written as its run; the other two stay in the common part
    // at their places, shown and in play.
    WriteSolBlockPiles(kZipBlock, *this, savedState);
    // Bytes 54 and 55, like 106 and 107 below, lie in gaps between fields; zeroing them leaves no
    // stale values in the block.
    savedState[54] = savedState[55] = 0;
    savedState[kTwentyOnesAt] = static_cast<u8>(twentyOnes);
    savedState[kFiveCardsAt] = static_cast<u8>(fiveCardHands);
    savedState[106] = savedState[107] = 0;
    WriteSolBlockField(kZipBlock.fields[2], savedState, secondsLeft);
    WriteSolBlockField(kZipBlock.fields[3], savedState, round);
    WriteSolBlockField(kZipBlock.fields[4], savedState, bustCount);
    WriteSolBlockField(kZipBlock.fields[5], savedState, totalScore);
    std::memcpy(block, savedState, sizeof savedState);
}

void Zip::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kZipBlock.OwnSize());
    // Must come before the search below, which counts on the first discard being back on its pile.
    RestoreSolBlockPiles(kZipBlock, *this, savedState);
    // The second and third discards: the cards in play and shown that no pile holds, at their
    // places on the discard pile.
    SolHand* discard = piles[kDiscard];
    dealing = true;
    // Ends at the first gap: without a first discard the size is 0 when k is 1, and without a
    // second it is still 1 when k is 2.
    for (i32 k = 1; k < kDiscards && discard->Size() == k; ++k) {
        for (i32 i = 0; i < deck->Size(); ++i) {
            SolCard* card = deck->At(i);
            // Cards of cleared hands have no pile either, but they are hidden and so passed over.
            if (card->hand || !card->inPlay || !card->IsVisible() || card->GetX() != kDiscardX ||
                card->GetY() != kDiscardY[k])
                continue;
            discard->AddCard(card);
            card->SetPosition(kDiscardX, kDiscardY[k]);
            break;
        }
    }
    dealing = false;
    twentyOnes = savedState[kTwentyOnesAt];
    fiveCardHands = savedState[kFiveCardsAt];
    round = ReadSolBlockField(kZipBlock.fields[3], savedState);
    bustCount = ReadSolBlockField(kZipBlock.fields[4], savedState);
    totalScore = ReadSolBlockField(kZipBlock.fields[5], savedState);
    ResetArcadeClock();
    // One second is given back, up to the limit: 40 saved comes back as 41.
    secondsLeft = std::min(ReadSolBlockField(kZipBlock.fields[2], savedState) + 1, GetArcadeTimeLimit());
    ShowArcadeTime(false);
    // The clock then stands until AfterMove finds a card on a hand.
    clockStarted = false;
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// The caller must supply SOL_COMMON_SIZE more readable bytes behind region, which size doesn't
// count.
bool Zip::IsSoundBlock(const u8* region, size_t size)
{
    if (!region || size != static_cast<size_t>(kZipBlock.OwnSize()))
        return false;
    // The discards past the first lie shown in no pile at their places: the check of the piles
    // takes them as hidden once they are found there, and only there.
    std::vector<u8> copy(region, region + size + SOL_COMMON_SIZE);
    u8* common = copy.data() + size;
    bool named[52] = {};
    // Bytes 0 to 53 are the card slots; a value of 52 or more names no card.
    for (i32 at = 0; at < 54; ++at)
        if (region[at] < 52)
            named[region[at]] = true;
    const bool firstDiscard = region[53] != kNoCard;
    i32 later = 0;
    for (i32 i = 0; i < 52; ++i) {
        if (named[i] || !common[SOL_COMMON_VISIBLE + i])
            continue;
        // Each card has 8 bytes, x before y: card 5 has its x at offset 40 and its y at 44.
        const i32 x = LittleEndianReader(common + SOL_COMMON_POSITIONS + 8 * i, 4).I32();
        const i32 y = LittleEndianReader(common + SOL_COMMON_POSITIONS + 8 * i + 4, 4).I32();
        const bool place = x == kDiscardX && (y == kDiscardY[1] || y == kDiscardY[2]);
        if (!place || !firstDiscard || !common[SOL_COMMON_IN_PLAY + i])
            return false;
        // Cleared in the copy only, so the caller's block keeps its flags.
        common[SOL_COMMON_VISIBLE + i] = 0;
        ++later;
    }
    if (later > kDiscards - 1)
        return false;
    return IsSoundSolBlock(kZipBlock, copy.data(), size, 0, 52);
}
