// The one-byte values of Bridge: cards, rank and card sets, bids, calls, contracts, seats and
// sides, their bytes, their stepping and the fallbacks after a reported check.
#include "games/bridge/BridgeTestSupport.h"

#include "games/bridge/model/BridgeCall.h"

#include <functional>

namespace {

using B = BridgeCard;

// AddRank reports a rank already in the set, so a list with the same rank twice would put an extra
// report in the log.
BridgeRankBunch Ranks(std::initializer_list<const BridgeCardRank*> ranks)
{
    BridgeRankBunch brb;
    for (const BridgeCardRank* rank : ranks)
        brb.AddRank(*rank);
    return brb;
}

BridgeBid MakeBid(const BridgeBidOddTricks& level, const BridgeBidDenomination& denomination)
{
    return BridgeBid(level, denomination);
}

// The value is a function, so it is worked out inside the loop, where a report can be tied to its
// case. Yes-or-no answers come back as 1.
struct ByteCase {
    const char* name;
    std::function<int()> value;
    int expected;
};

TEST(BridgeValues, BytesAndResults)
{
    BridgeAssertLog log;
    // These two bids are captured by reference in the table and must outlive the loop that calls
    // it. Their bytes are 0x11 and 0x75: the level in the high half, the denomination in the low
    // half, clubs 1 to notrump 5.
    const BridgeBid oneClub = MakeBid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination);
    const BridgeBid sevenNT = MakeBid(BridgeBid::SevenOddTricks, BridgeBid::NotrumpDenomination);
    // A card keeps its suit in the high half and its rank in the low half, two as 1 and ace as 13.
    // A contract is the bid's byte with two flag bits: 1C is 0x11, doubled adds 0x08 for 0x19,
    // redoubled adds 0x80 for 0x91, and undoubled has both for 0x99. Pass, double and redouble use
    // high halves above the seven levels. A rank's place from the top counts only unplayed cards,
    // so with ace and queen gone the jack is second to the king.
    const ByteCase cases[] = {
        {"two of clubs", [] { return B(B::TwoRank, B::ClubsSuit).GetByte(); }, 0x11},
        {"ace of spades", [] { return B(B::AceRank, B::SpadesSuit).GetByte(); }, 0x4D},
        {"no card", [] { return B().GetByte(); }, 0xFF},
        {"1C undoubled", [&] { return BridgeContract(BridgeContract::Undoubled, oneClub).GetByte(); }, 0x99},
        {"1C doubled", [&] { return BridgeContract(BridgeContract::Doubled, oneClub).GetByte(); }, 0x19},
        {"1C redoubled", [&] { return BridgeContract(BridgeContract::Redoubled, oneClub).GetByte(); }, 0x91},
        {"7NT undoubled", [&] { return BridgeContract(BridgeContract::Undoubled, sevenNT).GetByte(); }, 0xFD},
        {"no contract", [] { return BridgeContract().GetByte(); }, 0x00},
        {"1NT", [] { return MakeBid(BridgeBid::OneOddTrick, BridgeBid::NotrumpDenomination).GetByte(); }, 0x15},
        {"2C", [] { return MakeBid(BridgeBid::TwoOddTricks, BridgeBid::ClubsDenomination).GetByte(); }, 0x21},
        {"1NT below 2C",
         [] {
             // The level sits in the high half of the byte, so it decides before the denomination:
             // 0x15 is below 0x21 although notrump ranks above clubs.
             return MakeBid(BridgeBid::OneOddTrick, BridgeBid::NotrumpDenomination) <
                    MakeBid(BridgeBid::TwoOddTricks, BridgeBid::ClubsDenomination);
         },
         1},
        {"pass", [] { return BridgeCall(BridgeCall::Pass).GetByte(); }, 0xB0},
        {"double", [] { return BridgeCall(BridgeCall::Double).GetByte(); }, 0xC0},
        {"redouble", [] { return BridgeCall(BridgeCall::Redouble).GetByte(); }, 0xD0},
        {"3H call", [] { return BridgeCall(MakeBid(BridgeBid::ThreeOddTricks, BridgeBid::HeartsDenomination)).GetByte(); },
         0x33},
        {"3H call is a bid",
         [] { return BridgeCall(MakeBid(BridgeBid::ThreeOddTricks, BridgeBid::HeartsDenomination)).GetType() == BridgeCall::Bid; },
         1},
        {"1C doubled reads doubled",
         [&] { return BridgeContract(BridgeContract::Doubled, oneClub).GetType() == BridgeContract::Doubled; }, 1},
        {"1C redoubled keeps its bid",
         [&] { return BridgeContract(BridgeContract::Redoubled, oneClub).GetBid() == oneClub; }, 1},
        {"7NT undoubled keeps its bid",
         [&] { return BridgeContract(BridgeContract::Undoubled, sevenNT).GetBid() == sevenNT; }, 1},
        {"value of the two", [] { return B::TwoRank.GetValue(); }, 13},
        {"value of the ace", [] { return B::AceRank.GetValue(); }, 1},
        {"diamonds short", [] { return B::DiamondsSuit.ToShort(); }, 1},
        {"clubs short", [] { return B::ClubsSuit.ToShort(); }, 2},
        {"hearts short", [] { return B::HeartsSuit.ToShort(); }, 3},
        {"spades short", [] { return B::SpadesSuit.ToShort(); }, 4},
        {"after the ace the two", [] { return B::AceRank.GetNextHigher() == B::TwoRank; }, 1},
        {"before the two the ace", [] { return B::TwoRank.GetNextLower() == B::AceRank; }, 1},
        {"after spades clubs", [] { return B::SpadesSuit.GetNextHigher() == B::ClubsSuit; }, 1},
        {"before clubs spades", [] { return B::ClubsSuit.GetNextLower() == B::SpadesSuit; }, 1},
        {"jack from the top, A Q played", [] { return B::JackRank.GetRankFromTop(Ranks({&B::AceRank, &B::QueenRank})); }, 2},
        {"jack from the top, none played", [] { return B::JackRank.GetRankFromTop(BridgeRankBunch()); }, 4},
        {"king from the top, A played", [] { return B::KingRank.GetRankFromTop(Ranks({&B::AceRank})); }, 1},
        {"queen from the top, K played", [] { return B::QueenRank.GetRankFromTop(Ranks({&B::KingRank})); }, 2},
        {"complement of nothing", [] { return (~BridgeRankBunch()).GetBits(); }, 0x1FFF},
        {"its count", [] { return (~BridgeRankBunch()).GetCount(); }, 13},
        {"full card set count", [] { BridgeCardBunch b; b.Fill(); return b.GetCount(); }, 52},
        {"full card set missing", [] { BridgeCardBunch b; b.Fill(); return b.GetMissingCount(); }, 0},
        {"highest of 2S AH is 2S",
         [] {
             BridgeCardBunch b;
             b.AddCard(B(B::TwoRank, B::SpadesSuit));
             b.AddCard(B(B::AceRank, B::HeartsSuit));
             // Suit decides before rank, so the two of spades, 0x41, comes out ahead of the ace of
             // hearts.
             BridgeCard highest = b.RemoveHighestCard();
             // Two results in one number: the card's byte times 100 plus the cards left, here 65 *
             // 100 + 1 = 6501. A card that was returned but not removed would give 6502.
             return highest.GetByte() * 100 + b.GetCount();
         },
         0x41 * 100 + 1},
        {"union and difference",
         [] {
             // The ace is in both sets, so the union must hold it once and the difference must
             // drop it.
             BridgeRankBunch a = Ranks({&B::TwoRank, &B::AceRank}), b = Ranks({&B::AceRank, &B::KingRank});
             // The union goes in the high 16 bits and the difference in the low 16. The two is bit
             // 0, the king bit 11 and the ace bit 12, so the union is 0x1801 and the difference
             // 0x0001.
             return (a + b).GetBits() * 0x10000 + (a - b).GetBits();
         },
         0x1801 * 0x10000 + 0x0001},
        {"after seven comes one", [] { return BridgeBid::SevenOddTricks.GetNextHigher() == BridgeBid::OneOddTrick; }, 1},
        {"level of seven", [] { return BridgeBid::SevenOddTricks.GetLevel(); }, 7},
        {"level of three", [] { return BridgeBid::ThreeOddTricks.GetLevel(); }, 3},
        {"after notrump clubs",
         [] { return BridgeBid::NotrumpDenomination.GetNextHigher() == BridgeBid::ClubsDenomination; }, 1},
        {"hearts to its suit", [] { return BridgeBid::HeartsDenomination.ToSuit() == B::HeartsSuit; }, 1},
        {"the suit's denomination",
         [] { return B::DiamondsSuit.GetDenomination() == BridgeBid::DiamondsDenomination; }, 1},
        {"after west north", [] { return BridgeSeat::West.GetNextSeat() == BridgeSeat::North; }, 1},
        {"before north west", [] { return BridgeSeat::North.GetPreviousSeat() == BridgeSeat::West; }, 1},
        {"partner of east", [] { return BridgeSeat::East.GetPartnerSeat() == BridgeSeat::West; }, 1},
        {"side of south", [] { return BridgeSeat::South.GetSide() == BridgeSide::NorthSouth; }, 1},
        {"opposing side of EW", [] { return BridgeSide::EastWest.GetOpposingSide() == BridgeSide::NorthSouth; }, 1},
        {"seat bytes N E S W",
         [] {
             // One decimal digit a seat: North's byte is 4, and they fall to 1 for West.
             return BridgeSeat::North.GetByte() * 1000 + BridgeSeat::East.GetByte() * 100 +
                    BridgeSeat::South.GetByte() * 10 + BridgeSeat::West.GetByte();
         },
         4321},
        {"seat codes N E S W",
         [] {
             // The codes run the other way from the bytes, 0 for North to 3 for West. North's 0 is
             // the leading digit, so 0123 reads as 123.
             return BridgeSeat::North.GetSeatCode() * 1000 + BridgeSeat::East.GetSeatCode() * 100 +
                    BridgeSeat::South.GetSeatCode() * 10 + BridgeSeat::West.GetSeatCode();
         },
         123},
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(c.value(), c.expected) << c.name;
        // Taking the log after each value names the case that reported and keeps its report from
        // being blamed on the next one.
        EXPECT_TRUE(log.Take().empty()) << c.name << " reports nothing";
    }
}

// Each fallback after a failed check: the answer given and the one report made.
struct FallbackCase {
    // Names the rule under test; it is printed with a failure, since the cases share one loop.
    const char* name;
    std::function<bool()> answersFallback;
    // The text of each failed check, in the order they fail. The list is empty where the fallback
    // is silent, and has several entries where one call fails more than one check.
    std::vector<std::string> reports;
};

TEST(BridgeValues, FallbacksReportOnce)
{
    BridgeAssertLog log;
    // Shared by the two cases about missing ranks, which capture it by reference and only read it.
    BridgeRankBunch full;
    full.Fill();
    // BridgeFromByte builds values from bytes no real card, bid or call has. In 0x5A the suit is
    // 5, one past spades; in 0x1E the rank is 14, one past the ace; in 0x83 the level is 8. The
    // case of a pass's bid returns true whatever it gets, so only its reports are tested: the
    // wrong type first, then the level and the denomination.
    const FallbackCase cases[] = {
        {"a card of no suit reads as spades",
         [] { return BridgeFromByte<BridgeCard>(0x5A).GetSuit() == B::SpadesSuit; }, {"0"}},
        {"a card of no rank reads as the ace",
         [] { return BridgeFromByte<BridgeCard>(0x1E).GetRank() == B::AceRank; }, {"0"}},
        {"the highest of an empty set is the two", [] { return BridgeRankBunch().GetHighestRank() == B::TwoRank; },
         {"!IsEmpty()"}},
        {"the lowest of an empty set is the ace", [] { return BridgeRankBunch().GetLowestRank() == B::AceRank; },
         {"!IsEmpty()"}},
        {"the highest missing of a full set is the two",
         [&] { return full.GetHighestMissingRank() == B::TwoRank; }, {"!IsFull()"}},
        {"the lowest missing of a full set is the ace", [&] { return full.GetLowestMissingRank() == B::AceRank; },
         {"!IsFull()"}},
        {"adding a rank twice leaves the set",
         [] {
             BridgeRankBunch brb = Ranks({&B::TenRank});
             brb.AddRank(B::TenRank);
             // The second add is reported and must not disturb the set, for instance by toggling
             // the rank out again.
             return brb == Ranks({&B::TenRank});
         },
         {"!ContainsRank(bcrAdd)"}},
        {"removing an absent rank leaves the set",
         [] {
             BridgeRankBunch brb;
             brb.RemoveRank(B::TenRank);
             // Removing a rank that is not there must not switch it on.
             return brb.IsEmpty();
         },
         {"ContainsRank(bcrRemove)"}},
        {"adding ranks to no suit changes nothing",
         [] {
             BridgeCardBunch bcb;
             // Suit 5 has no place in the set, so the ranks must be dropped and not filed under
             // some other suit.
             bcb.AddRanksInSuit(BridgeFromByte<BridgeCardSuit>(0x50), Ranks({&B::TenRank}));
             return bcb.IsEmpty();
         },
         {"0"}},
        {"removing ranks of no suit changes nothing",
         [] {
             BridgeCardBunch bcb;
             // Starting from a full set means that a removal from any suit at all would show.
             bcb.Fill();
             bcb.RemoveRanksInSuit(BridgeFromByte<BridgeCardSuit>(0x50), Ranks({&B::TenRank}));
             return bcb.IsFull();
         },
         {"0"}},
        {"the ranks of no suit are the clubs, unreported",
         [] {
             BridgeCardBunch bcb;
             bcb.AddCard(B(B::NineRank, B::ClubsSuit));
             // Reading is more lenient than adding or removing: an unknown suit quietly gives the
             // ranks held in clubs. The nine is placed there so that the answer differs from an
             // empty set.
             return bcb.GetRanksInSuit(BridgeFromByte<BridgeCardSuit>(0x50)) == Ranks({&B::NineRank});
         },
         {}},
        {"the denomination of no suit is notrump",
         [] { return BridgeFromByte<BridgeCardSuit>(0x50).GetDenomination() == BridgeBid::NotrumpDenomination; },
         {"0"}},
        {"notrump to a suit gives clubs", [] { return BridgeBid::NotrumpDenomination.ToSuit() == B::ClubsSuit; },
         {"m_ucDenomination != BridgeBid::NotrumpDenomination.m_ucDenomination"}},
        {"a bid of no level reads as one",
         [] { return BridgeFromByte<BridgeBid>(0x83).GetOddTricks() == BridgeBid::OneOddTrick; }, {"0"}},
        {"a bid of no denomination reads as clubs",
         [] { return BridgeFromByte<BridgeBid>(0x16).GetDenomination() == BridgeBid::ClubsDenomination; }, {"0"}},
        {"a call's bid of no denomination reads as notrump",
         [] {
             // The same byte 0x16 read as a plain bid falls back to clubs, but through a call it
             // falls back to notrump. The level of one is kept in both.
             return BridgeFromByte<BridgeCall>(0x16).GetBid() ==
                    MakeBid(BridgeBid::OneOddTrick, BridgeBid::NotrumpDenomination);
         },
         {"0"}},
        {"a contract's bid of no denomination reads as notrump",
         [] {
             // 0xBE has both flag bits of an undoubled contract. Without them it is 0x36: level
             // three, which is kept, and denomination 6, which does not exist and becomes notrump.
             return BridgeFromByte<BridgeContract>(0xBE).GetBid() ==
                    MakeBid(BridgeBid::ThreeOddTricks, BridgeBid::NotrumpDenomination);
         },
         {"0"}},
        {"the bid of a pass", [] { BridgeCall(BridgeCall::Pass).GetBid(); return true; },
         {"GetType() == Bid", "0", "0"}},
        {"a contract of no type is refused by report",
         [] {
             // The constructor reports the missing type but still yields an object, and that
             // object must read as no contract even though a real bid was passed in.
             BridgeContract bc(BridgeContract::NoContract, MakeBid(BridgeBid::OneOddTrick, BridgeBid::ClubsDenomination));
             return bc.GetType() == BridgeContract::NoContract;
         },
         {"bct != NoContract"}},
        {"comparing no card",
         [] { return BridgeCard() == BridgeCard(B::TwoRank, B::ClubsSuit) ? false : true; },
         {"(m_ucSuitAndRank & 0x0Fu) != 0x0Fu", "(m_ucSuitAndRank & 0xF0u) != 0xF0u"}},
        {"comparing with no call",
         [] { return BridgeCall(BridgeCall::Pass) != BridgeCall(); },
         {"bcRHS.m_ucTypeAndBid != 0xFFu"}},
        {"a call from no bid",
         [] { BridgeCall call{BridgeBid()}; return call.GetByte() == 0xFF; },
         {"(bb.m_ucOddTricksAndDenomination & 0x0Fu) != 0x0Fu", "(bb.m_ucOddTricksAndDenomination & 0xF0u) != 0xF0u"}},
    };
    for (const FallbackCase& c : cases) {
        // The answer is taken before the log is read, so the reports compared next are the ones
        // this case has just made. Reading the log also empties it for the following case.
        EXPECT_TRUE(c.answersFallback()) << c.name;
        EXPECT_EQ(log.Take(), c.reports) << c.name;
    }
}

}  // namespace
