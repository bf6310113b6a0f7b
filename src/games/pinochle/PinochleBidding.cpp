// The computer's value of a hand for each trump and its bid in the auction.
#include "games/pinochle/PinochleAI.h"

#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "games/pinochle/PinochleGame.h"

// Sets the game's trump and rebuilds the player's meld, so the caller must not count on either
// afterwards. Example: meld 40, two aces (40), three tens (30) and six trumps (3 beyond the third,
// 60) give 170. In double pack a hand without king and queen of trump is worth 0, whatever else it
// holds.
int PinochleAI::ValueForTrump(PinochlePlayer* player, int t)
{
    m_game.trumpSuit = static_cast<i16>(t);
    player->ClearMeldList();
    int value = ComputeMeld(player);
    const PinochleHand& hand = player->hand;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        value += 20 * hand.CountSuitInRange(suit, ACEHIGH, ACEHIGH) + 10 * hand.CountSuitInRange(suit, TEN, TEN);
    const int trumps = hand.CountSuit(t);
    if (trumps > 3)
        value += (trumps - 3) * 20;
    if (m_game.GetGameType() == PGT_DOUBLEPACK && (!hand.FindCard(KING, t) || !hand.FindCard(QUEEN, t)))
        value = 0;
    return value;
}

// Tries each suit as trump and stores the best in trumpChoice; on equal values the later suit
// wins. The meld points are read straight after each ValueForTrump, since the next call replaces
// them. The game's trumpSuit is left at the last suit tried, not the best.
i16 PinochleAI::EvaluateBid(PinochlePlayer* player, PinTrumpValues* perTrump)
{
    int best = 0;
    int bestMeld = 0;
    for (int t = CLUBS; t <= SPADES; ++t) {
        const int value = ValueForTrump(player, t);
        if (perTrump != nullptr) {
            perTrump->value[t] = value;
            perTrump->meld[t] = player->meldPoints;
        }
        if (value >= best) {
            best = value;
            player->trumpChoice = static_cast<i16>(t);
            bestMeld = player->meldPoints;
        }
    }
    DebugPrintf("ai: %s will bid %d with %d in meld\n", player->GetName(), best, bestMeld);
    return static_cast<i16>(best);
}

// Returns the new bid, or 0 to pass, also when a partner or opponent is missing.
i16 PinochleAI::BidForValue(PinochlePlayer* player, int v)
{
    const int high = m_game.highBid;
    const PinochlePlayer* partner = player->GetPartner();
    const PinochlePlayer* left = player->GetLeftOpponent();
    const PinochlePlayer* right = player->GetRightOpponent();
    if (partner == nullptr || left == nullptr || right == nullptr)
        return 0;
    // A side far from the target bids harder against opponents close to it.
    if (left->hasBid || right->hasBid) {
        if (m_game.GetGameType() == PGT_DOUBLEPACK) {
            // With the partner at 1500 (2050 to go) and the left opponent at 3100 (450 to go), v
            // rises by 100.
            if (3550 - partner->gameScore > 2000 && 3550 - left->gameScore < 500)
                v += 100;
        } else if (1000 - partner->gameScore > 400 && 1000 - left->gameScore < 100) {
            v += 50;
        }
    }
    // With both opponents out, the partner's bid is raised by 50 or not at all: for v 300, a high
    // bid of 250 becomes 300 and 260 gives a pass.
    if (left->passed && right->passed && partner->hasBid)
        return static_cast<i16>(high <= v - 50 ? high + 50 : 0);
    // With 100 or more in hand it jumps by 50 on a draw of 6 or higher, so equal hands do not bid
    // alike each time.
    if (high <= v - 100 && RandomRange(1, 10) >= 6)
        return static_cast<i16>(high + 50);
    return static_cast<i16>(high <= v - 10 ? high + 10 : 0);
}

i16 PinochleAI::ChooseBid(PinochlePlayer* player)
{
    const int v = EvaluateBid(player) + (m_game.GetGameType() == PGT_DOUBLEPACK ? 100 : 50);
    return BidForValue(player, v);
}
