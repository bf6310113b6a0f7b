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

class SkatHumanSeat : public HumanSeat<SkatRoomTable> {};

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

}  // namespace
