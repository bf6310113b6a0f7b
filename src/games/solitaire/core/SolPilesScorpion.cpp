// The pile classes of Scorpion to Yukon (games 27-34), Fun and Zip (46, 47), Baroness (2) and
// Betsy (4).
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

namespace {

constexpr i32 kBaroness = 2;
constexpr i32 kBetsy = 4;
constexpr i32 kScorpion = 27;
constexpr i32 kSeaHaven = 28;
constexpr i32 kShamrock = 29;
constexpr i32 kSlide = 30;
constexpr i32 kSpider = 31;
constexpr i32 kStrategy = 32;
constexpr i32 kTriplets = 33;
constexpr i32 kYukon = 34;
constexpr i32 kFun = 46;
constexpr i32 kZip = 47;

constexpr i32 kDownStep = 17;
constexpr i32 kNarrowRightStep = 12;
constexpr i32 kStrategyWaste = 8;
constexpr i32 kBlackjack = 21;
constexpr i32 kSoundBust = 7008;
constexpr i32 kSoundBlackjack = 7004;

i32 StockSize()
{
    return solGame && solGame->stock ? solGame->stock->Size() : 0;
}

// Taking the waste's card turns the next stock card onto it, outside undo (and, where asked,
// only while the game still has moves).
void TurnNextStockCard(SolHand& pile, bool whileMovesLeft)
{
    Solitaire_Game* game = solGame;
    if (!game || game->undoing || pile.GetLayout() != SOL_PILE_WASTE || !game->stock)
        return;
    if (whileMovesLeft && !game->MovesLeft())
        return;
    game->stock->DealCards();
}

// The blackjack count of a card: court cards 10, an ace 1.
i32 CountOf(const SolCard* card) { return card->GetRank() > 10 ? 10 : card->GetRank(); }

}  // namespace

void ScorpionHand::Init(i32 index) { InitSolPile(*this, kScorpion, index); }

void SeaHavenHand::Init(i32 index) { InitSolPile(*this, kSeaHaven, index); }

void ShamrockHand::Init(i32 index) { InitSolPile(*this, kShamrock, index); }

void ShamrockHand::AddCard(SolCard* card)
{
    if (card && solGame && !solGame->undoing && GetLayout() == SOL_PILE_FOUNDATION && emptyRank == 0)
        SetFoundationBaseRank(card);
    SolHand::AddCard(card);
}

void ShamrockHand::AddCardOffset() { m_nextX += kNarrowRightStep; }

void ShamrockHand::RemoveCardOffset() { m_nextX -= kNarrowRightStep; }

void SlideHand::Init(i32 index) { InitSolPile(*this, kSlide, index); }

bool SlideHand::CanAccept(SolCard* card)
{
    return GetLayout() == SOL_PILE_TABLEAU && Size() == 0 && LiesOn(card, SOL_PILE_WASTE);
}

void SlideHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    TurnNextStockCard(*this, false);
}

void SlideHand::AddCardOffset() { StepNextPlace(kDownStep, kNarrowRightStep); }

void SlideHand::RemoveCardOffset() { StepNextPlace(-kDownStep, -kNarrowRightStep); }

// The five foundation rows overlap: each is drawn over the one above it.
i32 SlideHand::GetTopPriority()
{
    if (GetLayout() == SOL_PILE_FOUNDATION)
        return Size() + 5 + 10 * GetHandNumber();
    return Size() + 5;
}

void SpiderHand::Init(i32 index) { InitSolPile(*this, kSpider, index); }

void StrategyHand::Init(i32 index) { InitSolPile(*this, kStrategy, index); }

// Nothing is built on the foundations, nor moved between columns, until the stock and the waste
// are both played out.
bool StrategyHand::CanAccept(SolCard* card)
{
    const bool foundation = GetLayout() == SOL_PILE_FOUNDATION;
    if (foundation || (GetLayout() == SOL_PILE_TABLEAU && LiesOn(card, SOL_PILE_TABLEAU))) {
        SolHand* waste = solGame ? solGame->GetHand(kStrategyWaste) : nullptr;
        if (StockSize() != 0 || (waste && waste->Size() > 0))
            return false;
    }
    return SolHand::CanAccept(card);
}

// An empty stock turns nothing: no empty move is recorded for an undo to take back.
void StrategyHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    if (StockSize() != 0)
        TurnNextStockCard(*this, false);
}

void TripletsHand::Init(i32 index) { InitSolPile(*this, kTriplets, index); }

void TripletsHand::AddCard(SolCard* card)
{
    SolHand::AddCard(card);
    if (GetLayout() == SOL_PILE_FOUNDATION && solGame && solGame->IsWon())
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

void TripletsHand::AddCardOffset() { m_nextX += kNarrowRightStep; }

void TripletsHand::RemoveCardOffset() { m_nextX -= kNarrowRightStep; }

void YukonHand::Init(i32 index) { InitSolPile(*this, kYukon, index); }

void ZipHand::Init(i32 index) { InitSolPile(*this, kZip, index); }

bool ZipHand::WouldBust(SolCard* card) const
{
    if (!card || GetLayout() != SOL_PILE_TABLEAU || !LiesOn(card, SOL_PILE_WASTE))
        return false;
    i32 total = CountOf(card);
    for (i32 i = 0; i < Size(); ++i)
        total += CountOf(At(i));
    return total > kBlackjack;
}

bool ZipHand::CanAccept(SolCard* card) { return !WouldBust(card) && SolHand::CanAccept(card); }

// The bust is counted where a drop is refused, so that merely asking a pile costs nothing.
void ZipHand::OnDropRefused(SolCard* card)
{
    if (!WouldBust(card) || !solGame)
        return;
    ++solGame->bustCount;
    GetSolTable().PlaySound(kSoundBust);
}

void ZipHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    TurnNextStockCard(*this, true);
}

void FunHand::Init(i32 index) { InitSolPile(*this, kFun, index); }

void FunHand::AddCard(SolCard* card)
{
    SolHand::AddCard(card);
    if (solGame && solGame->GetBlackjackTotal(static_cast<i16>(GetHandNumber())) == kBlackjack)
        GetSolTable().PlaySound(kSoundBlackjack);
}

void FunHand::RemoveCard(SolCard* card)
{
    SolHand::RemoveCard(card);
    TurnNextStockCard(*this, true);
}

void BaronessHand::Init(i32 index) { InitSolPile(*this, kBaroness, index); }

void BetsyHand::Init(i32 index) { InitSolPile(*this, kBetsy, index); }

bool BetsyHand::CanAccept(SolCard* card)
{
    if (!card || LiesUnderTopOf(card, SOL_PILE_WASTE) || LiesOn(card, SOL_PILE_FOUNDATION) || Size() >= capacity)
        return false;
    if (GetLayout() == SOL_PILE_TABLEAU)
        return emptyRule != 0 && !LiesOn(card, SOL_PILE_TABLEAU);
    if (GetLayout() != SOL_PILE_FOUNDATION)
        return false;
    const i32 step = GetHandNumber();
    const SolCard* top = GetTopCard();
    const i32 base = top ? top->GetRank() : step;
    i32 wanted = base + step;
    if (wanted > 13)
        wanted -= 13;
    return base != 13 && card->GetRank() == wanted;
}
