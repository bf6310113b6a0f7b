// Line codes: the auction's calls coded for each partnership, the written names and their
// values, read back by a decoder of their own, and overflowed lines.
#include "games/bridge/BridgeAITestSupport.h"

#include "games/bridge/ai/BridgeAICall.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/model/BridgeLine.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>

namespace {

// Checks the packed number that stands for one partnership's calls, one hex digit per call plus
// extra D digits for jumps, from several independent directions. A table pins the codes that
// filling a situation gives for chosen auctions, and a list of names is read to values and decoded
// back by rules written out here. Random auctions then compare the filled codes with the same
// calls spelled as text. The last test follows an overflowed code into the choice of a call, where
// it must end in a pass.
static_assert(BridgeLine("1C") == 0x1 && BridgeLine("2C") == 0x6 && BridgeLine("3C") == 0xD6);
static_assert(BridgeLine("4C") == 0xDD6 && BridgeLine("1N") == 0x5 && BridgeLine("2N") == 0xA);
static_assert(BridgeLine("3N") == 0xDA && BridgeLine("OPEN") == LINE_OPEN && LINE_Pa == 0xE);

// One auction and the situation expected for the seat about to call. The own line belongs to that
// seat's side, the opposing line to the other.
struct LineCase {
    const char* name;
    char dealer;
    const char* calls;
    u32 own;
    u32 opposing;
    // Counted from the dealer, not from the opener: after "P P 1C P" the dealer is to call again,
    // so the value is 1.
    int seatPosition;
    // Expected to be 1 when nobody has bid yet, as the three-pass case shows.
    int ownSideBidLast;
    // Describes the last bid as it stands. Passes leave the flag set, a redouble swaps it for the
    // other flag, and a new bid clears both.
    int doubled = 0;
    int redoubled = 0;
};

TEST(BridgeAILine, AuctionsToLines)
{
    BridgeAssertLog log;
    const LineCase cases[] = {
        // Named values, each as the own line of a real auction.
        {"LINE_1C: partner opens, RHO passes", 'N', "1C P", BridgeLine("1C"), 0xE, 3, 1},
        {"LINE_Db: partner doubled 1C", 'N', "1C X P", BridgeLine("Db"), 0x1E, 4, 0, 1},
        {"LINE_1C1D: the player's 1C, partner's 1D", 'N', "1C P 1D P", BridgeLine("1C1D"), 0xEE, 1, 1},
        {"LINE_1C2C", 'N', "1C P 2C P", BridgeLine("1C2C"), 0xEE, 1, 1},
        {"LINE_1C3C", 'N', "1C P 3C P", BridgeLine("1C3C"), 0xEE, 1, 1},
        {"LINE_1C2D", 'N', "1C P 2D P", BridgeLine("1C2D"), 0xEE, 1, 1},
        {"LINE_1C2N", 'N', "1C P 2N P", BridgeLine("1C2N"), 0xEE, 1, 1},
        {"LINE_1C3N", 'N', "1C P 3N P", BridgeLine("1C3N"), 0xEE, 1, 1},
        {"LINE_DbPa after a new bid by the opener", 'N', "1C X P P 1D", BridgeLine("DbPa"), 0x1E2, 2, 0},
        {"LINE_Pa1D: RHO opens, all pass to partner's 1D", 'N', "1C P P 1D P", BridgeLine("Pa1D"), 0x1EE, 2, 1},
        {"LINE_PaDbPa", 'N', "1C P P X P P 1D", BridgeLine("PaDbPa"), 0x1EE2, 4, 0},
        {"LINE_3N4C4D4H", 'N', "3N P 4C P 4D P 4H P", BridgeLine("3N4C4D4H"), 0xEEEE, 1, 1},
        {"LINE_Pa against LINE_1H2H", 'N', "1H P 2H", LINE_Pa, BridgeLine("1H2H"), 4, 0},
        {"RHO opens: own LINE_OPEN", 'N', "1C", LINE_OPEN, BridgeLine("1C"), 2, 0},
        // Edge cases.
        {"three passes, fourth seat", 'N', "P P P", LINE_OPEN, LINE_OPEN, 4, 1},
        {"passes before the opening are not coded", 'N', "P P 1C P", BridgeLine("1C"), LINE_Pa, 1, 1},
        {"partner's 3C opening", 'N', "3C P", 0xD6, 0xE, 3, 1},
        {"an overcall does not move the reference bid", 'N', "1C 1S 2H P", 0x18, 0x4E, 1, 1},
        {"redouble after double", 'N', "1S X XX", BridgeLine("Db"), 0x4C, 4, 0, 0, 1},
        {"a bid clears both flags", 'N', "1S X XX 2C", BridgeLine("1SRd"), 0xB6, 1, 0, 0, 0},
        {"double", 'N', "1S X", BridgeLine("1S"), 0xB, 3, 1, 1, 0},
        {"eight digits keep their value", 'N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P", 0x12345123, 0xEEEEEEEE, 1, 1},
        {"a ninth digit overflows both lines", 'N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P 2S P",
         LINE_OVERFLOWED, LINE_OVERFLOWED, 3, 1},
        {"a jump that needs the ninth digit", 'N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 4H P",
         LINE_OVERFLOWED, 0xEEEEEEEE, 1, 1},
    };
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = BridgeHandOf("AS 2S 3S 4S 2H 3H 4H 2D 3D 4D 2C 3C 4C");
    for (const LineCase& c : cases) {
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        FilledSituation filled(hand, auction, *rubber);
        const BridgeSAYCPlayerAIAuctionSituation& s = filled.situation;
        EXPECT_EQ(s.m_uLineCode, c.own) << c.name;
        EXPECT_EQ(s.m_uOpposingLineCode, c.opposing) << c.name;
        EXPECT_EQ(s.m_shSeatPosition, c.seatPosition) << c.name;
        EXPECT_EQ(s.m_bOwnSideBidLast, c.ownSideBidLast) << c.name;
        EXPECT_EQ(s.m_bDoubled, c.doubled) << c.name;
        EXPECT_EQ(s.m_bRedoubled, c.redoubled) << c.name;
        // Compares addresses, so the situation must point at the very seat object the auction
        // returns, not at an equal copy.
        EXPECT_TRUE(s.m_pbsSeat == &auction.GetCurrentCallSeat()) << c.name;
    }
    // Take also empties the log, so every later check sees just the assertions raised since the
    // previous one.
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAILine, CallCodes)
{
    BridgeAssertLog log;
    // The round trip covers the whole range of codes. The fixed values below anchor it, since two
    // conversions wrong in the same way would still agree. Bids run five to a level from 1C = 1,
    // so 2S is 5 + 4 = 9 and 7NT is 30 + 5 = 35.
    for (int code = 0; code < CALLCODE_COUNT; ++code)
        EXPECT_EQ(BridgePlayerAI::GetCodeFromCall(BridgePlayerAI::GetCallFromCode(code)), code);
    EXPECT_EQ(BridgePlayerAI::GetCodeFromCall(Call("7NT")), 35);
    EXPECT_EQ(BridgePlayerAI::GetCodeFromCall(Call("1C")), 1);
    EXPECT_EQ(BridgePlayerAI::GetCodeFromCall(Call("2S")), 9);
    EXPECT_EQ(BridgePlayerAI::GetCodeFromCall(Call("XX")), 37);
    EXPECT_TRUE(log.Take().empty());

    // A code outside the range still yields a usable call, a pass, and leaves two log entries: the
    // failed condition and a "0".
    EXPECT_TRUE(BridgePlayerAI::GetCallFromCode(38) == BridgeCall(BridgeCall::Pass));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"nCallCode < CALLCODE_COUNT", "0"}));
    EXPECT_TRUE(BridgePlayerAI::GetCallFromCode(-1) == BridgeCall(BridgeCall::Pass));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"nCallCode >= 0", "0"}));

    EXPECT_TRUE(BridgePlayerAI::GetSuitFromCode(3) == BridgeCard::SpadesSuit);
    EXPECT_TRUE(BridgePlayerAI::GetSuitFromCode(4) == BridgeCard::ClubsSuit);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"nSuitCode < 4"}));
}

// A line value written out by the notation's own reading rules, independent of the encoder:
// digits from the top, D adds a pending level, 1-5 the cheapest bid of the denomination over
// the line's previous bid, 6-A one level more. "" for a value that is no line.
std::string DecodeLine(u32 value)
{
    // Zero has no digits, so the loops below would return an empty text, which here means that the
    // value is no line.
    if (value == 0)
        return "OPEN";
    std::vector<u32> digits;
    for (; value != 0; value >>= 4)
        digits.insert(digits.begin(), value & 0xF);
    int level = 0;
    // Starting at level 0 in the highest denomination makes any first bid count as one level up,
    // so digit 1 reads as 1C and digit 5 as 1N.
    int denomination = 5;
    int pending = 0;
    std::string text;
    for (u32 digit : digits) {
        if (digit == 0xD) {
            ++pending;
            continue;
        }
        if (digit >= 1 && digit <= 0xA) {
            const int d = digit <= 5 ? static_cast<int>(digit) : static_cast<int>(digit) - 5;
            // A denomination above the previous one stays on its level, while an equal or lower
            // one needs the next. In 0x18 the 1 is 1C, then 8 means hearts: above clubs, so level
            // 1, plus one for a digit over 5, giving 2H.
            int newLevel = d > denomination ? level : level + 1;
            newLevel += pending + (digit > 5 ? 1 : 0);
            // Rejects values that climb past the seven level, such as 0xDDDDDDD6, which would be 1
            // + 7 + 1 = 9 clubs.
            if (newLevel > 7)
                return "";
            level = newLevel;
            denomination = d;
            pending = 0;
            text += std::to_string(level) + "CDHSN"[d - 1];
            continue;
        }
        // A pending D must be used up by a bid, so 0xDB1 fails at its B. Zero inside a value and F
        // are not calls either.
        if (pending != 0 || digit == 0 || digit == 0xF)
            return "";
        text += digit == 0xB ? "Db" : digit == 0xC ? "Rd" : "Pa";
    }
    // A D left over at the end, as in 0x1D, has no bid to raise, so the value is no line.
    return pending == 0 ? text : "";
}

TEST(BridgeAILine, EveryNamedLineReadsBack)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/tests/data/bridge/line_names.txt");
    ASSERT_TRUE(file.good());
    // Keeps the first name seen for each value, so that two names sharing one value are reported
    // together.
    std::map<u32, std::string> byValue;
    std::string name;
    int count = 0;
    while (file >> name) {
        ++count;
        ASSERT_EQ(name.rfind("LINE_", 0), 0u) << name;
        const std::string written = name.substr(5);
        u32 value = 0xDEAD;
        ASSERT_TRUE(ReadBridgeLine(written.c_str(), value)) << name;
        EXPECT_NE(value, LINE_OVERFLOWED) << name;
        EXPECT_EQ(DecodeLine(value), written) << name << " = 0x" << std::hex << value;
        EXPECT_EQ(BridgeLineName(value), written) << name;
        const auto [it, fresh] = byValue.emplace(value, name);
        EXPECT_TRUE(fresh) << name << " has the value of " << it->second;
    }
    // The loop would pass on an empty or shortened list, so the number of names is pinned too.
    // Adding or removing a name means changing it here.
    EXPECT_EQ(count, 860);

    EXPECT_EQ(BridgeLineName(LINE_OVERFLOWED), "overflowed");
    // The decoder rejects all six values, so the expected name is the value in upper-case hex.
    for (u32 notALine : {0x1Du, 0x10u, 0x1Fu, 0xDEu, 0xDDDDDDD6u, 0xDB1u})
        EXPECT_EQ(BridgeLineName(notALine), DecodeLine(notALine).empty() ? "0x" + [&] {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%X", notALine);
            return std::string(hex);
        }() : DecodeLine(notALine));

    u32 value = 0;
    // The bids here include a repeated one, a lower one and one above level seven. Unknown letters
    // and a missing denomination must be refused as well.
    for (const char* bad : {"", "1C1C", "1D1C", "1X", "Pa1", "Xx", "8C", "1C0"})
        EXPECT_FALSE(ReadBridgeLine(bad, value)) << bad;
}

// The random calls of the simulator: a pass half the time, else a double, redouble or a bid of
// the two lowest legal levels, uniformly among the legal ones.
BridgeCall RandomCall(const BridgeAuction& auction, std::mt19937& random)
{
    if (random() % 2 == 0)
        return BridgeCall(BridgeCall::Pass);
    std::vector<BridgeCall> choices;
    // Starts at 1 because code 0 is the pass, which has been dealt with above.
    for (int code = 1; code < CALLCODE_COUNT; ++code) {
        const BridgeCall call = BridgePlayerAI::GetCallFromCode(code);
        if (auction.IsCallLegal(call))
            choices.push_back(call);
    }
    std::vector<BridgeCall> offered;
    int lowestLevel = 0;
    for (const BridgeCall& call : choices) {
        if (call.GetType() != BridgeCall::Bid) {
            offered.push_back(call);
            continue;
        }
        const int level = call.GetBid().GetOddTricks().GetLevel();
        // Codes rise with the level, so the first legal bid met has the lowest level. Over 1N that
        // is 2C, and the offer then spans levels 2 and 3.
        if (lowestLevel == 0)
            lowestLevel = level;
        if (level <= lowestLevel + 1)
            offered.push_back(call);
    }
    // Also keeps the remainder below from dividing by zero when nothing but a pass is legal.
    if (offered.empty())
        return BridgeCall(BridgeCall::Pass);
    return offered[random() % offered.size()];
}

std::string CallWritten(const BridgeCall& call)
{
    if (call.GetType() == BridgeCall::Pass)
        return "Pa";
    if (call.GetType() == BridgeCall::Double)
        return "Db";
    if (call.GetType() == BridgeCall::Redouble)
        return "Rd";
    return CallCodeName(BridgePlayerAI::GetCodeFromCall(call));
}

TEST(BridgeAILine, RandomAuctionsMatchTheirSpelledLines)
{
    BridgeAssertLog log;
    // The fixed seed makes each run produce the same auctions, so a failure can be repeated.
    std::mt19937 random(1);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    long decisions = 0;
    long overflowed = 0;
    for (int n = 0; n < 100000; ++n) {
        BridgeAuction auction;
        auction.Reset(BridgeSeat::FromSeatCode(random() % 4));
        while (auction.IsAuctionInProgress()) {
            // Spell each side's calls from the first bid, telling the sides apart by seat.
            std::string spelled[2];
            // One flag serves both sides: passes before the first bid are dropped, but once either
            // side has bid, the passes of both are spelled.
            bool bid = false;
            const BridgeSide& ownSide = auction.GetCurrentCallSeat().GetSide();
            for (i16 i = 1; i <= auction.GetCallCount(); ++i) {
                const BridgeCall call = auction.GetCall(i);
                bid = bid || call.GetType() == BridgeCall::Bid;
                if (!bid)
                    continue;
                // Calls are numbered from 1, so call 1 belongs to the dealer and the offset is i -
                // 1.
                const BridgeSeat& seat = BridgeSeat::FromSeatCode(auction.GetDealer().GetSeatCode() + i - 1);
                spelled[seat.GetSide() == ownSide ? 0 : 1] += CallWritten(call);
            }
            u32 own = 0;
            u32 opposing = 0;
            // A side without a coded call is spelled OPEN, the written form of the zero line.
            ASSERT_TRUE(ReadBridgeLine(spelled[0].empty() ? "OPEN" : spelled[0].c_str(), own)) << spelled[0];
            ASSERT_TRUE(ReadBridgeLine(spelled[1].empty() ? "OPEN" : spelled[1].c_str(), opposing)) << spelled[1];
            BridgeSAYCPlayerAIAuctionSituation situation{};
            situation.m_pbaAuction = &auction;
            player.FillAuctionSituation(situation);
            ASSERT_EQ(situation.m_uLineCode, own) << spelled[0];
            ASSERT_EQ(situation.m_uOpposingLineCode, opposing) << spelled[1];
            // Each code written back gives its side's calls, an overflowed one its hex value.
            for (int side = 0; side < 2; ++side) {
                const u32 code = side == 0 ? own : opposing;
                // An overflowed code no longer holds its calls, so the spelled text cannot be
                // expected back.
                const std::string expected =
                    code == LINE_OVERFLOWED ? "0xFFFFFFFF" : spelled[side].empty() ? "OPEN" : spelled[side];
                ASSERT_EQ(BridgeLineText(code), expected);
            }
            if (own == LINE_OVERFLOWED)
                ++overflowed;
            ++decisions;
            // The call is made after the checks, so every position is tested from the empty
            // auction up to the one before the final call.
            auction.MakeCall(RandomCall(auction, random));
        }
    }
    // These lower bounds show that the walk was long enough and did reach overflowed lines,
    // without which the comparisons above would prove less.
    EXPECT_GT(decisions, 500000);
    EXPECT_GT(overflowed, 0);
    EXPECT_TRUE(log.Take().empty());
}

// Kept outside the test so that the lambda below can count without capturing anything.
int ruleRuns = 0;

TEST(BridgeAILine, AnOverflowedLinePassesWithoutARule)
{
    BridgeAssertLog log;
    // The override rates 7N as correct whatever the hand, so a 7N answer shows that a rule ran and
    // a pass on the ninth bid shows that none did.
    BridgeSAYCPlayerAI::SetRuleOverride([](BridgeSAYCPlayerAIAuctionSituation& bsaycpaias) {
        ++ruleRuns;
        bsaycpaias.m_nCallPlausibility[BridgeBidCode(7, BRIDGE_NOTRUMP)] = CORRECT;
    });
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = BridgeHandOf("AS KS QS JS AH KH QH AD KD QD AC KC QC");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    const BridgeAuction ninth = AuctionOf('N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P 2S P");
    EXPECT_TRUE(player.ChooseCall(hand, ninth, *rubber, player) == BridgeCall(BridgeCall::Pass));
    // Must be checked before the eighth-bid auction below, which raises the counter.
    EXPECT_EQ(ruleRuns, 0);
    const BridgeAuction eighth = AuctionOf('N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P");
    EXPECT_EQ(CallCodeName(BridgePlayerAI::GetCodeFromCall(player.ChooseCall(hand, eighth, *rubber, player))), "7N");
    EXPECT_GT(ruleRuns, 0);
    // The override is set on the class, not on this player, so it has to be removed before other
    // tests choose calls.
    BridgeSAYCPlayerAI::SetRuleOverride(nullptr);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
