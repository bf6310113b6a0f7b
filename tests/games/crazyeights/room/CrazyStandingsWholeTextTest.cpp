// Crazy Eights played to its end under the longest names, South going out with the last card for
// the game: the celebration names the winner and the standings name every seat, each name whole
// or ending with the mark, and no text of the table reported too big for its box on the way.
#include "CrazyRoomTestSupport.h"

#include "base/RandomNumbers.h"
#include "playthrough/HumanSeat.h"
#include "shell/GameSettings.h"
#include "shell/WinAnimation.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekText.h"

#include <string>

namespace {

class CrazyStandingsWholeText : public playthrough::HumanSeat<CrazyRoomTest> {};

void ExpectWholeOrMarked(const std::string& shown, const std::string& name, const std::string& where)
{
    EXPECT_TRUE(playthrough::WholeOrMarked(shown, name)) << where << ": \"" << shown << "\" for \"" << name << "\"";
}

// The generator set so that its next draw picks the celebration that toasts the winner by name.
void PickTheToast()
{
    constexpr i32 kToast = 5;
    for (i32 seed = 1; seed < 100000; ++seed) {
        Random probe(seed);
        if (static_cast<i32>(probe.GetRandom(WinAnimation::kNumCelebrations)) == kToast) {
            application->GetRandom()->Seed(seed);
            return;
        }
    }
}

TEST_P(CrazyStandingsWholeText, TheCelebrationAndTheStandingsNameEverySeatWholeOrMarked)
{
    const std::string human = playthrough::kNames[GetParam()];
    playthrough::FindingLog log(human);
    log.game = CRAZY_GAME_ID;
    SetTextObserver(&log);
    playthrough::SeatLongNames(*this, human);
    MakeShell(0, Options(0, 100));
    m_shell->GetLoggedInPlayer()->GetGameSettings()->animationsOn = 1;
    EnterCrazy();
    // South one card from the game: its last card matches the upcard and its score is nearly there.
    SouthHolds("9C", MakeCard(4, CLUBS));
    for (int i = S().CountCards(0) - 1; i >= 1; --i) {
        PutUnderUpcard(R().seats[0].hand[i]);
        R().seats[0].hand[i] = EMPTY_CARD;
    }
    R().seats[0].score = 99;
    crazyDisplay->Refresh(true);
    Tick();
    ASSERT_TRUE(SouthToMove());
    RightClickShownCard(SouthCard(MakeCard(9, CLUBS)));
    // The toast, among the celebrations, is the one that names the winner at once: the
    // generator is set for it before every frame until the celebration starts.
    ASSERT_TRUE(RunUntil([] {
        if (!crazyRoom->GetWinAnimation())
            PickTheToast();
        return crazyRoom->GetWinAnimation() != nullptr;
    }));
    ASSERT_TRUE(RunUntil([] {
        const WinAnimation* w = crazyRoom->GetWinAnimation();
        return w && w->GetNameText() && w->GetNameText()->IsVisible();
    })) << "the celebration " << crazyRoom->GetWinAnimation()->GetPicture() << " names nobody";
    Tick();
    vekText* toast = crazyRoom->GetWinAnimation()->GetNameText();
    ExpectWholeOrMarked(toast->GetText(), GetTableContext().GetPlayerName(0), "the toast");
    EXPECT_LT(toast->GetSingleLineWidth(), toast->GetBoxWidth());
    Picture("CrazyEights", "Toast");
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }));
    Tick();
    const CrazyStandingsDialog* standings = crazyDisplay->GetStandings();
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        if (!S().IsOccupied(seat))
            continue;
        vekText* name = standings->GetCell(seat + 2, 0);
        ExpectWholeOrMarked(name->GetText(), GetTableContext().GetPlayerName(seat), "standings row " + std::to_string(seat));
        EXPECT_LT(name->GetSingleLineWidth(), name->GetBoxWidth());
    }
    EXPECT_TRUE(S().IsGameOver());
    Picture("CrazyEights", "Standings");
    SetTextObserver(nullptr);
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}
INSTANTIATE_TEST_SUITE_P(EachName, CrazyStandingsWholeText, ::testing::Range(0, 4), playthrough::KeyName);

}  // namespace
