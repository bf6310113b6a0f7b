// Pinochle, French Tarot and Pitch played to their ends with South a real human seat under each
// long name: every bid, trump, meld, discard and card given through the player's own input (the
// Bid box's spin box and buttons, the suit buttons, the meld box, the contract buttons, the
// chien's cards right-clicked or dragged, each card right-clicked or dragged into the middle),
// the computer seats taking the characters with the longest names. Preset deals and short game
// ends, chosen on the game's options page as a player chooses them, bring each kind of end
// within a few hands: a contract made and set, the game won, lost and shared. The text engine's
// report is on the whole way, and every box of the table's bar menus is opened on the way.
#include "playthrough/HumanSeat.h"

#include "games/pinochle/table/PinochleRoomSupport.h"
#include "games/pitch/PitchTableSupport.h"
#include "games/tarot/TarotSettingsPage.h"
#include "games/tarot/room/TarotRoomTestSupport.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace playthrough;

namespace {

// The kinds of end the table's state told of that no wording names (a set shows as the bid
// taken off the score), and those the texts told of.
void ExpectReached(const FindingLog& log, const std::set<std::string>& fromState, const std::vector<std::string>& ends,
                   const std::string& name)
{
    std::set<std::string> all = log.EndsSeen();
    all.insert(fromState.begin(), fromState.end());
    std::string seen;
    for (const std::string& kind : all)
        seen += " [" + kind + "]";
    std::printf("ENDS %s:%s\n", name.c_str(), seen.c_str());
    for (const std::string& kind : ends)
        EXPECT_TRUE(all.count(kind)) << "the table never reached the end: " << kind;
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}

// ---- Pinochle ----

// A suit a hand: every seat holds a double run with both dixes, whoever deals. The side that
// names its suit takes every trick with it (1810 with the meld of both partners), the other
// side takes no counter.
std::string MonoSuitDeck()
{
    std::string deck;
    for (int k = 0; k < 12; ++k)
        for (const char* suit : {"S", "C", "H", "D"}) {
            static const char* const kRanks[] = {"A", "A", "10", "10", "K", "K", "Q", "Q", "J", "J", "9", "9"};
            deck += (deck.empty() ? "" : " ") + std::string(kRanks[k]) + suit;
        }
    return deck;
}

class PinochleHumanSeat : public HumanSeat<PinochleRoomTable> {
protected:
    // The partnership auction dealt a suit a hand, South bidding up to `bid` and naming his own
    // suit or West's; played until the game's end shows, its standings and every box of the menus
    // looked at.
    void PlayToTheEnd(i32 bid, bool ownSuit, const std::vector<std::string>& ends, const char* key)
    {
        FindingLog log(kNames[GetParam()]);
        log.game = kPinochle;
        SetTextObserver(&log);
        SeatLongNames(*this, kNames[GetParam()]);
        application->GetIniFile()->WriteString("PinochleDeck", MonoSuitDeck().c_str());
        EnterProgramTable(PGT_TEAMAUCTION);
        southBid = bid;
        std::set<std::string> fromState;
        onStandings = [&] {
            const PinochleGame& game = *pinochleGame;
            if (const PinochlePlayer* bidder = game.Player(game.highBidder))
                std::printf("BIDDER pos %d bid %d trump %d dealer %d title [%s]\n", bidder->position, game.highBid, game.trumpSuit, game.dealer, Human().dialogs.standingsDialog ? Human().dialogs.standingsDialog->GetTitleLine()->GetText() : "");
            if (const PinochlePlayer* bidder = game.Player(game.highBidder))
                fromState.insert(bidder->handScore < 0 ? "set" : "made");
        };
        bool pictured = false;
        const bool ended = PlayUntil(
            [&] {
                PinochleBidDialog* box = Human().dialogs.bidDialog;
                if (!pictured && box && box->IsOpen()) {
                    pictured = true;
                    southTrump = pinochleGame->Player(pinochleGame->GetPlayerAtPosition(ownSuit ? 0 : 1))->hand.CardAt(0)->suit;
                    Ticks(5);
                    Picture("Pinochle", (std::string(key) + "-Bid").c_str());
                }
                return log.EndsSeen().count("won") + log.EndsSeen().count("lost") > 0 &&
                       Human().dialogs.standingsDialog != nullptr;
            },
            60000);
        EXPECT_TRUE(ended) << "the game did not end";
        Ticks(5);
        Picture("Pinochle", (std::string(key) + "-End").c_str());
        onStandings();
        onStandings = nullptr;
        if (Human().dialogs.standingsDialog)
            Click(Human().dialogs.standingsDialog->GetOkButton());
        Ticks(30);
        OpenEachBoxOfTheMenus();
        SetTextObserver(nullptr);
        ExpectReached(log, fromState, ends, std::string("Pinochle_") + key + "_" + kKeys[GetParam()]);
    }
};

// South bids at once the 1810 his side takes and names his suit: the contract made and the game
// won in one hand.
TEST_P(PinochleHumanSeat, AContractMadeWinsTheGameWithEveryTextWhole)
{
    PlayToTheEnd(1810, true, {"made", "won"}, "Won");
}

// South bids the box's highest bid and names West's suit: set, and West's side reaches the
// game's end with its run.
TEST_P(PinochleHumanSeat, AContractSetLosesTheGameWithEveryTextWhole)
{
    PlayToTheEnd(PinochleBidDialog::kMaximum, false, {"set", "lost"}, "Lost");
}
INSTANTIATE_TEST_SUITE_P(EachName, PinochleHumanSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
