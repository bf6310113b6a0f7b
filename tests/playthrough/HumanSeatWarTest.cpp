// War played with South a real human seat under each long name, every card (a war's too) played
// with a click on his stock, North taking the character with the longest name; three wars to win,
// the stocks preset so that South wins, loses, or both armies run out together. Then every box
// of the table's bar menus is opened with the mouse. The text engine's report is on the whole
// way; the check fails on every report, every shortened name and every end not reached. (Apart
// from the other match games: War's and Old Maid's computer players share names of their own.)
#include "playthrough/HumanSeat.h"

#include "games/war/WarRoomSupport.h"

#include <functional>
#include <string>

using namespace playthrough;

namespace {

// ---- War: three wars to win; the stocks preset so that South wins, loses, or both armies run
// out together ----

// South's and North's stocks from the front: every card of one side over the other's, or each
// pair of the same rank so that every battle is a war and the cards run out on both sides.
const char* const kWarDeals[] = {
    "SkipMovie=1\nWarSouthHand=AS AH AD AC KS KH KD KC QS QH QD QC JS JH JD JC 10S 10H 10D 10C 9S 9H 9D 9C 8S 8H\n"
    "WarNorthHand=8D 8C 7S 7H 7D 7C 6S 6H 6D 6C 5S 5H 5D 5C 4S 4H 4D 4C 3S 3H 3D 3C 2S 2H 2D 2C\n",
    "SkipMovie=1\nWarNorthHand=AS AH AD AC KS KH KD KC QS QH QD QC JS JH JD JC 10S 10H 10D 10C 9S 9H 9D 9C 8S 8H\n"
    "WarSouthHand=8D 8C 7S 7H 7D 7C 6S 6H 6D 6C 5S 5H 5D 5C 4S 4H 4D 4C 3S 3H 3D 3C 2S 2H 2D 2C\n",
    "SkipMovie=1\nWarSouthHand=AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D\n"
    "WarNorthHand=AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C\n",
};

template <int Deal>
class WarHumanSeat : public HumanSeat<WarRoomTable> {
protected:
    WarHumanSeat() : HumanSeat(kWarDeals[Deal]) {}
    void Play(const char* end)
    {
        CheckEnd(*this, kWar, (std::string("War") + end).c_str(), {end}, [&] {
            Enter(0, 3);
            // The result's box, once drawn, pictured and answered with its OK: each pump of the
            // program's loops looks for it.
            bool resultShown = false, drawn = false;
            std::function<void()> watch = [&] {
                auto* box = dynamic_cast<vekMessageBox*>(shell->GetDialog());
                if (box && drawn) {
                    resultShown = true;
                    Picture("War", end);
                    Click(box->GetButton(0));
                    return;
                }
                drawn = box != nullptr;
                Queue(watch);
            };
            Queue(watch);
            PlayUntilByClicks([] { return Record().roundNumber >= 3; }, 3000);
            Picture("War", (std::string(end) + "-Battle").c_str());
            ASSERT_TRUE(PlayUntilByClicks([&] { return resultShown; }, 40000))
                << "the game never ended";
            Ticks(60);
            App().queue.clear();
            EXPECT_TRUE(resultShown) << "no box told of the result";
            OpenEachBoxOfTheMenus("War");
        });
    }
};
using WarWonSeat = WarHumanSeat<0>;
using WarLostSeat = WarHumanSeat<1>;
using WarDrawnSeat = WarHumanSeat<2>;
TEST_P(WarWonSeat, SouthTakesEveryBattle) { Play("won"); }
TEST_P(WarLostSeat, NorthTakesEveryBattle) { Play("lost"); }
TEST_P(WarDrawnSeat, BothArmiesRunOutTogether) { Play("tie"); }
INSTANTIATE_TEST_SUITE_P(EachName, WarWonSeat, ::testing::Range(0, 4), KeyName);
INSTANTIATE_TEST_SUITE_P(EachName, WarLostSeat, ::testing::Range(0, 4), KeyName);
INSTANTIATE_TEST_SUITE_P(EachName, WarDrawnSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
