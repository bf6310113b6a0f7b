/*
 * Translates the engine's calls and cards into the small numbers the table passes around, and
 * back. The three record builders set the kind and the fields that kind uses, leaving the rest at
 * zero. A call travels as one index, a card as a rank and a suit, each of which has two numberings
 * that the conversion functions link. The constant tables turn numbers into the engine's own
 * objects, so their order must match the arithmetic that indexes them.
 */
#include "games/bridge/table/BridgeEvent.h"

#include "games/bridge/model/BridgeAssert.h"

#include <cstdio>

namespace {

const BridgeBidOddTricks* const kLevels[7] = {&BridgeBid::OneOddTrick,   &BridgeBid::TwoOddTricks,
                                              &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                              &BridgeBid::FiveOddTricks,  &BridgeBid::SixOddTricks,
                                              &BridgeBid::SevenOddTricks};
const BridgeBidDenomination* const kDenominations[5] = {
    &BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination, &BridgeBid::HeartsDenomination,
    &BridgeBid::SpadesDenomination, &BridgeBid::NotrumpDenomination};
// Ace first, as the rank value counts.
const BridgeCardRank* const kRanks[13] = {&BridgeCard::AceRank,  &BridgeCard::KingRank,  &BridgeCard::QueenRank,
                                          &BridgeCard::JackRank, &BridgeCard::TenRank,   &BridgeCard::NineRank,
                                          &BridgeCard::EightRank, &BridgeCard::SevenRank, &BridgeCard::SixRank,
                                          &BridgeCard::FiveRank, &BridgeCard::FourRank,  &BridgeCard::ThreeRank,
                                          &BridgeCard::TwoRank};
// Indexed by suit number minus one; Diamonds stand before Clubs here, unlike in kDenominations.
const BridgeCardSuit* const kSuits[4] = {&BridgeCard::DiamondsSuit, &BridgeCard::ClubsSuit, &BridgeCard::HeartsSuit,
                                         &BridgeCard::SpadesSuit};

}  // namespace

BridgeEventRecord BridgeEventRecord::Deal(u32 uDealNumber)
{
    BridgeEventRecord ber;
    ber.m_cKind = DEAL;
    ber.m_uDealNumber = uDealNumber;
    return ber;
}

BridgeEventRecord BridgeEventRecord::Call(BridgeCall bc)
{
    BridgeEventRecord ber;
    ber.m_cKind = CALL;
    ber.m_cCallIndex = BridgeCallIndex(bc);
    return ber;
}

BridgeEventRecord BridgeEventRecord::Card(BridgeCard bc)
{
    BridgeEventRecord ber;
    ber.m_cKind = CARD;
    ber.m_cCardRank = static_cast<i8>(bc.GetRank().GetValue());
    ber.m_cCardSuit = static_cast<i8>(bc.GetSuit().ToShort());
    return ber;
}

// Three Hearts gives 3 + 5 * 2 + 2 = 15, and Seven Notrump gives 37, the last index.
i8 BridgeCallIndex(BridgeCall bc)
{
    if (bc.GetType() == BridgeCall::Double)
        return 1;
    if (bc.GetType() == BridgeCall::Redouble)
        return 2;
    // The bid is read only past this test; a call of no other listed type counts as a pass.
    if (bc.GetType() != BridgeCall::Bid)
        return 0;
    const BridgeBid bb = bc.GetBid();
    return static_cast<i8>(3 + 5 * (bb.GetOddTricks().GetLevel() - 1) + (bb.GetDenomination().ToShort() - 1));
}

// Undoes BridgeCallIndex: for 15, 12 / 5 = 2 picks three odd tricks and 12 % 5 = 2 picks Hearts.
bool BridgeCallFromIndex(i32 nIndex, BridgeCall& bcOut)
{
    if (nIndex < 0 || nIndex > BRIDGE_LAST_CALL_INDEX)
        return false;
    if (nIndex == 0)
        bcOut = BridgeCall::Pass;
    else if (nIndex == 1)
        bcOut = BridgeCall::Double;
    else if (nIndex == 2)
        bcOut = BridgeCall::Redouble;
    else
        bcOut = BridgeBid(*kLevels[(nIndex - 3) / 5], *kDenominations[(nIndex - 3) % 5]);
    return true;
}

// Rank and suit fall back separately, so rank 0 with suit 3 reports once and gives the Two of
// Hearts.
BridgeCard BridgeCardFromView(i32 nRankValue, i32 nSuitNumber)
{
    const BridgeCardRank* pbcr = &BridgeCard::TwoRank;
    const BridgeCardSuit* pbcs = &BridgeCard::ClubsSuit;
    if (BRIDGE_GAME_ASSERT(nRankValue >= 1 && nRankValue <= 13))
        pbcr = kRanks[nRankValue - 1];
    if (BRIDGE_GAME_ASSERT(nSuitNumber >= 1 && nSuitNumber <= 4))
        pbcs = kSuits[nSuitNumber - 1];
    return BridgeCard(*pbcr, *pbcs);
}

// An Ace goes from 1 to 14 and a Two from 13 to 2. The range is not checked, and the same
// subtraction serves both ways.
i16 BridgeRankFromViewRank(i16 shRankValue) { return static_cast<i16>(15 - shRankValue); }
i16 BridgeViewRankFromRank(i16 shRank) { return static_cast<i16>(15 - shRank); }

i16 BridgeSuitFromViewSuit(i16 shSuitNumber)
{
    // Clubs and Diamonds trade places; Hearts and Spades keep theirs.
    static const i16 kSwap[5] = {0, 2, 1, 3, 4};
    return shSuitNumber >= 0 && shSuitNumber <= 4 ? kSwap[shSuitNumber] : 0;
}

// The swap is its own inverse (1 becomes 2, 2 becomes 1), so one table serves both directions; a
// suit outside 0 to 4 becomes 0.
i16 BridgeViewSuitFromSuit(i16 shSuit) { return BridgeSuitFromViewSuit(shSuit); }

void BridgeCardEventText(i16 shRank, i16 shSuit, char* pText, size_t size)
{
    static const char* const kSuitLetters[5] = {"", "C", "D", "H", "S"};
    const char* pSuit = shSuit >= 1 && shSuit <= 4 ? kSuitLetters[shSuit] : "";
    // Ranks without a letter are printed as numbers, so 10 with suit 4 reads "10S"; snprintf cuts
    // the text to the buffer's size.
    switch (shRank) {
    case 14: std::snprintf(pText, size, "A%s", pSuit); break;
    case 13: std::snprintf(pText, size, "K%s", pSuit); break;
    case 12: std::snprintf(pText, size, "Q%s", pSuit); break;
    case 11: std::snprintf(pText, size, "J%s", pSuit); break;
    default: std::snprintf(pText, size, "%hd%s", shRank, pSuit); break;
    }
}
