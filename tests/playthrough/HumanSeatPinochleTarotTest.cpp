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
    // suit or West's; every box of the menus opened in the hand's middle, then played until the
    // game's end shows, its standings looked at.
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
                fromState.insert(bidder->handScore < 0 ? "set" : "made");
        };
        bool pictured = false, menusOpened = false;
        const bool ended = PlayUntil(
            [&] {
                // Every box of the menus while South is to play in the hand's middle.
                if (!menusOpened && SouthToPlay() && pinochleGame->trickNumber >= 3) {
                    menusOpened = true;
                    OpenEachBoxOfTheMenus("Pinochle", [this](i32 ticks) { Ticks(ticks); });
                }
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

// ---- French Tarot ----

class TarotHumanSeat : public HumanSeat<TarotRoomTest> {
protected:
    // The standings' first row holds the taker's name on the left, the result in the middle and
    // the hand's number on the right: none of the three runs into the next.
    static void ExpectTheFirstRowClear()
    {
        TarotStandingsDialog* standings = D().GetStandingsDialog();
        i32 ends[3][2] = {};
        for (int i = 0; i < 3; ++i) {
            vekText* line = standings->GetScoreLine(i);
            const Rect& box = line->GetRect();
            const i32 width = line->GetSingleLineWidth(line->GetText());
            const i32 left = i == 0 ? box.left : i == 1 ? (box.left + box.right - width) / 2 : box.right - width;
            ends[i][0] = left;
            ends[i][1] = left + width;
        }
        EXPECT_LT(ends[0][1], ends[1][0]) << "the result runs into \"" << standings->GetScoreLine(0)->GetText() << "\"";
        EXPECT_LT(ends[1][1], ends[2][0]) << "the result runs into \"" << standings->GetScoreLine(2)->GetText() << "\"";
    }

    // The game to 500 points chosen on the options page, South bidding the contract every hand
    // (a handful declared when he holds one) until the game's end shows, its standings looked at;
    // every box of the menus opened in the first hand's middle.
    void PlayToTheEnd(int contract, const std::vector<std::string>& ends, const char* key)
    {
        FindingLog log(kNames[GetParam()]);
        log.game = kTarot;
        SetTextObserver(&log);
        SeatLongNames(*this, kNames[GetParam()]);
        Enter(0);
        ChooseGameOption(TAROT_SETTINGS_GAME_END, TAROT_END_500);
        std::set<std::string> pictured;
        auto pictureOnce = [&](const std::string& when) {
            if (pictured.insert(when).second)
                Picture("Tarot", (std::string(key) + "-" + when).c_str());
        };
        southPlaysAsComputer = true;
        onChienShown = [&] { pictureOnce("Chien"); };
        bool menusOpened = false;
        onSouthPlays = [&] {
            pictureOnce("Hand");
            // Every box of the menus while South is to play in the hand's middle.
            if (!menusOpened && R().trickNumber >= 3) {
                menusOpened = true;
                OpenEachBoxOfTheMenus("Tarot", [this](i32 ticks) { Ticks(ticks); });
            }
        };
        i32 hands = 0;
        for (; hands < 6; ++hands) {
            // The box opens at South's turn to bid, unless a contract above every one is bid first.
            if (RunUntil([] { return (D().GetBidDialog()->IsOpen() && Idle()) || R().phase > TAROT_PHASE_BIDDING; }, 5000) &&
                D().GetBidDialog()->IsOpen())
                pictureOnce("Bid");
            ASSERT_TRUE(PlayHand(contract, true)) << "hand " << hands + 1;
            ExpectTheFirstRowClear();
            if (tarotState->IsGameOver())
                break;
            Click(D().GetStandingsDialog()->GetOkButton());
        }
        EXPECT_TRUE(tarotState->IsGameOver()) << "no end after " << hands << " hands";
        Ticks(5);
        Picture("Tarot", (std::string(key) + "-End").c_str());
        onChienShown = onSouthPlays = nullptr;
        Click(D().GetStandingsDialog()->GetOkButton());
        Ticks(30);
        SetTextObserver(nullptr);
        ExpectReached(log, {}, ends, std::string("Tarot_") + key + "_" + kKeys[GetParam()]);
    }
};

// Twelve trumps with the petit and the 21, three kings: a garde made every hand, the chien taken
// and six cards laid away by click and drag, the handful shown; the game won at 500.
TEST_P(TarotHumanSeat, AContractMadeWinsTheGameWithEveryTextWhole)
{
    PresetStrongSouth();
    PlayToTheEnd(TAROT_GARDE, {"made", "won"}, "Won");
}

// Low clubs and diamonds: a garde contre that fails every hand, until the three defenders,
// scored alike, share the lead at 500.
TEST_P(TarotHumanSeat, AContractFailedEndsTheGameWithTheLeadSharedWithEveryTextWhole)
{
    // Dealt round one card at a time, so that no other seat holds a long run of trumps.
    PresetSouth("1C 2C 3C 4C 5C 6C 7C 8C 9C 1D 2D 3D 4D 5D 6D 7D 8D 9D", "1H 2H 3H 4H 5H 6H", true);
    PlayToTheEnd(TAROT_GARDE_CONTRE, {"set", "tie"}, "Shared");
}
INSTANTIATE_TEST_SUITE_P(EachName, TarotHumanSeat, ::testing::Range(0, 4), KeyName);

// ---- Pitch ----

class PitchEndsHumanSeat : public HumanSeat<PitchTable> {
protected:
    // The game to 7 chosen on the options page, South's hand preset for every deal and South
    // bidding a smudge, which nobody can top, every hand; played until the game's end, every box
    // of the menus opened in the first hand's middle.
    void PlayToTheEnd(const char* hand, const std::vector<std::string>& ends, const char* key)
    {
        FindingLog log(kNames[GetParam()]);
        log.game = kPitch;
        SetTextObserver(&log);
        SeatLongNames(*this, kNames[GetParam()]);
        application->GetIniFile()->WriteString("PitchSouthHand", hand);
        Enter(0);
        // The player's file is on the disk, as the New Player box leaves it; the options page
        // reads the seats back from it.
        m_shell->SaveLoggedInPlayer();
        ChooseGameOption(PITCH_SETTINGS_TARGET, 0);
        southBid = 5;
        std::set<std::string> fromState;
        bool standingsSeen = false, pictured = false, menusOpened = false;
        PlayUntil(
            [&] {
                // Every box of the menus while South is to play in the hand's middle.
                if (!menusOpened && SouthToPlay() && Record().trickNumber >= 3) {
                    menusOpened = true;
                    OpenEachBoxOfTheMenus("Pitch", [this](i32 ticks) { Ticks(ticks); });
                }
                if (!pictured && BidDialogOpen()) {
                    pictured = true;
                    Ticks(3);
                    Picture("Pitch", (std::string(key) + "-Bid").c_str());
                }
                const bool open = StandingsOpen();
                if (open && !standingsSeen)
                    fromState.insert(pitchState->IsBidderSet() ? "set" : "made");
                standingsSeen = open;
                return (open && pitchState->IsGameOver()) || log.EndsSeen().count("won") || log.EndsSeen().count("lost");
            },
            30000);
        EXPECT_TRUE(pitchState->IsGameOver()) << "the game did not end";
        Ticks(5);
        Picture("Pitch", (std::string(key) + "-End").c_str());
        Key(13);
        Ticks(30);
        SetTextObserver(nullptr);
        ExpectReached(log, fromState, ends, std::string("Pitch_") + key + "_" + kKeys[GetParam()]);
    }
};

// The top six spades: every smudge made, the game won.
TEST_P(PitchEndsHumanSeat, ASmudgeMadeWinsTheGameWithEveryTextWhole)
{
    PlayToTheEnd("AS KS QS JS 10S 2S", {"made", "won"}, "Won");
}

// Six low cards of four suits: every smudge set, the bidder's score taken down until another
// player wins.
TEST_P(PitchEndsHumanSeat, ASmudgeSetLosesTheGameWithEveryTextWhole)
{
    PlayToTheEnd("3C 4D 5H 6S 7C 8D", {"set", "lost"}, "Set");
}
INSTANTIATE_TEST_SUITE_P(EachName, PitchEndsHumanSeat, ::testing::Range(0, 4), KeyName);

}  // namespace
