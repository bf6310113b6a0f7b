// The auction: legality, contracts, declarers, the calls by seat, the growing call array,
// take-backs and the number of complete auctions the rules allow.
#include "games/bridge/BridgeAuctionTestSupport.h"
#include "games/bridge/BridgeTestSupport.h"

#include "base/MemoryAllocator.h"
#include "games/bridge/model/BridgeAuction.h"

#include <map>
#include <sstream>
#include <tuple>

namespace {

// Levels and denominations are listed in rising rank and hold pointers to constants of BridgeBid.
// Crossing the two arrays gives the 35 bids, 7 levels times 5 denominations.
const BridgeBidOddTricks* const kLevels[] = {&BridgeBid::OneOddTrick,   &BridgeBid::TwoOddTricks,
                                             &BridgeBid::ThreeOddTricks, &BridgeBid::FourOddTricks,
                                             &BridgeBid::FiveOddTricks,  &BridgeBid::SixOddTricks,
                                             &BridgeBid::SevenOddTricks};
const BridgeBidDenomination* const kDenominations[] = {&BridgeBid::ClubsDenomination, &BridgeBid::DiamondsDenomination,
                                                       &BridgeBid::HeartsDenomination, &BridgeBid::SpadesDenomination,
                                                       &BridgeBid::NotrumpDenomination};

struct AuctionCase {
    const char* name;
    char dealer;
    const char* calls;
    bool inProgress;
    // In the expected values bits 4 to 6 hold the level and bits 0 to 2 the denomination, clubs 1
    // to notrump 5. Bits 7 and 3 are both set when undoubled, bit 3 alone means doubled, bit 7
    // alone redoubled. So 1C is 0x99, 1NT doubled 0x1D and 1H redoubled 0x93; 0x00 is no contract.
    int contract;          // the contract byte
    char declarer = '-';   // '-' when not asked
    char lastBidder = '-';
};

// Three passes end an auction only after a bid; with no bid it takes four, which is why "P P P" is
// still in progress. In the spades case South bids 1S before North raises to 2S, so South declares
// 4S.
TEST(BridgeAuction, CallsToContracts)
{
    BridgeAssertLog log;
    const AuctionCase cases[] = {
        {"three passes do not end it", 'N', "P P P", true, 0x00},
        {"four passes: passed out", 'N', "P P P P", false, 0x00},
        {"one club and three passes", 'N', "1C P P P", false, 0x99, 'N', 'N'},
        {"redoubled by dealer East", 'E', "1H X XX P P P", false, 0x93, 'E', 'E'},
        {"the first of the side to bid spades declares", 'N', "1H P 1S P 2S P 4S P P P", false, 0xCC, 'S', 'S'},
        {"a double stands", 'W', "1NT X P P P", false, 0x1D, 'W', 'W'},
        {"passes after a bid run on", 'S', "P 2D P P", true, 0xAA, 'W', 'W'},
        {"seven notrump", 'N', "7NT P P P", false, 0xFD, 'N', 'N'},
    };
    for (const AuctionCase& c : cases) {
        BridgeAuction auction;
        auction.Reset(SeatNamed(c.dealer));
        MakeCalls(auction, c.calls);
        EXPECT_EQ(auction.IsAuctionInProgress(), c.inProgress) << c.name;
        EXPECT_EQ(auction.GetContract().GetByte(), c.contract) << c.name;
        if (c.declarer != '-') {
            EXPECT_EQ(SeatName(auction.GetDeclarer()), std::string(1, c.declarer)) << c.name;
        }
        if (c.lastBidder != '-') {
            EXPECT_EQ(SeatName(auction.GetLastBidSeat()), std::string(1, c.lastBidder)) << c.name;
        }
        // The log is emptied for every case, so an assertion raised while making or reading these
        // calls is reported under the name of the case that caused it.
        EXPECT_TRUE(log.Take().empty()) << c.name;
    }
}

struct LegalCase {
    const char* name;
    char dealer;
    const char* calls;
    const char* call;
    bool legal;
};

// The call is judged for the seat whose turn follows the listed calls. With North dealing, "1H X
// P" leaves West to call; West's own side doubled, so XX is refused. IsCallLegal answers without
// raising an assertion, even for an illegal call.
TEST(BridgeAuction, Legality)
{
    BridgeAssertLog log;
    const LegalCase cases[] = {
        {"any bid opens", 'N', "", "1C", true},
        {"no double of nothing", 'N', "", "X", false},
        {"no redouble of nothing", 'N', "P", "XX", false},
        {"a bid equal to the contract", 'N', "1H", "1H", false},
        {"a lower bid", 'N', "1H", "1D", false},
        {"a higher bid", 'N', "1H", "1S", true},
        {"double of an opponent", 'N', "1H", "X", true},
        {"double of the partner's bid", 'N', "1H P", "X", false},
        {"double of a doubled contract", 'N', "1H X P", "X", false},
        {"redouble of an undoubled contract", 'N', "1H P", "XX", false},
        {"redouble by the bidder's partner", 'N', "1H P P X", "XX", true},
        {"redouble by the bidder", 'N', "1H X", "XX", true},
        {"redouble by the doubler's partner", 'N', "1H X P", "XX", false},
        {"pass always", 'N', "1H X XX", "P", true},
        {"a bid over a redouble", 'N', "1H X XX", "1NT", true},
    };
    for (const LegalCase& c : cases) {
        BridgeAuction auction;
        auction.Reset(SeatNamed(c.dealer));
        MakeCalls(auction, c.calls);
        EXPECT_EQ(auction.IsCallLegal(Call(c.call)), c.legal) << c.name;
        EXPECT_TRUE(log.Take().empty()) << c.name;
    }
}

TEST(BridgeAuction, RefusedCallsChangeNothing)
{
    BridgeAssertLog log;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    MakeCalls(auction, "1H P");
    // This copy is the reference for the comparison below: South may not double North's 1H, so
    // MakeCall must log the failed condition and leave the auction equal to it.
    const BridgeAuction before = auction;
    auction.MakeCall(Call("X"));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IsCallLegal(bcNewCall)"});
    EXPECT_TRUE(auction == before);

    // These two passes follow the earlier one and make three after 1H, which finishes the auction.
    // A further call then logs the in-progress condition alone, although a pass is otherwise
    // legal.
    MakeCalls(auction, "P P");
    const BridgeAuction finished = auction;
    auction.MakeCall(Call("P"));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IsAuctionInProgress()"});
    EXPECT_TRUE(auction == finished);
}

TEST(BridgeAuction, CallsBySeat)
{
    BridgeAssertLog log;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::South);
    // South deals, so the six calls fall to South, West, North, East, South, West. The first two
    // seats have called twice, the others once, and North is next.
    MakeCalls(auction, "P 1C 1D 1H 1S 1NT");
    EXPECT_EQ(auction.GetCallCountMadeBySeat(BridgeSeat::South), 2);
    EXPECT_EQ(auction.GetCallCountMadeBySeat(BridgeSeat::West), 2);
    EXPECT_EQ(auction.GetCallCountMadeBySeat(BridgeSeat::North), 1);
    EXPECT_EQ(auction.GetCallCountMadeBySeat(BridgeSeat::East), 1);
    // Rounds and calls both count from 1. West sits one place after the dealer, so its second call
    // is number 4 * (2 - 1) + 1 + 1 = 6, the 1NT.
    EXPECT_EQ(auction.GetCallMadeBySeat(BridgeSeat::West, 2).GetByte(), auction.GetCall(6).GetByte());
    EXPECT_EQ(auction.GetCallMadeBySeat(BridgeSeat::West, 2).GetByte(), 0x15);
    EXPECT_TRUE(auction.GetCurrentCallSeat() == BridgeSeat::North);
    EXPECT_TRUE(log.Take().empty());
    // North has called only once, so asking for round 2 breaks the precondition. Only the logged
    // condition matters here; the returned call is ignored.
    auction.GetCallMadeBySeat(BridgeSeat::North, 2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"shRound<=GetCallCountMadeBySeat(bsCallSeat)"});
}

TEST(BridgeAuction, ArrayGrowsInBlocksAndCopiesTakeWhatTheyNeed)
{
    BridgeAssertLog log;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    EXPECT_EQ(auction.GetCallCapacity(), 0);
    // Eleven bids, each with two passes after it: 33 calls.
    std::string calls;
    // The level digit rises after every five bids and the denomination cycles, giving 1C to 1NT,
    // 2C to 2NT, then 3C. Each bid tops the one before, and two passes never end the auction, so
    // all 33 calls are legal.
    for (int i = 0; i < 11; ++i)
        calls += std::string(1, static_cast<char>('1' + i / 5)) + (const char*[]){"C", "D", "H", "S", "NT"}[i % 5] + " P P ";
    std::istringstream words(calls);
    std::string word;
    std::vector<u8> firstCalls;
    // The count is tested before the extraction, so the loop stops with the 33rd word still
    // unread. That word is fetched below for the call that has to grow the array.
    for (int n = 0; n < 32 && words >> word; ++n)
        auction.MakeCall(Call(word));
    for (int i = 1; i <= 32; ++i)
        firstCalls.push_back(auction.GetCall(static_cast<i16>(i)).GetByte());
    EXPECT_EQ(auction.GetCallCapacity(), 32);
    // The counter goes up with an allocation and down with a release. Growing from 32 to 64 calls
    // does both, so an unchanged value shows that the old array was released.
    const i64 allocationsBefore = allocationCount;
    words >> word;
    auction.MakeCall(Call(word));
    // The old block is given back: still one live array.
    EXPECT_EQ(allocationCount - allocationsBefore, 0);
    EXPECT_EQ(auction.GetCallCount(), 33);
    EXPECT_EQ(auction.GetCallCapacity(), 64);
    for (int i = 1; i <= 32; ++i)
        EXPECT_EQ(auction.GetCall(static_cast<i16>(i)).GetByte(), firstCalls[i - 1]) << i;

    const i64 beforeCopy = allocationCount;
    BridgeAuction copy = auction;
    EXPECT_EQ(allocationCount - beforeCopy, 1);
    EXPECT_EQ(copy.GetCallCapacity(), 64);
    EXPECT_TRUE(copy == auction);
    // Back at 32 calls, a new copy needs just one block. Its capacity follows from the number of
    // calls, rounded up to a multiple of 32, and not from the capacity of the source; an auction
    // without calls gets 0.
    copy.TakeBackLastCall();
    BridgeAuction shorter = copy;
    EXPECT_EQ(shorter.GetCallCapacity(), 32);
    BridgeAuction none;
    none.Reset(BridgeSeat::East);
    BridgeAuction noneCopy = none;
    EXPECT_EQ(noneCopy.GetCallCapacity(), 0);
    // Self-assignment must not release the array it is about to read from, so the calls have to
    // survive it.
    shorter = shorter;
    EXPECT_EQ(shorter.GetCallCount(), 32);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeAuction, TakeBacks)
{
    BridgeAssertLog log;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    MakeCalls(auction, "1C P P P");
    EXPECT_TRUE(auction.IsAuctionFinished());
    auction.TakeBackLastCall();
    EXPECT_TRUE(auction.IsAuctionInProgress());
    EXPECT_EQ(auction.GetContract().GetByte(), 0x99);
    // Taking back the third pass gave West the turn again, so West doubles and North redoubles.
    // The take-backs below must restore each earlier contract in turn: 0x91, 0x19, 0x99 and
    // finally 0x00.
    MakeCalls(auction, "X XX");
    EXPECT_EQ(auction.GetContract().GetByte(), 0x91);
    auction.TakeBackLastCall();
    EXPECT_EQ(auction.GetContract().GetByte(), 0x19);
    auction.TakeBackLastCall();
    auction.TakeBackLastCall();
    auction.TakeBackLastCall();
    EXPECT_EQ(auction.GetContract().GetByte(), 0x99);
    auction.TakeBackLastCall();
    EXPECT_EQ(auction.GetCallCount(), 0);
    EXPECT_EQ(auction.GetContract().GetByte(), 0x00);
    EXPECT_TRUE(auction.GetCurrentCallSeat() == BridgeSeat::North);
    EXPECT_TRUE(log.Take().empty());
    // With no call left, a take-back logs an assertion whose condition is the literal 0 and leaves
    // the auction in progress.
    auction.TakeBackLastCall();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"0"});
    EXPECT_TRUE(auction.IsAuctionInProgress());
}

// A number of any size, enough for the count of all auctions.
struct BigCount {
    std::vector<u32> digits;  // base 10^9, lowest first
    // Kept beside the digits in plain unsigned arithmetic, which wraps modulo 2^64. It gives a
    // second check on the total that does not depend on the carries.
    u64 mod64 = 0;

    BigCount& operator+=(const BigCount& other)
    {
        u64 carry = 0;
        // The loop runs on while a carry remains, even past both numbers, and adds a digit when
        // needed: 999999999 plus 1 becomes the digits 0 and 1, lowest first.
        for (size_t i = 0; i < std::max(digits.size(), other.digits.size()) || carry; ++i) {
            if (i == digits.size())
                digits.push_back(0);
            u64 sum = carry + digits[i] + (i < other.digits.size() ? other.digits[i] : 0);
            digits[i] = static_cast<u32>(sum % 1000000000u);
            carry = sum / 1000000000u;
        }
        mod64 += other.mod64;
        return *this;
    }
    std::string Text() const
    {
        std::string text = std::to_string(digits.empty() ? 0 : digits.back());
        for (size_t i = digits.size() - 1; i-- > 0;) {
            std::string part = std::to_string(digits[i]);
            // Every digit below the highest is padded to nine places, or its leading zeros would
            // be lost: digits 5 and 1 read as 1000000005.
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }
};

// The state an auction's future depends on: the last bid (0 none), the contract's type, whether
// the last bid came from the caller's side, and the passes in a row.
using AbstractState = std::tuple<int, int, bool, int>;

// Seats are reduced to whether the caller's side made the last bid, which decides who may double
// or redouble. "1H P" and "P 1H P" therefore give the same state: 1H, undoubled, own side, one
// pass.
AbstractState StateOf(const BridgeAuction& auction)
{
    const BridgeContract contract = auction.GetContract();
    const bool hasBid = contract.GetType() != BridgeContract::NoContract;
    int passes = 0;
    for (int i = auction.GetCallCount(); i >= 1 && auction.GetCall(static_cast<i16>(i)).GetType() == BridgeCall::Pass; --i)
        ++passes;
    const bool ownSide = hasBid && auction.GetLastBidSeat().GetSide() == auction.GetCurrentCallSeat().GetSide();
    return {hasBid ? contract.GetBid().GetByte() : 0, contract.GetType() == BridgeContract::Undoubled ? 1
                                                      : contract.GetType() == BridgeContract::Doubled ? 2
                                                      : contract.GetType() == BridgeContract::Redoubled ? 3 : 0,
            ownSide, passes};
}

// Counts the ways to finish the auction from its present position, depth first, working out each
// state once. The recursion ends because bids must keep rising and a run of passes closes the
// auction. The auction is returned to the caller as it came.
BigCount CountCompletions(BridgeAuction& auction, std::map<AbstractState, BigCount>& memo,
                          const std::vector<BridgeCall>& allCalls)
{
    const AbstractState state = StateOf(auction);
    if (auto found = memo.find(state); found != memo.end())
        return found->second;
    BigCount total;
    for (const BridgeCall& call : allCalls) {
        if (!auction.IsCallLegal(call))
            continue;
        auction.MakeCall(call);
        if (auction.IsAuctionInProgress()) {
            total += CountCompletions(auction, memo, allCalls);
        } else {
            BigCount one;
            one.digits = {1};
            one.mod64 = 1;
            total += one;
        }
        // One auction object serves the whole search, so each call is undone before the next is
        // tried; otherwise the following legality tests would start from the wrong position.
        auction.TakeBackLastCall();
    }
    memo[state] = total;
    return total;
}

TEST(BridgeAuction, CountOfAllCompleteAuctions)
{
    BridgeAssertLog log;
    std::vector<BridgeCall> allCalls = {BridgeCall(BridgeCall::Pass), BridgeCall(BridgeCall::Double),
                                        BridgeCall(BridgeCall::Redouble)};
    for (const BridgeBidOddTricks* level : kLevels)
        for (const BridgeBidDenomination* denomination : kDenominations)
            allCalls.push_back(BridgeCall(BridgeBid(*level, *denomination)));
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    std::map<AbstractState, BigCount> memo;
    const BigCount count = CountCompletions(auction, memo, allCalls);
    EXPECT_EQ(count.Text(), "128745650347030683120231926111609371363122697557");
    EXPECT_EQ(count.mod64, 16398705159314953557ull);
    // Every call made in the search has been matched by a take-back, so the auction is empty
    // again.
    EXPECT_EQ(auction.GetCallCount(), 0);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
