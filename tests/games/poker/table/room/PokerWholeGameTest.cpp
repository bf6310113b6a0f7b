// A whole game of five-card draw from the main screen's Poker entry, every question of the human
// answered the way a player answers it: clicks, right presses, a held chip and keys on the four
// dialogs, until the game-over sheet, whose OK starts the next game.
#include "PokerRoomTestSupport.h"

#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/table/PokerHandDialogs.h"
#include "shell/MainScreenRoom.h"
#include "support/PokerTranscriptCheck.h"
#include "support/TextFit.h"

#include <map>
#include <string>

namespace {

// Plays one complete game by looking at the table before every tick and answering whatever stands
// open: the ante box, a question from the flow, or the game-over sheet that ends the loop. One
// counter, raised with each question of any kind, chooses both the answer and the way it is given,
// so the run is varied and yet repeatable. Along the way the test tallies the kinds of answer and
// collects the room's transcript. The end checks both, together with the player's stored record,
// before the sheet is closed.
class PokerWholeGameTest : public PokerRoomTest {
protected:
    // The seed decides the cards, and the cards decide which answers become possible. With another
    // seed the game may end before each kind of answer in the closing tally has come up.
    PokerWholeGameTest() : PokerRoomTest(4242) {}

    // A press and release at a feature, or a right one.
    void Press(vekFeature* feature, bool right = false)
    {
        i32 x, y;
        WindowPoint(feature, -1, -1, &x, &y);
        Click(x, y, right);
    }
    // The ticks run while the button is down, so a control that acts repeatedly when held has time
    // to do so before the release at the same point.
    void Hold(vekFeature* feature, i32 ticks)
    {
        i32 x, y;
        WindowPoint(feature, -1, -1, &x, &y);
        MouseDown(x, y);
        Ticks(ticks);
        MouseUp(x, y);
    }
    // Works once for each name: later calls return at once, so callers may ask at every question.
    // Text that overflows is reported and the test goes on, while a frame that cannot be written
    // is fatal.
    void Shot(vekPlane* dialog, const std::string& name)
    {
        if (shots.count(name))
            return;
        shots[name] = 1;
        for (const std::string& finding : textfit::FindOverflows(dialog, name))
            ADD_FAILURE() << finding;
        Tick();
        ASSERT_TRUE(WriteFrame("poker-game-" + name));
    }

    // The raise is tried first, then the fold, and a call or check takes the rest. With a bet to
    // call and raising allowed, n = 7 clicks the raise button (7 % 3 = 1, odd), n = 9 folds with
    // the key (9 % 5 = 4, odd), and n = 5 calls with the space bar (5 % 3 = 2).
    void AnswerMakePlay(int n)
    {
        MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
        ASSERT_TRUE(d.IsOpen());
        Shot(&d, d.bToCallLayout ? "make-play-to-call" : "make-play-nothing-to-call");
        if (!d.raiseOpenButton->IsEnabled())
            Shot(&d, "make-play-raise-disabled");
        const bool toCall = d.bToCallLayout;
        if (d.raiseOpenButton->IsEnabled() && n % 3 == 1) {
            ++seen[toCall ? "raise" : "open"];
            if (n % 2)
                Press(d.raiseOpenButton);
            else
                Key(toCall ? 'r' : 'o');
        } else if (toCall && n % 5 == 4) {
            ++seen["fold"];
            if (n % 2)
                Key('f');
            else
                Press(d.foldButton);
        } else {
            ++seen[toCall ? "call" : "check"];
            switch (n % 3) {
            case 0: Press(d.callCheckButton); break;
            // Reached only when raising is disabled, since otherwise a remainder of 1 has already
            // raised or opened.
            case 1: Key('c'); break;
            default: Key(' '); break;
            }
        }
        EXPECT_FALSE(d.IsOpen()) << "an answer closes the dialog";
    }

    // Builds an amount, then confirms or cancels it. For n = 8 the chip is held (8 % 3 = 2) and
    // the OK button clicked; n = 5 builds the same way but confirms with the space bar (5 % 4 =
    // 1), and n = 11 with Enter (11 % 4 = 3).
    void AnswerBet(int n)
    {
        BetDialog& d = *pokerRoom->GetBetDialog();
        ASSERT_TRUE(d.IsOpen());
        // One side is made a std::string so that the texts are compared and not their addresses.
        Shot(&d, d.modeText->GetText() == std::string(GetText(3110006)) ? "bet-raise" : "bet-open");
        const i32 minimum = d.GetMinimum();
        if (n % 7 == 6) {
            ++seen["cancel"];
            Key(27);
            return;
        }
        switch (n % 3) {
        case 0:
            Press(d.chipButtons[0]);        // lifts an empty bet to the minimum
            Press(d.chipButtons[0], true);  // and off again: the bet is cleared
            Press(d.chipButtons[2]);
            Press(d.chipButtons[1]);
            break;
        case 1:
            Key('4');
            Key('$');
            Key('3');
            break;
        default:
            Hold(d.chipButtons[1], 70);
            Shot(&d, "bet-held-chip");
            Key('0');
            Press(d.chipButtons[2]);
            break;
        }
        ++seen["bet built"];
        // An amount still short of the minimum is cancelled instead of confirmed, so both ways
        // lead to a closed dialog and the check below holds for either.
        if (d.GetBet() < minimum) {
            ++seen["cancel"];
            Key(27);
        } else if (n % 2) {
            Key(n % 4 == 1 ? ' ' : 13);
        } else {
            Press(d.okButton);
        }
        EXPECT_FALSE(d.IsOpen());
    }

    void AnswerDiscard(int n)
    {
        DiscardDialog& d = *pokerRoom->GetDiscardDialog();
        ASSERT_TRUE(d.IsOpen());
        switch (n % 4) {
        case 0: Press(d.cardButtons[4]); break;  // the leftmost card
        case 1:
            Press(d.cardButtons[3], true);
            Key('5');
            break;
        case 2:
            Key('3');
            Press(d.cardButtons[0]);
            Press(d.cardButtons[1], true);
            Press(d.cardButtons[2]);  // a fourth: refused
            break;
        default: break;  // stands pat
        }
        Shot(&d, "discard");
        // Counted from the room's own marks while the dialog is still open, so the tally follows
        // what was accepted and not what was clicked. No marks at all counts as standing pat.
        int marked = 0;
        for (bool b : pokerRoom->bDiscardMarks)
            marked += b;
        EXPECT_LE(marked, 3);
        ++seen[marked ? "discard" : "stand pat"];
        if (n % 2)
            Press(d.okButton);
        else
            Key(13);
        EXPECT_FALSE(d.IsOpen());
    }

    // Answers given, by kind. A kind that never came up reads as 0 at the end and fails its check
    // there.
    std::map<std::string, int> seen;
    std::map<std::string, int> shots;
};

// The settings are made here instead of through Enter(), which would open the room from the games
// menu and pass over the main screen.
TEST_F(PokerWholeGameTest, AGameOfTwentyFiveHandsFromTheMainScreenThroughTheDialogs)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 0;
    settings->chattiness = 0;
    settings->speechOn = 0;
    settings->showGettingStarted[POKER_GAME_ID] = 0;
    settings->playerCount[POKER_GAME_ID] = 4;
    m_shell->SaveLoggedInPlayer();
    SetPokerGameLength(1);
    ASSERT_TRUE(RunUntil([] { return mainScreenRoom != nullptr; }, 200));
    vekButton* entry = nullptr;
    // The entry is found by its id, so its place on the screen does not matter; empty slots are
    // skipped.
    for (i32 i = 0; i < mainScreenRoom->GetNumButtons(); ++i)
        if (vekButton* b = mainScreenRoom->GetButton(i); b && b->GetId() == POKER_GAME_ID)
            entry = b;
    ASSERT_NE(entry, nullptr) << "the main screen has a Poker entry";
    Tick();
    Click(entry);
    // The room does not exist until the click has taken effect, and AnteWaiting() goes through its
    // pointer, so the pointer is tested first.
    ASSERT_TRUE(RunUntil([] { return pokerRoom && AnteWaiting(); }, 300));
    // The room's transcript, as the simulator writes it.
    std::vector<std::string> transcript;
    // Set before the first ante is answered, because the checks at the end expect the game's
    // opening line to be the first in the list.
    pokerRoom->SetTranscript([&](const std::string& line) { transcript.push_back(line); });
    recordedAsserts.clear();
    SetAssertObserver([](const char* expression, const char* source, int line) {
        recordedAsserts.push_back(std::string(expression) + " " + source + ":" + std::to_string(line));
    });

    int n = 0, antes = 0;
    bool over = false;
    // The limit only keeps a stuck game from running forever; reaching it leaves over false and
    // fails the check after the loop.
    for (i32 i = 0; i < 400000 && !over; ++i) {
        if (GameOverOpen()) {
            over = true;
            break;
        }
        if (AnteWaiting() && !pokerRoom->IsScriptBusy()) {
            AnteDialog& ante = *pokerRoom->GetAnteDialog();
            Shot(&ante, "ante");
            EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(100006)) << "Save is open at the ante";
            ++antes;
            // The third ante is the one sat out. Of the others, 1 and 5 are answered with the
            // letter, 2 and 4 with Enter, and 6, the next multiple of three, with a click.
            if (antes == 3) {
                ++seen["sit out"];
                Key('s');
            } else if (antes % 3 == 0) {
                Press(ante.anteButton);
            } else {
                Key(antes % 2 ? 'a' : 13);
            }
            EXPECT_FALSE(ante.IsOpen());
            EXPECT_FALSE(pokerRoom->GetMenuItemEnabled(100006)) << "Save is greyed once the hand starts";
        } else if (F().IsWaitingOnHuman()) {
            // Raised before use, so the first question is n = 1. It also moves on after a
            // cancelled bet, so the next question is answered under a new number.
            ++n;
            switch (F().Question().kind) {
            case POKER_DIALOG_MAKEPLAY: AnswerMakePlay(n); break;
            case POKER_DIALOG_BET: AnswerBet(n); break;
            case POKER_DIALOG_DISCARD: AnswerDiscard(n); break;
            default: break;
            }
            // A failed ASSERT leaves only the helper it stands in, so the test has to look here to
            // stop as well.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        Tick();
    }
    ASSERT_TRUE(over) << "the game ends with its sheet";
    ASSERT_TRUE(WriteFrame("poker-game-over"));
    // Fewer hands are possible, since a game can end before its full length.
    EXPECT_LE(G().GetHandsPlayed(), 25);
    for (const char* kind : {"check", "call", "open", "raise", "fold", "bet built", "cancel", "discard", "stand pat",
                             "sit out"})
        EXPECT_GT(seen[kind], 0) << kind;
    EXPECT_EQ(F().Stalls(), 0);
    const PokerSettings s = ReadPokerSettings(m_shell->GetLoggedInPlayer()->GetGameBlock(POKER_GAME_ID), 16);
    EXPECT_EQ(s.nGameLength, 1);
    EXPECT_EQ(s.nGamesPlayed, 1);
    // Has to be read before the sheet's OK, because the next game puts the chips back to the
    // start. A finish 1200 above the starting chips is stored as 1200, and one below them as a
    // negative number.
    EXPECT_EQ(s.lNetWinnings, G().GetPlayer(0)->GetChips() - PokerGame::STARTING_CHIPS);
    // The transcript passes the simulator's checks.
    ASSERT_NE(pokerRoom->GetTranscript(), nullptr);
    EXPECT_EQ(pokerRoom->GetTranscript()->violations, 0);
    for (const std::string& note : pokerRoom->GetTranscript()->notes)
        ADD_FAILURE() << note;
    const TranscriptFormat::Reading reading = pokertranscript::PokerFormat().Read(transcript);
    EXPECT_EQ(reading.mismatchCount, 0);
    for (const std::string& line : reading.mismatches)
        ADD_FAILURE() << line;
    pokertranscript::Replay(transcript);
    // An empty list has no first or last line to look at, so this has to be fatal.
    ASSERT_FALSE(transcript.empty());
    EXPECT_EQ(TranscriptKind(transcript.front()), "game");
    EXPECT_EQ(TranscriptKind(transcript.back()), "gameover");
    EXPECT_GT(reading.kinds.at("hand"), 5);
    // This is the hand passed over at the third ante.
    EXPECT_GT(reading.kinds.count("sitout"), 0u);
    // The sheet's OK starts the next game at its first ante.
    Click(pokerRoom->GetTableDialogs()->GetGameOver()->okButton);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 200));
    EXPECT_TRUE(pokerRoom->CanDiscardGame());
    EXPECT_EQ(G().GetPlayer(0)->GetChips(), PokerGame::STARTING_CHIPS);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

} // namespace
