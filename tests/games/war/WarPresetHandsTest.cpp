// The settings file's preset hands are outside input: each card a key names takes its slot of
// the seat's stock and the card there goes where it was, so both stocks always hold the 52
// cards; a key with a word that is no card, a card twice or a card the other key named is left
// out; a short list sets only the front slots.
#include "WarFlowSupport.h"

#include <algorithm>
#include <set>

namespace {

struct PresetCase {
    const char* name;
    const char* south;
    const char* north;
    // The expected front of each stock after the presets, "" when the dealt stock stays as it is.
    const char* southFront;
    const char* northFront;
};

const PresetCase kCases[] = {
    {"nothing set", "", "", "", ""},
    {"south short list", "AS KS", "", "AS KS", ""},
    {"north alone", "", "2C 3C 4C", "", "2C 3C 4C"},
    {"both", "AS KS", "AH KH", "AS KS", "AH KH"},
    {"a word that is no card", "AS XS", "", "", ""},
    {"lower case", "as", "", "", ""},
    {"a card twice", "AS AS", "", "", ""},
    {"a rank out of range", "1S", "", "", ""},
    {"north names a card of south's", "AS KS", "QD KS", "AS KS", ""},
    {"blanks around the words", "  10D   JD ", "", "10D JD", ""},
    {"more than 26 words", "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2H",
     "", "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD", ""},
};

std::string Front(const WarRecord& r, int seat, size_t n)
{
    return WarPileText(r.seats[seat].piles[WAR_STOCK], static_cast<int>(n));
}

size_t Words(const char* text) { return WarCards(text).size(); }

TEST_F(WarFlowTable, PresetHandsAreTakenSwappedOrLeftOut)
{
    for (const PresetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        state.NewDeal();
        const WarRecord dealt = R();
        host.presets = {{"WarSouthHand", c.south}, {"WarNorthHand", c.north}};
        game.ApplyPresetHands();
        const char* fronts[WAR_NUM_SEATS] = {c.southFront, c.northFront};
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            if (*fronts[seat]) {
                EXPECT_EQ(Front(R(), seat, Words(fronts[seat])), fronts[seat]) << seat;
            } else if (!*c.southFront && !*c.northFront) {
                EXPECT_EQ(Front(R(), seat, 26), Front(dealt, seat, 26)) << seat;
            }
        }
        // Whatever was set, the 52 cards stay in the two stocks, 26 each.
        std::set<CardCode> cards;
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            EXPECT_EQ(state.CountCards(seat, WAR_STOCK), 26) << seat;
            for (int i = 0; i < 26; ++i)
                cards.insert(state.GetPlayerCard(seat, WAR_STOCK, i));
        }
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(cards.count(EMPTY_CARD), 0u);
        EXPECT_EQ(CheckWarRecord(R()), nullptr);
        EXPECT_TRUE(warAssertions.empty()) << warAssertions[0];
        warAssertions.clear();
    }
}

// A card a preset takes swaps with the card in its slot: the dealt card goes where the preset
// card lay, in either stock.
TEST_F(WarFlowTable, APresetCardSwapsWithTheCardInItsSlot)
{
    SetStocks("2C 3C 4C", "5C 6C 7C");
    host.presets = {{"WarSouthHand", "6C 2C"}};
    game.ApplyPresetHands();
    EXPECT_EQ(Pile(0, WAR_STOCK), "6C 2C 4C");
    EXPECT_EQ(Pile(1, WAR_STOCK), "5C 3C 7C");
}

TEST_F(WarFlowTable, TheSummaryListsBothStocks)
{
    SetStocks("2C 3C", "5C 6C");
    testing::internal::CaptureStderr();
    game.ApplyPresetHands();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("SUMMARY: HANDS:\nWarSouthHand=2C 3C \nWarNorthHand=5C 6C \n"), std::string::npos) << log;
}

} // namespace
