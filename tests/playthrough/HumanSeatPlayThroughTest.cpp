// The tables where the human has boxes of his own (bids, the crib, the discard tray, the pass),
// played with South a real human seat under each long name: every bid, discard and card given
// through the player's own input (the boxes' buttons, a right click or a drag of the card), the
// computer seats taking the characters with the longest names. The text engine's report is on
// the whole way; the check fails on every report, every shortened name and every kind of end
// the table should have reached and did not.
#include "playthrough/HumanSeat.h"

#include "games/cribbage/room/CribRoomTestSupport.h"
#include "games/euchre/EuchreTableSupport.h"
#include "games/hearts/HeartsTableSupport.h"
#include "games/pitch/PitchTableSupport.h"
#include "games/skat/SkatRoomSupport.h"
#include "games/skat/SkatSettingsPage.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekDropListButton.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace playthrough;

namespace {

class EuchreHumanSeat : public HumanSeat<EuchreRoomTable> {};

TEST_P(EuchreHumanSeat, BidsDiscardsAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = EUCHRE_GAME_ID;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    Enter(0);
    PlayUntil([] { return false; }, 6000);
    Picture("Euchre", "Hand");
    PlayUntil([] { return false; }, 6000);
    Picture("Euchre", "Later");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"made", "won", "lost"}, std::string("Euchre_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, EuchreHumanSeat, ::testing::Range(0, 4), KeyName);

class HeartsHumanSeat : public HumanSeat<HeartsTable> {};

TEST_P(HeartsHumanSeat, PassAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = HEARTS_GAME_ID;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    Enter(0);
    PlayUntil([] { return false; }, 6000);
    Picture("Hearts", "Hand");
    PlayUntil([] { return false; }, 6000);
    Picture("Hearts", "Later");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {}, std::string("Hearts_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, HeartsHumanSeat, ::testing::Range(0, 4), KeyName);

// South's bids, skat question, Ramsch grand and contract clicked on the boxes the table shows,
// each box's picture the first time it is up.
template <class Base>
class SkatByTheBoxes : public Base {
protected:
    template <class... Args>
    explicit SkatByTheBoxes(Args... args) : Base(args...)
    {
        this->byTheBoxes = true;
        this->boxPicture = [this](const std::string& box) { this->Picture("Skat", ("Box" + box).c_str()); };
    }
};

class SkatHumanSeat : public SkatByTheBoxes<HumanSeat<SkatRoomTable>> {};

TEST_P(SkatHumanSeat, BidsSkatAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = SKAT_GAME_ID;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    Enter(0);
    PlayUntil([] { return false; }, 6000);
    Picture("Skat", "Hand");
    PlayUntil([] { return false; }, 6000);
    Picture("Skat", "Later");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"made", "set"}, std::string("Skat_") + kKeys[GetParam()]);
    const auto seen = [this](const char* box) { return std::find(boxesSeen.begin(), boxesSeen.end(), box) != boxesSeen.end(); };
    EXPECT_TRUE(seen("Bid") || seen("Hold") || seen("BidOpen")) << "no bid box answered";
    EXPECT_TRUE(seen("Pickup")) << "the skat question not answered";
    EXPECT_TRUE(seen("Contract")) << "no contract box answered";
}
INSTANTIATE_TEST_SUITE_P(EachName, SkatHumanSeat, ::testing::Range(0, 4), KeyName);

class PitchHumanSeat : public HumanSeat<PitchTable> {};

TEST_P(PitchHumanSeat, BidsAndCardsGivenByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = PITCH_GAME_ID;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    Enter(0);
    PlayUntil([] { return false; }, 6000);
    Picture("Pitch", "Hand");
    PlayUntil([] { return false; }, 6000);
    Picture("Pitch", "Later");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"lost"}, std::string("Pitch_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, PitchHumanSeat, ::testing::Range(0, 4), KeyName);

class CribbageHumanSeat : public HumanSeat<CribRoomTable> {};

TEST_P(CribbageHumanSeat, CribAndPeggingGivenByThePlayerShowEveryTextWhole)
{
    FindingLog log(kNames[GetParam()]);
    log.game = CRIB_GAME_ID;
    SetTextObserver(&log);
    SeatLongNames(*this, kNames[GetParam()]);
    Enter(0);
    PlayUntil([] { return false; }, 6000);
    Picture("Cribbage", "Hand");
    PlayUntil([] { return false; }, 6000);
    Picture("Cribbage", "Later");
    SetTextObserver(nullptr);
    ExpectWholeAndEnded(log, {"lost"}, std::string("Cribbage_") + kKeys[GetParam()]);
}
INSTANTIATE_TEST_SUITE_P(EachName, CribbageHumanSeat, ::testing::Range(0, 4), KeyName);

// The ends the long play-throughs above do not come to, each from a deal chosen for it (the
// shell's seed) and played as above until the table tells of it: a euchre, Hearts won and tied,
// Cribbage won, and Skat's game's end won and lost in games of 6 hands chosen in the Options box.
class EuchreEuchred : public HumanSeat<EuchreRoomTable> {
public:
    EuchreEuchred() : HumanSeat(std::string("SkipMovie=1\n"), 1) {}
};
TEST_P(EuchreEuchred, TheMakersEuchredShowEveryTextWhole)
{
    PlayToTheEnds(EUCHRE_GAME_ID, "Euchre", "euchred", {"euchre"}, 12000);
}
INSTANTIATE_TEST_SUITE_P(EachName, EuchreEuchred, ::testing::Range(0, 4), KeyName);

// A first game the human wins; a first game two players end on the same lowest score.
class HeartsWon : public HumanSeat<HeartsTable> {
public:
    HeartsWon() : HumanSeat(24) {}
};
TEST_P(HeartsWon, TheHumanWinningShowsEveryTextWhole) { PlayToTheEnds(HEARTS_GAME_ID, "Hearts", "won", {"won"}, 30000); }
INSTANTIATE_TEST_SUITE_P(EachName, HeartsWon, ::testing::Range(0, 4), KeyName);

class HeartsTied : public HumanSeat<HeartsTable> {
public:
    HeartsTied() : HumanSeat(16) {}
};
TEST_P(HeartsTied, ATieShowsEveryTextWhole) { PlayToTheEnds(HEARTS_GAME_ID, "Hearts", "tie", {"tie"}, 30000); }
INSTANTIATE_TEST_SUITE_P(EachName, HeartsTied, ::testing::Range(0, 4), KeyName);

class CribbageWon : public HumanSeat<CribRoomTable> {
public:
    CribbageWon() : HumanSeat(std::string("SkipMovie=1\n"), 6) {}
};
TEST_P(CribbageWon, TheHumanWinningShowsEveryTextWhole)
{
    PlayToTheEnds(CRIB_GAME_ID, "Cribbage", "won", {"won"}, 12000);
}
INSTANTIATE_TEST_SUITE_P(EachName, CribbageWon, ::testing::Range(0, 4), KeyName);

// Skat game after game until one is won and one lost, each of 6 hands, chosen as a player
// chooses it: the Options box opened from the bar, the length picked from its drop list, OK.
class SkatGameEnd : public SkatByTheBoxes<HumanSeat<SkatRoomTable>> {
public:
    SkatGameEnd() : SkatByTheBoxes(1) {}

protected:
    void ChooseSixHands()
    {
        ChooseFromMenu(kOptionsMenu, kCmdGameOptionsPage);
        ASSERT_TRUE(RunUntil([] { return IsSettingsDialogOpen(); }, 30));
        vekDropListButton* length =
            settingsDialog->GetDropListButton(SettingsDialog::GetSettingsControlId(SKAT_PAGE_GAME_LENGTH, -1));
        ASSERT_NE(length, nullptr);
        Click(length);
        Tick();
        ChooseMenuItem(SKAT_ITEM_6_HANDS);
        Tick();
        ASSERT_EQ(settingsDialog->GetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH), SKAT_ITEM_6_HANDS);
        Click(settingsDialog->GetButton(SettingsDialog::kOkButton));
        ASSERT_TRUE(RunUntil([] { return !IsSettingsDialogOpen(); }, 30));
    }
    static constexpr i32 kOptionsMenu = 100017;
};
TEST_P(SkatGameEnd, GamesOfSixHandsToTheirEndsShowEveryTextWhole)
{
    PlayToTheEnds(SKAT_GAME_ID, "Skat", "over", {"won", "lost"}, 40000, [this] { ChooseSixHands(); });
}
INSTANTIATE_TEST_SUITE_P(EachName, SkatGameEnd, ::testing::Range(0, 4), KeyName);

}  // namespace
