// The Euchre table as a player sees it: review pictures of the first round's dialog, the second
// round's, the discard tray with a card in it, a trick and the standings; at each but the last,
// every index of South's hand shows.
#include "EuchreTableSupport.h"

#include "shell/ShellDialogs.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "support/TableTextFit.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class EuchreTableLook : public EuchreRoomTable {
protected:
    // Whatever the table opens, every index of South's hand shows.
    static void ExpectSouthsHandShown(const std::string& when)
    {
        std::vector<vekFeature*> hand;
        for (int i = 0; i < EUCHRE_HAND_SLOTS; ++i)
            hand.push_back(euchreDisplay->GetHandCard(0, i));
        ExpectOwnHandShown(when, hand);
    }
};

TEST_F(EuchreTableLook, TheDialogsTheTrayATrickAndTheStandingsAsAPlayerSeesThem)
{
    Enter(0);
    bool order = false, trump = false, tray = false, trick = false, standings = false;
    auto done = [&] {
        if (!order && OrderDialog() && Idle()) {
            order = true;
            Tick();
            EXPECT_TRUE(euchreDisplay->kitty->IsVisible());
            EXPECT_TRUE(euchreDisplay->upcard->IsVisible());
            // The kitty shows round the turned-up card.
            EXPECT_LT(euchreDisplay->kitty->GetX(), euchreDisplay->upcard->GetX());
            EXPECT_TRUE(WriteFrame("euchre_order_dialog"));
            ExpectSouthsHandShown("the first round's dialog");
            ExpectTidy(euchreDisplay->bidDialog, "euchre-order");
        }
        if (!trump && TrumpDialog() && Idle()) {
            trump = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_trump_dialog"));
            ExpectSouthsHandShown("the second round's dialog");
            ExpectTidy(euchreDisplay->bidDialog, "euchre-trump");
        }
        if (!tray && SouthDiscards()) {
            tray = true;
            RightClickCard(Game().players[0].hand.GetCard(0));
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_discard_tray"));
            ExpectSouthsHandShown("the discard tray");
            RightClickCard(Game().players[0].hand.GetCard(0));
        }
        if (!trick && Game().trick.Count() == 3 && SouthToPlay()) {
            trick = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_trick"));
            ExpectSouthsHandShown("a trick");
        }
        if (!standings && StandingsOpen()) {
            standings = true;
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_standings"));
            ExpectTidy(euchreDisplay->standings, "euchre-standings");
        }
        return order && trump && tray && trick && standings;
    };
    // Ten games at most: some hands never show South a tray or a second round.
    EXPECT_TRUE(PlayUntil(done, 200000));
    EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts);
}

// Each long name a player types, the widest among them, on the human's plate and in the score
// box: whole, or its first letters marked as shortened; never broken inside a word, the partner's
// name whole on the line below with the marker, the lines clear of the score.
TEST_F(EuchreTableLook, TheLongestNamesShowWholeOrMarkedOnThePlateAndInTheScoreBox)
{
    StartShell(kWidestHumanName.c_str());
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 0;
    settings->showGettingStarted[EUCHRE_GAME_ID] = 0;
    EnterRoom(EUCHRE_GAME_ID);
    ASSERT_NE(euchreGame, nullptr);
    ASSERT_TRUE(PlayUntil([] { return Game().trickCountsShown && SouthToPlay(); }, 60000));
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("euchre_table_widest_name", 2));
    std::vector<std::string> names = kTypedHumanNames;
    names.insert(names.end(), kLongHumanNames.begin(), kLongHumanNames.end());
    char* own = shell->GetPlayer(0)->GetGameSettings()->name;
    const std::string partner = shell->GetPlayerName(2);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::snprintf(own, PLAYER_NAME_SIZE, "%s", name.c_str());
        // As the room shows a seat's new name: the plate again, then its lines placed.
        Plaque* plaque = shell->GetCharacter(0)->GetPlaque();
        plaque->Update(0);
        euchreRoom->PositionPlaqueName(plaque, shell->GetCharacter(0));
        vekText* plate = plaque->GetNameText();
        EXPECT_TRUE(ShowsNameWholeOrMarked(plate->GetText(), name)) << "the plate shows " << plate->GetText();
        const Rect panel = OffsetRect(CardRoom::kPlaquePanel, plaque->GetX(), plaque->GetY());
        for (const std::string& finding : NamedTextOverflow(plate, plate->GetText(), panel, "the plate"))
            ADD_FAILURE() << finding;

        euchreDisplay->scoreDisplay.Update(Game());
        vekText* tag = euchreDisplay->scoreDisplay.GetNames(0);
        const std::string shown = tag->GetText();
        const size_t lineBreak = shown.find('\n');
        ASSERT_NE(lineBreak, std::string::npos) << shown;
        EXPECT_TRUE(ShowsNameWholeOrMarked(shown.substr(0, lineBreak), name)) << shown;
        // The marker beside the name, or in front of the partner.
        const std::string second = shown.substr(lineBreak + 1);
        EXPECT_TRUE(second == partner || second == "& " + partner) << shown << ": the partner is lost";
        EXPECT_NE(shown.find('&'), std::string::npos) << shown;
        std::vector<std::string> found;
        const Rect ink = textfit::CheckText(tag, &found);
        for (const std::string& finding : found)
            ADD_FAILURE() << finding;
        for (const std::string& blank : BlankLetters(tag, shown, "the score box"))
            ADD_FAILURE() << blank;
        const Rect score = textfit::CheckText(euchreDisplay->scoreDisplay.GetScore(0), &found);
        EXPECT_LT(ink.right, score.left) << shown << ": the names touch the score";
        if (name == kWidestHumanName) {
            Window()->UpdateAll();
            EXPECT_TRUE(WriteFrame("euchre_score_box_widest_name", 2));
        }
    }
    std::snprintf(own, PLAYER_NAME_SIZE, "%s", kWidestHumanName.c_str());
    euchreDisplay->scoreDisplay.Update(Game());
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 60000, false));
    Tick();
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("euchre_standings_widest_name", 2));
    ExpectTidy(euchreDisplay->standings, "euchre-standings-widest-name");
}

}  // namespace

namespace {

class EuchreTableModal : public EuchreRoomTable {};

// While a modal dialog is up the table waits: no bid is made, no card played, no trick swept,
// though the characters' remarks that would cue the next step end behind it.
TEST_F(EuchreTableModal, TheTableWaitsBehindTheStatisticsDialog)
{
    Enter(3);
    auto shownBids = [] {
        int shown = 0;
        for (const EuchrePlayer& player : Game().players)
            shown += player.shownBid != -2;
        return shown;
    };
    // First in the bidding, with a computer's bid just shown and the next one to come, then in
    // the play with a computer to move.
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play" : "bidding");
        ASSERT_TRUE(PlayUntil(
            [&] {
                if (play)
                    return Game().trickCountsShown && Game().current != 0 && !Game().cardInFlight;
                return !Game().trickCountsShown && shownBids() == 1 && Game().current != 0;
            },
            200000));
        OpenStatisticsDialog();
        ASSERT_NE(shell->GetDialog(), nullptr);
        const int bids = shownBids();
        const int played = Game().trick.Count();
        const int tricks = Game().trick.tricksPlayed;
        const int current = Game().current;
        // As the end of a remark or a sound would, behind the dialog.
        euchreRoom->GetScript()->Cue();
        Ticks(1500);
        EXPECT_EQ(shownBids(), bids);
        EXPECT_EQ(Game().trick.Count(), played);
        EXPECT_EQ(Game().trick.tricksPlayed, tricks);
        EXPECT_EQ(Game().current, current);
        CloseStatisticsDialog();
        Ticks(2);
        EXPECT_TRUE(PlayUntil(
            [&] {
                return shownBids() != bids || Game().trick.Count() != played || Game().trick.tricksPlayed != tricks;
            },
            5000))
            << "the table goes on once the dialog is closed";
    }
}

}  // namespace
