// Memory Match, Old Maid and Poker played with South a real human seat under each long name:
// every card turned, drawn and played, every ante, bet, raise and draw given through the player's
// own input (a click on the card, the stock or the box's button), the computer seats taking the
// characters with the longest names. Each game is played to each of its kinds of end from a
// preset deal, a chosen seed or the way South plays, with the shortest game a player can choose;
// then every box of the table's bar menus is opened with the mouse. The text engine's report is
// on the whole way; the check fails on every report, every shortened name and every end the
// table should have reached and did not.
#include "playthrough/HumanSeat.h"

#include "games/memory/room/MemoryRoomSupport.h"
#include "games/oldmaid/room/OldMaidRoomTestSupport.h"
#include "games/poker/table/room/PokerRoomTestSupport.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace playthrough;

namespace {

// ---- Memory Match: alone the grid cleared to the sheet; two humans, each the winner once ----

class MemoryHumanSeat : public HumanSeat<MemoryRoomTable> {
protected:
    // The smallest grid, the fewest matches to win.
    static void Short(u8* block)
    {
        SetMemorySetting(block, MEMORY_GRID, 0);
        SetMemorySetting(block, MEMORY_TARGET, 0);
    }
    void PlayTwo(int missing, const char* end, const char* when)
    {
        CheckEnd(*this, kMemory, end, {end}, [&] {
            // The other human under the next long name.
            m_secondName = kNames[(GetParam() + 1) % 4];
            m_missingSeat = missing;
            Enter(2, 0, Short);
            // The banner of South's turn.
            const auto banner = [this] {
                MemoryPlayerStart* start = memoryRoom->GetPlayerStart();
                return start && start->GetNameLine()->IsVisible() &&
                       std::string(start->GetNameLine()->GetText()).find(m_humanName) != std::string::npos;
            };
            if (PlayUntil(banner, 3000)) {
                Ticks(5);
                Picture("Memory", (std::string(when) + "-Banner").c_str());
            }
            ASSERT_TRUE(PlayUntil([] { return Core().First() >= 0 && Core().Second() >= 0; }, 3000));
            // Both turned all the way.
            Ticks(12);
            Picture("Memory", (std::string(when) + "-TwoUp").c_str());
            ASSERT_TRUE(PlayUntil(StandingsOpen, 40000)) << "the game never ended";
            Ticks(20);
            Picture("Memory", when);
            OpenEachBoxOfTheMenus("Memory");
        });
    }
};

TEST_P(MemoryHumanSeat, AloneTheGridsClearedByClicksToTheSheet)
{
    CheckEnd(*this, kMemory, "MemoryAlone", {"ended"}, [&] {
        Enter(1, 0, Short);
        ASSERT_TRUE(PlayUntil([] { return Core().First() >= 0 && Core().Second() >= 0; }, 3000));
        Ticks(12);
        Picture("Memory", "Alone-TwoUp");
        ASSERT_TRUE(PlayUntil(StandingsOpen, 40000)) << "the game never ended";
        Ticks(20);
        Picture("Memory", "Alone-Over");
        OpenEachBoxOfTheMenus("Memory");
    });
}
TEST_P(MemoryHumanSeat, TwoPlayersSouthWins) { PlayTwo(1, "won", "Won"); }
TEST_P(MemoryHumanSeat, TwoPlayersSouthLoses) { PlayTwo(0, "lost", "Lost"); }
INSTANTIATE_TEST_SUITE_P(EachName, MemoryHumanSeat, ::testing::Range(0, 4), KeyName);

// ---- Old Maid: won from a deal where South's first cards are a pair and another seat keeps
// the troll, lost from a seed where South keeps it ----

template <int Lost>
class OldMaidHumanSeat : public HumanSeat<OldMaidRoomTest> {
protected:
    OldMaidHumanSeat()
        : HumanSeat(Lost ? 1 : 2026, Lost ? "SkipMovie=1\n" : "SkipMovie=1\nOldMaidSouthHand=Cat1 Cat2\n")
    {
    }
    void Play(const char* end)
    {
        CheckEnd(*this, kOldMaid, (std::string("OldMaid") + end).c_str(), {end}, [&] {
            MakeOldMaidShell();
            EnterOldMaid();
            bool pictured = false;
            ASSERT_TRUE(PlayGame([&](Wait) {
                if (!pictured)
                    Picture("OldMaid", (std::string(end) + "-Hand").c_str());
                pictured = true;
            })) << "the table stalled";
            Ticks(20);
            Picture("OldMaid", end);
            OpenEachBoxOfTheMenus("OldMaid");
        });
    }
};
using OldMaidWonSeat = OldMaidHumanSeat<0>;
using OldMaidLostSeat = OldMaidHumanSeat<1>;
TEST_P(OldMaidWonSeat, SouthOutFirstAnotherSeatKeepsTheTroll) { Play("won"); }
TEST_P(OldMaidLostSeat, SouthKeepsTheTroll) { Play("lost"); }
INSTANTIATE_TEST_SUITE_P(EachName, OldMaidWonSeat, ::testing::Range(0, 4), KeyName);
INSTANTIATE_TEST_SUITE_P(EachName, OldMaidLostSeat, ::testing::Range(0, 4), KeyName);

// ---- Poker: 25 hands; won from a deal of four aces, lost by folding every bet ----

// Every hand the same deal, the dealer at the seat before South: four aces to South, to each
// computer seat five odd cards of no suit, pair or run.
const char* const kPokerAces =
    "SkipMovie=1\nPokerDealer=3\nPokerDeck=AS 2C 2D 2H AH 3D 3H 3S AD 4H 4S 4C AC 6S 6C 6D KS 8C 8D 8H "
    "2S 3C 4D 5C 5D 5H 5S 6H 7C 7D 7H 7S 8S 9C 9D 9H 9S 10C 10D 10H 10S JC JD JH JS QC QD QH QS KC KD KH\n";

template <int Aces>
class PokerHumanSeat : public HumanSeat<PokerRoomTest> {
protected:
    PokerHumanSeat() : HumanSeat(2027, Aces ? kPokerAces : "SkipMovie=1\n") {}
    void Play(bool folds, const char* end)
    {
        CheckEnd(*this, kPoker, (std::string("Poker") + end).c_str(), {end}, [&] {
            const std::string tag = std::string(end) + "-";
            std::set<std::string> pictured;
            const auto once = [&](const std::string& what) {
                if (pictured.insert(what).second)
                    Picture("Poker", (tag + what).c_str());
            };
            m_folds = folds;
            m_beforeBet = [&] {
                once(pokerRoom->GetBetDialog()->modeText->GetText() == std::string(GetText(3110006)) ? "Raise"
                                                                                                    : "Bet");
            };
            m_beforeDraw = [&] { once("Draw"); };
            Enter(4, 0, 1);
            // A computer seat's hand named: the hands are shown down.
            i32 shownDown = 0;
            ASSERT_TRUE(PlayByMouse(
                [&] {
                    bool named = false;
                    for (int seat = 1; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
                        named = named || (G().IsOccupied(seat) && G().GetPlayer(seat)->IsHandNameShown());
                    shownDown = named ? shownDown + 1 : 0;
                    if (shownDown == 30)
                        once("Showdown");
                    if (F().IsWaitingOnHuman() && F().Question().kind == POKER_DIALOG_MAKEPLAY &&
                        pokerRoom->GetMakePlayDialog()->IsOpen())
                        once("Play");
                    return GameOverOpen();
                },
                60000))
                << "the game never ended";
            Ticks(20);
            Picture("Poker", end);
            Click(pokerRoom->GetTableDialogs()->GetGameOver()->okButton);
            Ticks(20);
            OpenEachBoxOfTheMenus("Poker");
        });
    }
};
using PokerAcesSeat = PokerHumanSeat<1>;
using PokerDealtSeat = PokerHumanSeat<0>;
TEST_P(PokerAcesSeat, RaisesFourAcesToTheWin) { Play(false, "won"); }
TEST_P(PokerDealtSeat, FoldsEveryBetToTheLoss) { Play(true, "lost"); }
INSTANTIATE_TEST_SUITE_P(EachName, PokerAcesSeat, ::testing::Range(0, 4), KeyName);
INSTANTIATE_TEST_SUITE_P(EachName, PokerDealtSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
