// The debug preset deal: named cards swapped into their places with the deck kept whole; a key
// with a word that is no card, or that names a card more often than the deck holds it, and a
// dealer outside 0 to 3 are ignored whole; the summary lines.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaPresetDeal.h"

#include <algorithm>

namespace {

// Deals a known table before the tests' checks and applies preset texts to it, then compares the
// hands, the stock, the dealer and the seat to move with what the deal left. SetUp deals once, and
// the table test deals again for each row so that no row sees the swaps of the one before. The
// sorted list kept in before is the yardstick for a whole deck: it ignores where a card lies, but
// a lost or doubled card changes it.
class CanastaPresetDealTest : public CanastaQuietTest {
public:
    void SetUp() override
    {
        CanastaQuietTest::SetUp();
        Deal();
    }
    // The unshuffled deck dealt: eleven cards a seat, 64 to the stock; dealer 1.
    void Deal()
    {
        state->Init();
        LogicalDeck deck;
        deck.Create(DECK_CANASTA);
        for (CanastaSeatRecord& seat : R().seats)
            for (int i = 0; i < 11; ++i)
                seat.hand[i] = deck.DealCard();
        // Four hands of eleven take 44 cards and these 64 make up the 108. No card goes to the
        // discard pile, so All finds the whole deck in the hands and the stock.
        for (int i = 0; i < 64; ++i)
            R().stock[i] = deck.DealCard();
        before = All();
        // These two values are what a row without a taken dealer must still show at its end.
        R().dealer = 1;
        R().currentSeat = 2;
    }
    std::vector<CardCode> All()
    {
        std::vector<CardCode> all(R().stock, R().stock + 64);
        for (const CanastaSeatRecord& seat : R().seats)
            all.insert(all.end(), seat.hand, seat.hand + 11);
        std::sort(all.begin(), all.end());
        return all;
    }
    std::vector<CardCode> HandOf(int seat) { return std::vector<CardCode>(R().seats[seat].hand, R().seats[seat].hand + 11); }
    std::vector<CardCode> Sorted(const char* text)
    {
        std::vector<CardCode> cards = Cards(text);
        SortHand(cards.data(), static_cast<int>(cards.size()));
        return cards;
    }

    std::vector<CardCode> before;
};

TEST_F(CanastaPresetDealTest, EachKeyIsTakenOrIgnoredWhole)
{
    struct Row {
        const char* name;
        const char* south;
        const char* west;
        const char* pile;
        int dealer;
        // A bit mask: 1 for the south text at index 0, 16 for the pile text at index 4, and 32 for
        // the dealer. A hand with a dealer gives 1 | 32 = 33.
        int taken;
    };
    // In the row with the later key, south already uses both copies of JoC, so west's text is
    // dropped with its harmless 4S and only bit 1 remains.
    const Row rows[] = {
        {"a hand", "AC AD AH AS KC KD KH KS QC QD QH", "", "", -1, 1},
        {"a hand and the dealer", "JoC JoD JoC 2C 2D", "", "", 3, 1 | 32},
        {"the draw pile", "", "", "5C 5D 10H", -1, 16},
        {"a bad word", "AC XX", "", "", -1, 0},
        {"ten as T", "TC", "", "", -1, 0},
        {"three of one card", "JoC JoC JoC", "", "", -1, 0},
        {"a third copy by a later key", "JoC JoC", "JoC 4S", "", -1, 1},
        {"a dealer outside the table", "", "", "", 4, 0},
    };
    for (const Row& row : rows) {
        Deal();
        const CanastaRecord dealt = R();
        const std::string texts[5] = {row.south, row.west, "", "", row.pile};
        EXPECT_EQ(ApplyCanastaPreset(R(), texts, row.dealer), row.taken) << row.name;
        EXPECT_EQ(All(), before) << row.name << ": the deck stays whole";
        if (row.taken & 1) {
            const std::vector<CardCode> named = Sorted(row.south);
            const std::vector<CardCode> held = HandOf(0);
            // At least as many copies, not exactly as many: a text of five cards leaves six places
            // in the hand to other cards, which may match a named one.
            for (CardCode card : named)
                EXPECT_GE(std::count(held.begin(), held.end(), card), std::count(named.begin(), named.end(), card))
                    << row.name;
        }
        // The dealt hands are sorted before the comparison, so an ignored preset must leave the
        // same cards in SortHand's order. The stock is compared entry by entry, with no sorting.
        if (row.taken == 0) {
            for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
                std::vector<CardCode> hand(dealt.seats[seat].hand, dealt.seats[seat].hand + 11);
                SortHand(hand.data(), 11);
                EXPECT_EQ(HandOf(seat), hand) << row.name << ": seat " << seat << " unchanged";
            }
            EXPECT_TRUE(std::equal(R().stock, R().stock + 64, dealt.stock)) << row.name;
        }
        // The named cards must lie at the front of the stock in the order written, 5C at index 0.
        if (row.taken & 16) {
            const std::vector<CardCode> pile = Cards(row.pile);
            EXPECT_TRUE(std::equal(pile.begin(), pile.end(), R().stock)) << row.name;
        }
        // Taking a dealer also moves the turn to the seat after it; otherwise both keep Deal's
        // values.
        EXPECT_EQ(R().dealer, row.taken & 32 ? row.dealer : 1) << row.name;
        EXPECT_EQ(R().currentSeat, row.taken & 32 ? GetNextSeat(row.dealer) : 2) << row.name;
    }
}

TEST_F(CanastaPresetDealTest, TheSummaryNamesTheScoresHandsPileAndDealer)
{
    R().score[0] = 120;
    R().score[1] = -35;
    Hand(0, "JoC 2C 10D AS");
    Stock("5C 5D");
    const std::string summary = CanastaDealSummary(R());
    // Only the text before the west hand is compared exactly, because the other seats still hold
    // what Deal gave them.
    EXPECT_EQ(summary.substr(0, summary.find("CanastaWestHand")),
              "SUMMARY: NS SCORE: 120\nSUMMARY: EW SCORE: -35\nSUMMARY: HANDS:\nCanastaSouthHand=JoC 2C 10D AS \n");
    EXPECT_NE(summary.find("\nCanastaDrawPile=5C 5D \nCanastaDealer=1\n"), std::string::npos);
}

}  // namespace
