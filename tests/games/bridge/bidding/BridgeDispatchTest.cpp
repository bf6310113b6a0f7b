// The routing of bidding decisions: which rule, answer or Pass each line reaches through the
// driver, the trump each ask continuation is given, the last-resort answers, every key of the
// built tables reached from a real auction, and the stand-in an unbuilt rule answers with.
#include "BridgeDispatchTestSupport.h"

#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeDispatch.h"
#include "games/bridge/model/BridgeLine.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#include <sstream>

namespace {

// Drives the routing with real auctions and checks both where each one ends up and what the callee
// is handed. An auction text and a hand become a filled situation, the driver evaluates it, and a
// recording rule book installed for that decision notes which rule or answer was called. A second
// probe, the route watcher, catches the routing events and so names the table that decided, which
// the book cannot tell. Both probes work through global hooks, so they must be in place before the
// decision and released after it. Most expectations are tables of cases keyed on the hexadecimal
// line codes.
u32 ReadLineForTest(const char* line)
{
    u32 value = 0;
    EXPECT_TRUE(ReadBridgeLine(line, value)) << line;
    return value;
}

// What one decision left behind: the two line codes, the names the book was asked for in order,
// and the call graded CORRECT. An empty list of names with a chosen call means that the dispatcher
// wrote the call itself.
struct Routed {
    u32 own;
    u32 opposing;
    std::vector<std::string> calls;
    std::string chosen;
};

// One decision through the driver with the recording book, dealer North.
Routed RouteThroughDriver(const std::string& calls, const char* hand = kFlatHand)
{
    // The constructor installs this book as the global one and the destructor puts the default
    // back, so it has to be made before the evaluation and live until the end of it.
    RecordingBook book;
    const BridgeAuction auction = AuctionOf('N', calls);
    const BridgeHand bh = HandOf(hand);
    const auto rubber = RubberOf(false, false);
    FilledSituation filled(bh, auction, *rubber);
    filled.player.EvaluateAuctionSituation(filled.situation);
    int chosen = 0;
    // Takes the lowest call code graded CORRECT, and stops at CALLCODE_COUNT when there is none,
    // which is reported below as "none" instead of reading past the grades.
    while (chosen < CALLCODE_COUNT && filled.situation.m_nCallPlausibility[chosen] != CORRECT)
        ++chosen;
    return {filled.situation.m_uLineCode, filled.situation.m_uOpposingLineCode, book.calls,
            chosen < CALLCODE_COUNT ? CallCodeName(chosen) : "none"};
}

// One row of the driver tests: the auction from North, the two line codes it must produce and the
// name the book must record. An answer's name carries its arguments, as in "ContinueAfterAceAnswer
// (N, C)", trump first and then the answering denomination.
struct DriverCase {
    const char* calls;
    u32 own;
    u32 opposing;
    const char* reached;  // "" for the dispatcher's own Pass
};

// Checks the lines and what the recording book saw; answers the call chosen.
std::string CheckDriverCase(const DriverCase& c)
{
    // The flat hand is used for these rows, so they must hold for a route whose trump does not
    // hang on a different hand.
    const Routed r = RouteThroughDriver(c.calls);
    EXPECT_EQ(r.own, c.own) << c.calls;
    EXPECT_EQ(r.opposing, c.opposing) << c.calls;
    // An empty name must turn into an empty list, not a list holding one empty string, or a row
    // for the dispatcher's own Pass would fail although no rule was called.
    const std::vector<std::string> expected =
        c.reached[0] == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.reached};
    EXPECT_EQ(r.calls, expected) << c.calls;
    return r.chosen;
}

// The recording book marks Pass for any name, so the chosen call is P on each row, whether a rule
// or the dispatcher decided. The difference shows in the recorded names, and the P proves that
// some call was marked at all.
TEST(BridgeDispatch, TheDriverReachesEachLinesRoute)
{
    BridgeAssertLog log;
    // A digit is counted from the cheapest bid in its denomination over the side's last bid: 1 to
    // 5 for that bid in clubs to notrump, 6 to A one level higher, and a D in front for each level
    // more. So 1C 2H 4N is 0x18DA: 1C is 1, 2H is 8 because 1H would be 3, and 4N over 2H is DA
    // because 2N would be 5 and 3N A. The last row has nine calls a side, one more than the eight
    // digits of a u32 can hold, so both codes read LINE_OVERFLOWED.
    const DriverCase cases[] = {
        {"P P 1C P", 0x1, 0xE, "RateLine_1C"},
        {"1H P 2N P", 0x3A, 0xEE, "RateLine_1H2N"},
        {"1C", 0, 0x1, "RateLine_OPEN_Vs_1C"},
        {"1C P 1D", 0xE, 0x12, "RateLine_Pa_Vs_1C1D"},
        {"2C", 0, 0x6, ""},
        {"4C", 0, 0xDD6, ""},
        {"1C P 2D", 0xE, 0x17, ""},
        {"1H P 2H P 3C P", 0x331, 0xEEE, ""},
        {"1H P 3H P 4N P", 0x38A, 0xEEE, "AnswerAceAsk"},
        {"1N P 4N P", 0x5DA, 0xEE, "RateLine_1N4N"},
        {"P P 4N P", 0xDDA, 0xE, "AnswerAceAsk"},
        {"2C P 4N P 5N P", 0x6DA5, 0xEEE, "AnswerKingAsk"},
        {"2C P 2D P 4N X P P", 0x62DAE, 0xEEBE, ""},
        {"2C P 2D P 2N P 4C P 4N P", 0x62565, 0xEEEEE, "ContinueAfterFourClubAceAnswer (N, N)"},
        {"1H P 2H P 4H P", 0x338, 0xEEE, ""},
        {"1C P 2H P 4N P", 0x18DA, 0xEEE, "AnswerAceAsk"},
        {"1C P 2H P 4N P 5C P", 0x18DA1, 0xEEEE, "ContinueAfterAceAnswer (N, C)"},
        {"1H P 2N P 4N P", 0x3AA, 0xEEE, "AnswerAceAsk"},
        {"1H P 2N P 4N P 5C P", 0x3AA1, 0xEEEE, ""},
        {"1N P 4C P 4D P 5C P 5N P", 0x5D6215, 0xEEEEE, "ContinueAfterFiveClubKingAnswer (N, N)"},
        {"2C P 2D P 2H P 2S P 4N P", 0x6234DA, 0xEEEEE, "AnswerAceAsk"},
        {"2C P 2D P 2N P 4N P 6N P", 0x625AA, 0xEEEEE, ""},
        {"1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P 2S P", LINE_OVERFLOWED, LINE_OVERFLOWED, ""},
    };
    // Braceless on purpose of the nested checks: CheckDriverCase compares the codes and names, and
    // the outer comparison adds the call.
    for (const DriverCase& c : cases)
        EXPECT_EQ(CheckDriverCase(c), "P") << c.calls;
    EXPECT_TRUE(log.Take().empty());
}

// Suit lengths the trump tests read, with the other cards filled in.
struct TrumpCase {
    // The auction decides whose hand this is: it belongs to the player whose turn comes next, so
    // in an ask sequence it is the hand that asked and now hears the answer.
    const char* calls;
    const char* hand;
    const char* reached;
};

// The trump handed to a continuation comes from the route's rule for that key, and for many keys
// the hand's length in one suit settles it, with N when the suit is too short. The pairs of rows
// hold the auction still and move one card across the limit.
TEST(BridgeDispatch, AskContinuationsTakeTheirTrumpFromTheKey)
{
    BridgeAssertLog log;
    // The limit belongs to the key and not to the suit. After 1H 3C the asker needs four clubs,
    // after 1H 1S 2N three hearts, after 1H 2C 3N four hearts, and the opener after 1H 3N six.
    // After 1N 4C the majors are tried in order for six cards with 8 points: AQJ432 has 7 and
    // falls through to AKJ432 in hearts, with 8, while AKJ432 in spades wins over longer and
    // stronger hearts. AKQJ2 is one card short and gives N.
    const TrumpCase cases[] = {
        {"1H P 3C P 4N P 5C P", "K43 Q432 J32 432", "ContinueAfterAceAnswer (N, C)"},
        {"1H P 3C P 4N P 5C P", "K4 Q432 J32 5432", "ContinueAfterAceAnswer (C, C)"},
        {"1H P 1S P 2N P 4N P 5C P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (H, C)"},
        {"1H P 1S P 2N P 4N P 5C P", "K432 Q3 J32 5432", "ContinueAfterAceAnswer (N, C)"},
        {"1H P 2C P 3N P 4N P 5C P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (N, C)"},
        {"1H P 2C P 3N P 4N P 5C P", "K43 Q432 J32 432", "ContinueAfterAceAnswer (H, C)"},
        {"1H P 3N P 4N P 5C P", "K Q65432 J32 432", "ContinueAfterAceAnswer (H, C)"},
        {"1H P 3N P 4N P 5C P", "K2 Q5432 J32 432", "ContinueAfterAceAnswer (N, C)"},
        {"1C P 3N P 4N P 5D P", "K43 Q32 J32 5432", "ContinueAfterAceAnswer (C, D)"},
        {"1C P 3N P 4N P 5D P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (N, D)"},
        {"1C P 2D P 4N P 5S P 5N P 6H P", "K432 Q32 J32 432", "ContinueAfterKingAnswer (N, H)"},
        {"1C P 2D P 4N P 5S P 5N P 6H P", "K43 Q32 J432 432", "ContinueAfterKingAnswer (D, H)"},
        {"1C P 2D P 4N P 5S P 5N P", "K43 Q32 J432 432", "AnswerKingAsk"},
        {"1N P 4C P 4H P", "AQJ432 AKJ432 2 -", "ContinueAfterFourClubAceAnswer (H, H)"},
        {"1N P 4C P 4H P", "AKJ432 AKQJ432 - -", "ContinueAfterFourClubAceAnswer (S, H)"},
        {"1N P 4C P 4H P", "AKQJ2 5432 32 32", "ContinueAfterFourClubAceAnswer (N, H)"},
        {"1N P 4C P 4D P 5C P 5H P", "2 AKJ432 5432 32", "ContinueAfterFiveClubKingAnswer (H, H)"},
        {"1N P 4C P", "AQJ432 AQ5432 2 -", "AnswerFourClubAceAsk"},
        {"2C P 2H P 4N P 5C P", "K43 Q432 J32 432", "ContinueAfterAceAnswer (H, C)"},
        {"2C P 2H P 4N P 5C P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (N, C)"},
        {"2C P 2H P 4N P 5C P 5N P 6D P", "K43 Q432 J32 432", "ContinueAfterKingAnswer (H, D)"},
        {"2C P 2D P 2H P 4N P 5C P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (H, C)"},
        {"1N P 2C P 2D P 3C P 4N P 5S P", "K432 Q32 J32 432", "ContinueAfterAceAnswer (C, S)"},
    };
    for (const TrumpCase& c : cases) {
        const Routed r = RouteThroughDriver(c.calls, c.hand);
        // Comparing the whole list also proves that just one name was called.
        EXPECT_EQ(r.calls, std::vector<std::string>{c.reached}) << c.calls << " with " << c.hand;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The auction that gives a table's key: an own line bid by North and South over silent
// opponents, or the opponents' line before East's first call.
std::string AuctionForKey(u32 key, bool keyedOnOpposingLine)
{
    std::string text = BridgeLineText(key);
    std::string calls;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        calls += (call == "Pa" ? std::string("P") : call == "Db" ? std::string("X") : call) + " ";
        if (!keyedOnOpposingLine)
            calls += "P ";
        else if (i + 2 < text.size())
            calls += "P ";
    }
    return calls;
}

// Turns each row of the five tables back into an auction and runs it, so a row that another route
// shadows, or that no auction can produce, is found here.
TEST(BridgeDispatch, EveryKeyIsReachedThroughTheDriver)
{
    BridgeAssertLog log;
    struct Table {
        const BridgeRouteTable& table;
        bool opposing;
        std::size_t count;
    };
    // The flag says which line a table is keyed on: the opponents' for OPEN and Pa, the own side's
    // for the three opening tables. The counts are exact, so adding or dropping a row means
    // changing its number here.
    const Table tables[] = {
        {GetBridgeRoutesOPEN(), true, 19}, {GetBridgeRoutesPa(), true, 26}, {GetBridgeRoutesMajor(), false, 1903},
        {GetBridgeRoutesMinor(), false, 1514}, {GetBridgeRoutesHigher(), false, 1594},
    };
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf(kFlatHand);
    for (const Table& t : tables) {
        EXPECT_EQ(t.table.nCount, t.count) << t.table.szName;
        for (std::size_t i = 0; i < t.table.nCount; ++i) {
            const BridgeRouteEntry& entry = t.table.pEntries[i];
            if (i > 0) {
                // Strictly rising keys rule out duplicates as well as rows out of order.
                EXPECT_LT(t.table.pEntries[i - 1].uKey, entry.uKey) << t.table.szName;
            }
            std::string calls;
            // The Pa table needs its own auction form, because the side to call has already passed
            // once. The table is recognised by the address of its entries. Key text "1CPa" becomes
            // "1C P P", which leaves the opener's left-hand opponent passed and that player's
            // partner to call.
            if (t.opposing && t.table.pEntries == GetBridgeRoutesPa().pEntries) {
                // Partner passed over the opening: the key's second call is the responder's.
                const std::string text = BridgeLineText(entry.uKey);
                calls = text.substr(0, 2) + " P " + (text.substr(2) == "Pa" ? std::string("P") : text.substr(2));
            } else {
                calls = AuctionForKey(entry.uKey, t.opposing);
            }
            RecordingBook book;
            RouteWatcher watcher;
            const BridgeAuction auction = AuctionOf('N', calls);
            FilledSituation filled(hand, auction, *rubber);
            // The codes are filled in before the evaluation, so this stops the test if the auction
            // built above does not give back the key, before a wrong auction can be blamed on the
            // routing.
            ASSERT_EQ(t.opposing ? filled.situation.m_uOpposingLineCode : filled.situation.m_uLineCode, entry.uKey)
                << calls;
            filled.player.EvaluateAuctionSituation(filled.situation);
            const std::vector<BridgeRouteEvent> routed = watcher.Routed();
            // One event means one table took the decision. It has to be exactly one before the
            // element is read below.
            ASSERT_EQ(routed.size(), 1u) << calls;
            // Comparing addresses proves that this very row was used, which two rows with equal
            // contents could not show otherwise.
            EXPECT_EQ(routed[0].pbrRoute, &entry.brRoute) << calls;
            EXPECT_STREQ(routed[0].szTable, t.table.szName) << calls;
            // A Pass row is carried out by the dispatcher without the book, and any other kind
            // makes one call on it.
            EXPECT_EQ(book.calls.size(), entry.brRoute.eKind == BridgeRouteKind::Pass ? 0u : 1u) << calls;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// Which table answered and how: "major RateLine_1S2S", "default Pass", "higher
// ContinueAfterFourClubAceAnswer (N, H)".
struct RouteCase {
    const char* calls;
    // Zero leaves the code unchecked, for rows where the route alone matters.
    u32 own;
    const char* route;
    // A null pointer stands for the flat hand.
    const char* hand;
};

// Joins the deciding table's name with what the book recorded, or with "Pass" when it recorded
// nothing. The watcher is made before the decision because its constructor empties the shared
// event list.
std::string RouteOf(const char* calls, const char* hand, u32& own)
{
    RouteWatcher watcher;
    const Routed r = RouteThroughDriver(calls, hand);
    own = r.own;
    const std::vector<BridgeRouteEvent> routed = watcher.Routed();
    // With no event or several, the text says how many there were, so the comparison in the caller
    // fails with the count in its message.
    if (routed.size() != 1)
        return "routes " + std::to_string(routed.size());
    std::string text = std::string(routed[0].szTable) + " ";
    text += r.calls.empty() ? std::string("Pass") : r.calls[0];
    return text;
}

void CheckRouteCases(const std::vector<RouteCase>& cases)
{
    for (const RouteCase& c : cases) {
        u32 own = 0;
        EXPECT_EQ(RouteOf(c.calls, c.hand == nullptr ? kFlatHand : c.hand, own), c.route) << c.calls;
        if (c.own != 0) {
            EXPECT_EQ(own, c.own) << c.calls;
        }
    }
}

// The table name matters as much as the callee here: "major Pass" is a row that says Pass, while
// "default Pass" means no row took the line.
TEST(BridgeDispatch, TheLaterOpeningsReachTheirRoutes)
{
    BridgeAssertLog log;
    // Neighbouring lines can part ways. 3N 4C 4D 4N is 0xDA125 and has a Pass row, while 3N 4C 4H
    // 4N is 0xDA135 and has none, so it falls to the default, which sees partner's 4N and answers
    // aces. In the same way 1S 2S 4S has a row and 1S 2S 3C does not.
    CheckRouteCases({
        {"1S P 2S P", 0x44, "major RateLine_1S2S", nullptr},
        {"1S P 2S P 3S P", 0, "major RateLine_1S2S3S", nullptr},
        {"1S P 2S P 4S P", 0x449, "major Pass", nullptr},
        {"1S P 2S P 3C P", 0x441, "default Pass", nullptr},
        {"1S P 2S P 2N P", 0, "default Pass", nullptr},
        {"1S P 3S P 4N P", 0x49A, "default AnswerAceAsk", nullptr},
        {"1S P 4S P", 0, "major Pass", nullptr},
        {"1D P", 0x2, "minor RateLine_1D", nullptr},
        {"1D P 5D P", 0, "minor Pass", nullptr},
        {"1D P 2C P 3N P", 0, "minor RateLine_1D2C3N", nullptr},
        {"1D P 2C P 3N P 4N P", 0x21A5, "minor AnswerAceAsk", nullptr},
        {"1D P 2C P 3N P 5D P", 0, "minor Pass", nullptr},
        {"1D P 3D P 5C P", 0x276, "minor Pass", nullptr},
        {"1D P 3D P 5D P", 0x277, "default Pass", nullptr},
        {"2N P", 0, "higher RateLine_2N", nullptr},
        {"2N P 4C P", 0, "higher AnswerFourClubAceAsk", nullptr},
        {"2N P 4C P 4H P", 0xA63, "higher ContinueAfterFourClubAceAnswer (N, H)", nullptr},
        {"2N P 4C P 4S P 5C P", 0, "higher AnswerFiveClubKingAsk", nullptr},
        {"2N P 4N P", 0, "higher RateLine_2N4N", nullptr},
        {"2N P 4N P 6N P", 0, "higher Pass", nullptr},
        {"2N P 3N P", 0, "higher Pass", nullptr},
        {"2N P 3C P 3N P", 0, "default Pass", nullptr},
        {"2N P 3S P", 0xA4, "default Pass", nullptr},
        {"2N P 4N P 5C P", 0xAA1, "default Pass", nullptr},
        {"3N P 4C P 4D P 4N P", 0xDA125, "higher Pass", nullptr},
        {"3N P 4C P 4H P 4N P", 0xDA135, "default AnswerAceAsk", nullptr},
        {"3N P 4C P 4N P", 0, "default AnswerAceAsk", nullptr},
        {"3N P 5N P", 0xDAA, "default AnswerKingAsk", nullptr},
        {"3N P 6N P", 0, "higher Pass", nullptr},
        {"2D P 4N P", 0x7DA, "default AnswerAceAsk", nullptr},
        {"2D P 2N P 3C P", 0, "higher RateLine_2D2N3C", nullptr},
        {"4C P", 0xDD6, "default Pass", nullptr},
        {"4N P", 0xDDA, "default AnswerAceAsk", nullptr},
        {"4H P", 0, "higher Pass", nullptr},
        {"5D P", 0, "higher Pass", nullptr},
        {"2S P 3S P 4S P", 0x944, "default Pass", nullptr},
        {"2S P 3H P 4H P", 0x933, "higher Pass", nullptr},
        {"3C P", 0, "higher RateLine_3C", nullptr},
        {"P 1S P 2C P", 0, "major RateLine_1S2C", nullptr},
    });
    EXPECT_TRUE(log.Take().empty());
}

// Same idea as the trump test for the heart and club lines, now with the table's name and, on some
// rows, the code.
TEST(BridgeDispatch, LaterAsksTakeTheirTrumpFromTheKey)
{
    BridgeAssertLog log;
    // Again each key has its own limit: four clubs after 1S 3C, six spades for the opener after 1S
    // 3N, five diamonds after 1D 3N and four spades after 1D 2S. Some keys fix the suit without
    // asking the hand: 1S 2N 3N gives S to a hand with two spades. After 1S 2H 3N the same hand
    // gets N in spite of its six hearts.
    CheckRouteCases({
        {"1S P 3C P 4N P 5C P", 0x46A1, "major ContinueAfterAceAnswer (N, C)", "K432 Q32 J32 432"},
        {"1S P 3C P 4N P 5C P", 0x46A1, "major ContinueAfterAceAnswer (C, C)", "K43 Q32 J32 5432"},
        {"1S P 3N P 4N P 5H P", 0x4DA53, "major ContinueAfterAceAnswer (N, H)", "K5432 Q32 J32 43"},
        {"1S P 3N P 4N P 5H P", 0x4DA53, "major ContinueAfterAceAnswer (S, H)", "K65432 Q32 J2 43"},
        {"1S P 2H P 3N P 4N P 5D P", 0x43A52, "major ContinueAfterAceAnswer (N, D)", "K2 Q65432 J32 43"},
        {"1S P 2N P 3N P 4N P 5D P", 0, "major ContinueAfterAceAnswer (S, D)", "K2 Q65432 J32 43"},
        {"1S P 2D P 3H P 4N P 5C P", 0, "major ContinueAfterAceAnswer (H, C)", nullptr},
        {"1S P 2H P 4C P 4N P 5S P", 0, "major ContinueAfterAceAnswer (C, S)", nullptr},
        {"1S P 2C P 3H P 4N P 5D P 5N P", 0, "major AnswerKingAsk", nullptr},
        {"1S P 3C P 4N P", 0, "major AnswerAceAsk", "K43 Q32 J32 5432"},
        {"1S P 3C P 4N P 5D P 5N P", 0, "major AnswerKingAsk", "K43 Q32 J32 5432"},
        {"1S P 3C P 4N P 5D P 5N P 6H P", 0, "major ContinueAfterKingAnswer (C, H)", "K43 Q32 J32 5432"},
        {"1D P 3N P 4N P 5C P", 0x2DA51, "minor ContinueAfterAceAnswer (N, C)", "K43 Q32 J432 432"},
        {"1D P 3N P 4N P 5C P", 0x2DA51, "minor ContinueAfterAceAnswer (D, C)", "K43 Q3 J5432 432"},
        {"1D P 2N P 4N P 5H P", 0x2AA3, "minor ContinueAfterAceAnswer (D, H)", nullptr},
        {"1D P 2C P 3N P 4N P 5H P", 0, "minor ContinueAfterAceAnswer (N, H)", "K43 Q3 J5432 432"},
        {"1D P 2S P 4N P 5D P 5N P 6C P", 0, "minor ContinueAfterKingAnswer (N, C)", "K43 Q432 J32 432"},
        {"1D P 2S P 4N P 5D P 5N P 6C P", 0, "minor ContinueAfterKingAnswer (S, C)", "K432 Q32 J32 432"},
        // The first suit of six with 8 points in it: spades fall short of the points.
        {"2N P 4C P 4D P 5C P 5H P", 0, "higher ContinueAfterFiveClubKingAnswer (H, H)", "AK5432 AKJ432 2 -"},
        {"2N P 4C P 4D P 5C P 5H P", 0, "higher ContinueAfterFiveClubKingAnswer (S, H)", "AKJ432 AKQJ432 - -"},
        {"2N P 4C P 4D P 5C P 5H P", 0, "higher ContinueAfterFiveClubKingAnswer (N, H)", "AKQJ2 5432 32 32"},
    });
    // The hand is asked at the continuation keys only.
    for (const char* line : {"1S3C4N", "1S3C4N5D5N"})
        EXPECT_EQ(GetBridgeRoutesMajor().Find(ReadLineForTest(line))->eTrumpRule, BridgeTrumpRule::None) << line;
    // One step further on, where the answer has been heard, the same auctions do read the suit
    // length.
    for (const char* line : {"1S3C4N5D", "1S3C4N5D5N6H"})
        EXPECT_EQ(GetBridgeRoutesMajor().Find(ReadLineForTest(line))->eTrumpRule, BridgeTrumpRule::SuitLength) << line;
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeDispatch, KeysThatLookAlikeRouteApart)
{
    BridgeAssertLog log;
    // Several rows here end in Pass either way, so the table name is what separates them: 1S 3C 4C
    // 6C is a row of the major table, and 1S 3C 4C 5C is not.
    CheckRouteCases({
        {"1S P 3C P 4C P 6C P", 0, "major Pass", nullptr},
        {"1S P 3C P 4C P 5C P", 0, "default Pass", nullptr},
        {"1S P 2C P 4C P 5C P", 0, "major Pass", nullptr},
        {"1S P 2C P 4C P 5S P", 0, "major Pass", nullptr},
        {"1S P 2N P 3N P 4S P", 0, "default Pass", nullptr},
        {"1S P 3C P 4N P 5C P 5N P 6C P 7C P", 0, "default Pass", nullptr},
        {"1D P 1N P 3D P", 0, "minor Pass", nullptr},
        {"1D P 1N P 3C P", 0, "minor RateLine_1D1N3C", nullptr},
        {"1D P 1N P 3H P", 0, "minor RateLine_1D1N3H", nullptr},
        {"1D P 2D P 3N P", 0, "minor Pass", nullptr},
        {"1D P 2H P 3N P", 0, "default Pass", nullptr},
    });
    // Lines that begin with a pass, or hold one after the opening, are no keys of these tables.
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf(kFlatHand);
    const BridgeAuction auction = AuctionOf('N', "1S P 2C P");
    // Passes before the opening are dropped when a real auction is coded, so these keys cannot be
    // had from an auction of that kind and are planted by hand.
    for (const char* line : {"Pa1S", "Pa1D2C", "1S2CPa", "PaPa1S"}) {
        RecordingBook book;
        FilledSituation filled(hand, auction, *rubber);
        // Overwrites the code that the auction 1S 2C gave. The dispatchers are then called
        // directly, because the driver would go on to the default after they decline.
        filled.situation.m_uLineCode = ReadLineForTest(line);
        EXPECT_FALSE(filled.player.DispatchMajorOpeningAuction(filled.situation)) << line;
        EXPECT_FALSE(filled.player.DispatchMinorOpeningAuction(filled.situation)) << line;
        // Declining must leave no trace: a call already marked CORRECT would stand beside the one
        // marked by whichever route takes over.
        for (i32 grade : filled.situation.m_nCallPlausibility)
            EXPECT_NE(grade, CORRECT) << line;
        EXPECT_TRUE(book.calls.empty()) << line;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The real book with one contested rule left out, as a rule still to come was.
struct BookWithout : BridgeRuleBook {
    explicit BookWithout(const char* szLeftOut) : m_szLeftOut(szLeftOut) {}
    void CallRule(const char* szName, BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias) override
    {
        // Compares the text of the names, since two pointers to the same name need not be equal.
        // Everything but the one name goes on to the real rule. The pointer is kept and not
        // copied, so the string must outlive the book.
        if (std::string(szName) == m_szLeftOut)
            StandIn(szName, bsaycpaias);
        else
            BridgeRuleBook::CallRule(szName, bsaycpai, bsaycpaias);
    }
    const char* m_szLeftOut;
};

TEST(BridgeDispatch, AnUnbuiltRuleAnswersThroughANamedStandIn)
{
    BridgeAssertLog log;
    RouteWatcher watcher;
    // Every rule is entered now: the book leaves one out, with the auction that reaches it.
    const char* rule = "RateLine_2S_Vs_3C";
    const char* calls = "2S 3C";
    ASSERT_TRUE(BridgeRuleBook::IsEntered(rule));
    BookWithout book(rule);
    // This book does not install itself as the recording one does, hence the explicit call here
    // and the reset to null further down.
    BridgeRuleBook::Set(&book);
    // The count is kept outside this book and may already have moved, so the test looks for a rise
    // of one and not for a fixed value.
    const int before = BridgeRuleBook::GetStandInCount(rule);
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = HandOf("AKQ2 J32 T98 432");
    const BridgeAuction auction = AuctionOf('N', calls);
    FilledSituation filled(hand, auction, *rubber);
    filled.player.EvaluateAuctionSituation(filled.situation);
    EXPECT_EQ(filled.situation.m_nCallPlausibility[CALLCODE_PASS], CORRECT);
    EXPECT_EQ(BridgeRuleBook::GetStandInCount(rule), before + 1);
    std::vector<std::string> standIns;
    std::vector<std::string> unbuilt;
    for (const BridgeRouteEvent& e : RouteWatcher::Events()) {
        if (e.eKind == BridgeRouteEvent::StandIn)
            standIns.push_back(e.szCallee);
        if (e.eKind == BridgeRouteEvent::Unbuilt)
            unbuilt.push_back(e.szTable);
    }
    EXPECT_EQ(standIns, std::vector<std::string>{rule});
    EXPECT_TRUE(unbuilt.empty());
    BridgeRuleBook::Set(nullptr);

    // Own 1S2S has no contested route: its dispatcher declines and the 1S table that follows
    // takes the auction; no tree is left unbuilt.
    RouteWatcher again;
    const BridgeAuction contested = AuctionOf('N', "1S 2C 2S P");
    FilledSituation second(hand, contested, *rubber);
    second.player.EvaluateAuctionSituation(second.situation);
    EXPECT_EQ(second.situation.m_nCallPlausibility[CALLCODE_PASS], CORRECT);
    unbuilt.clear();
    for (const BridgeRouteEvent& e : RouteWatcher::Events())
        if (e.eKind == BridgeRouteEvent::Unbuilt)
            unbuilt.push_back(e.szTable);
    EXPECT_TRUE(unbuilt.empty());
    ASSERT_EQ(again.Routed().size(), 1u);
    EXPECT_STREQ(again.Routed()[0].szTable, "major");
    EXPECT_TRUE(log.Take().empty());
}

// With no row for the line, the default looks at who bid the 4N or 5N. It answers if that was
// partner's last call and passes if it was an opponent's bid or the player's own.
TEST(BridgeDispatch, TheLastResortAnswersOnlyPartnersAsk)
{
    BridgeAssertLog log;
    const DriverCase cases[] = {
        // Partner opened 4NT or 5NT: no row, the contract is the own side's.
        {"4N P", 0xDDA, 0xE, "AnswerAceAsk"},
        {"5N P", 0xDDDA, 0xE, "AnswerKingAsk"},
        // Doubled, the ask is still partner's.
        {"4N X", 0xDDA, 0xB, "AnswerAceAsk"},
        // The opponents' 4NT is not an ask to answer.
        {"1C 4N P P", 0x1E, 0xDDAE, ""},
        {"2C P 4N P 5N P", 0x6DA5, 0xEEE, "AnswerKingAsk"},
        // The player's own 4NT passed back: nothing to answer.
        {"4N X P P", 0xDDAE, 0xBE, ""},
    };
    for (const DriverCase& c : cases)
        CheckDriverCase(c);
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeDispatch, LineTextWritesTheWorkedValues)
{
    // Each pair is checked in both directions, text to code and back. 1H3H is 0x38 because 2H
    // would be 3 and one level more adds 5, and 1D2C is 0x21 because 2C is the cheapest club bid
    // over 1D. After Db the counting starts afresh, so Db2S ends in 9. Zero is the line before any
    // call and reads OPEN.
    const std::pair<const char*, u32> values[] = {
        {"1C", 0x1},     {"1C1D", 0x12},   {"1N", 0x5},         {"1D2C", 0x21},   {"2C", 0x6},     {"1H2H", 0x33},
        {"2N", 0xA},     {"1H3H", 0x38},   {"3C", 0xD6},        {"1C3S", 0x1D9},  {"3N", 0xDA},    {"Pa", 0xE},
        {"4H", 0xDD8},   {"Db", 0xB},      {"5C", 0xDDD6},      {"DbPa", 0xBE},   {"4S", 0xDD9},   {"PaDb1H", 0xEB3},
        {"3N4C4D4H", 0xDA123}, {"1NPaRd", 0x5EC}, {"1DPaPa", 0x2EE}, {"Db2S", 0xB9}, {"1DPaPaPa", 0x2EEE},
        {"OPEN", 0},
    };
    for (const auto& [text, value] : values) {
        u32 read = 0;
        EXPECT_TRUE(ReadBridgeLine(text, read)) << text;
        EXPECT_EQ(read, value) << text;
        EXPECT_EQ(BridgeLineText(value), text) << text;
    }
    // Codes that spell no line come back as their hexadecimal text. A D needs a digit from 6 to A
    // to finish it, so 0x1D breaks off too early and 0xDB follows it with a double, while a 0
    // digit inside a code stands for no call.
    for (u32 notALine : {0x1Du, 0x10u, 0x1Fu, 0xDBu, LINE_OVERFLOWED})
        EXPECT_EQ(BridgeLineText(notALine).substr(0, 2), "0x") << notALine;
    // The worked auction: North to call after South's pass, West's 1D, North's double, East's
    // pass, South's 2S and West's pass.
    const Routed r = RouteThroughDriver("P 1D X P 2S P");
    // The pass before the opening leaves no digit, so the own line holds just the double and 2S,
    // and the opposing one 1D and its two passes.
    EXPECT_EQ(r.own, 0xB9u);
    EXPECT_EQ(r.opposing, 0x2EEu);
}

}  // namespace
