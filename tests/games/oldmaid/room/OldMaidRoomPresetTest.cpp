// The preset deal the settings file asks for, at the table: read when the deal's last card is
// down, keys taken or ignored, the deck kept whole, the dealer moved, and the summary logged with
// the cards as the keys write them.
#include "OldMaidRoomTestSupport.h"

#include "games/oldmaid/OldMaidDeck.h"

#include <set>

namespace {

class OldMaidRoomPresetTest : public OldMaidRoomTest {
protected:
    OldMaidRoomPresetTest()
        : OldMaidRoomTest(2026, "SkipMovie=1\nOldMaidSouthHand=Troll1 Cat1 Cat2 Dog4\nOldMaidWestHand=Cat1 Pig1\n"
                                "OldMaidNorthHand=Goat1 goat2\nOldMaidDealer=2\n")
    {
    }
};

TEST_F(OldMaidRoomPresetTest, KeysRewriteTheDealtHandsAndTheSummaryIsLogged)
{
    MakeOldMaidShell();
    testing::internal::CaptureStderr();
    EnterOldMaid();
    ASSERT_TRUE(RunUntil([&] { return !S().IsDealPending(); }, kLongWait));
    const std::string log = testing::internal::GetCapturedStderr();
    // South's key is taken; West's names South's cat and North's a card in lower case: ignored.
    const std::vector<CardCode> south(S().GetHand(0), S().GetHand(0) + 4);
    EXPECT_EQ(south, (std::vector<CardCode>{MakeCard(OLDMAID_TROLL, 1), MakeCard(1, 1), MakeCard(1, 2), MakeCard(3, 4)}));
    EXPECT_EQ(S().GetDealer(), 2);
    EXPECT_EQ(S().GetCurrentPlayer(), 3);
    std::set<CardCode> cards;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
        for (int slot = 0; slot < S().GetCardCount(seat); ++slot)
            cards.insert(S().GetCard(seat, slot));
    EXPECT_EQ(cards.size(), 41u);
    EXPECT_EQ(S().GetTotalCardCount(), 41);
    EXPECT_EQ(CheckOldMaidRecord(S().GetRecord()), nullptr);

    EXPECT_NE(log.find("SUMMARY: HANDS:\nOldMaidSouthHand=Troll1 Cat1 Cat2 Dog4 "), std::string::npos) << log;
    EXPECT_NE(log.find("OldMaidDealer=2\n"), std::string::npos) << log;
}

}  // namespace
