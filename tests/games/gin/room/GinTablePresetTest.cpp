// Preset deals from the settings file: the human's over-limit knock refused against 15 and
// standing as an undercut against 9, each as the help page tells it; the deal itself; and the hand
// rearranged with Shift held.
#include "GinRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/gin/GinResources.h"
#include "shell/Character.h"
#include "shell/Plaque.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

constexpr const char* SOUTH = "AS 2S 3S 4S 6H 6D 6C 2D 3H 7C";  // 12 of deadwood
constexpr const char* NORTH_15 = "8H 9H 10H JD JC JS 2C 4C 5H 4D";
constexpr const char* NORTH_9 = "8H 9H 10H JD JC JS QD QC QH 9D";

std::string Presets(const char* north, const char* south = SOUTH)
{
    return std::string("SkipMovie=1\nGinDealer=1\nGinSouthHand=") + south + "\nGinNorthHand=" + north +
           "\nGinDrawPile=KH\n";
}

// The help page's item on a knock with too much deadwood, its tags dropped and its lines joined, as
// the player reads it.
std::string OverLimitKnockHelp()
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/assets/help/3106000.html", std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = page.find("knock with too much deadwood");
    if (at == std::string::npos)
        return "";
    const size_t from = page.rfind("<li>", at), to = page.find("</li>", at);
    std::string item = page.substr(from, to - from);
    item = std::regex_replace(item, std::regex("<[^>]*>"), "");
    return std::regex_replace(item, std::regex("\\s+"), " ");
}

class GinPresetTest : public GinRoomTest {
protected:
    explicit GinPresetTest(const char* north, const char* south = SOUTH) : GinRoomTest(Presets(north, south)) {}

    // South takes the king of hearts, knocks and discards it again.
    void KnockWithTheKing()
    {
        MakeShell();
        EnterGin();
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        ASSERT_EQ(T().Phase(), GIN_PHASE_FIRST_MOVE);
        GinCard* king = T().UpCard();
        ASSERT_EQ(king->rank, 13);
        Click(ginDisplay->View(king));
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        Click(ginDisplay->KnockButton());
        Tick();
        EXPECT_TRUE(WriteFrame("gin-knock-pressed"));
        RightClickShownCard(ginDisplay->View(king));
        ASSERT_TRUE(RunUntil([] { return SheetOpen() || T().CurrentSeat() == 1; }));
    }
};

class GinKnockAgainstFifteen : public GinPresetTest {
protected:
    GinKnockAgainstFifteen() : GinPresetTest(NORTH_15) {}
};

class GinKnockAgainstNine : public GinPresetTest {
protected:
    GinKnockAgainstNine() : GinPresetTest(NORTH_9) {}
};

// South holds runs of spades and clubs: the knock with the king is gin.
class GinKnockWithGin : public GinPresetTest {
protected:
    GinKnockWithGin() : GinPresetTest(NORTH_9, "AS 2S 3S 4C 5C 6C 7C 8S 9S 10S") {}
};

}  // namespace

TEST_F(GinKnockAgainstFifteen, IsRefusedTheDiscardTurnsUpAndTheComputerMoves)
{
    KnockWithTheKing();
    const std::string expected = FormatTableText(GetText(GIN_TEXT_BAD_KNOCK), {"10", "12"});
    bool shown = false;
    for (const RecordedBox& box : recordedBoxes)
        shown |= box.text == expected;
    EXPECT_TRUE(shown) << "the refusal names the limit, then the deadwood";
    EXPECT_FALSE(SheetOpen());
    EXPECT_FALSE(T().IsKnocked());
    EXPECT_FALSE(ginDisplay->View(T().UpCard())->IsFaceDown());
    EXPECT_EQ(T().CurrentSeat(), 1);
    // North's 15 is more than South's 12: the help's refusal, word for word what happened.
    EXPECT_NE(OverLimitKnockHelp().find("If it holds more deadwood than yours, the knock is refused: you are told "
                                        "so, the card is turned up and play goes on."),
              std::string::npos)
        << OverLimitKnockHelp();
}

TEST_F(GinKnockAgainstNine, StandsAndScoresAsAnUndercut)
{
    KnockWithTheKing();
    ASSERT_TRUE(RunUntil([] { return SheetOpen(); }));
    EXPECT_EQ(T().Player(1).undercutBonus, GIN_UNDERCUT_BONUS);
    EXPECT_EQ(T().Player(1).handTotal, 12 - 9 + 25);
    EXPECT_EQ(ginDisplay->ScoreSheet()->Cell(4, 0)->GetText(), std::string(GetText(GIN_TEXT_UNDERCUT_BONUS)));
    // North's 9 is less than South's 12: the help tells the knock standing, and the bonus it names
    // is the one scored.
    const std::string help = OverLimitKnockHelp();
    std::smatch said;
    ASSERT_TRUE(std::regex_search(help, said,
                                  std::regex("If it holds as much as yours or less, the knock stands and is scored as "
                                             "an undercut: your opponent scores the difference and (\\d+) more\\.")))
        << help;
    EXPECT_EQ(std::stoi(said[1].str()), GIN_UNDERCUT_BONUS);
}

TEST_F(GinKnockAgainstNine, TheDealAlternatesFromTheNonDealerAndLeavesThirtyOneInTheStock)
{
    MakeShell();
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    EXPECT_EQ(T().Dealer(), 1);
    EXPECT_EQ(T().StockCount(), 31);
    EXPECT_EQ(T().UpCard()->rank, 13);
    // Position 51 went to South (the non-dealer), 50 to North, and so on.
    for (i32 i = 0; i < 20; ++i)
        EXPECT_EQ(T().Deck().At(51 - i)->owner, i % 2 == 0 ? 0 : 1) << i;
    EXPECT_EQ(T().Player(0).hand.Size(), 10);
    EXPECT_EQ(T().Player(1).hand.Size(), 10);
}

TEST_F(GinKnockWithGin, ScoresTheGinBonusOnTheSheet)
{
    KnockWithTheKing();
    ASSERT_TRUE(RunUntil([] { return SheetOpen(); }));
    EXPECT_EQ(T().Player(0).ginBonus, GIN_GIN_BONUS);
    EXPECT_EQ(ginDisplay->ScoreSheet()->Cell(4, 0)->GetText(), std::string(GetText(GIN_TEXT_GIN_BONUS)));
    EXPECT_TRUE(WriteFrame("gin-score-sheet-gin"));
    const char* plates[] = {"Game: 34", "Game: 0"};
    for (i32 seat = 0; seat < 2; ++seat)
        EXPECT_STREQ(m_shell->GetCharacter(seat)->GetPlaque()->GetSecondLine()->GetText(), plates[seat]) << seat;
    Click(ginDisplay->ScoreSheet()->GetOkButton());
    ASSERT_TRUE(RunUntil([] { return SouthToMove() || (Idle() && T().CurrentSeat() == 1); }));
    EXPECT_TRUE(WriteFrame("gin-plates-after-a-hand"));
}
