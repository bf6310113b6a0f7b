// The end of an Old Maid game at the table: the loser turns into the troll over about 255 ticks
// in the order of the change's states, and is back before the standings name the loser; OK starts
// the next game.
#include "OldMaidRoomTestSupport.h"

#include "games/oldmaid/OldMaidScripts.h"
#include "shell/Character.h"
#include "veklib/vekView.h"

#include <sstream>

namespace {

class OldMaidRoomEndTest : public OldMaidRoomTest {
protected:
    // The change into the troll while it runs, else null.
    static OldMaidChangeToTrollScript* Change()
    {
        vekScript* room = oldMaidRoom ? oldMaidRoom->GetScript() : nullptr;
        vekScript* handDone = room ? room->GetSubScript() : nullptr;
        return handDone ? dynamic_cast<OldMaidChangeToTrollScript*>(handDone->GetSubScript()) : nullptr;
    }
};

// One tick of the change: the front view's cel (-1 hidden), the troll's cel (-1 hidden) and
// whether the character shows.
struct Frame {
    int change, troll;
    bool character;
    bool operator==(const Frame&) const = default;
};

TEST_F(OldMaidRoomEndTest, TheLoserTurnsIntoTheTrollAndComesBackBeforeTheStandings)
{
    MakeOldMaidShell(0, true);
    EnterOldMaid();
    // South plays until the change into the troll begins.
    for (int step = 0; step < 400 && !Change(); ++step) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return Change() || (IsIdle() && S().IsCurrentPlayerHuman() && !S().IsDealPending() && !S().IsGameOver());
            },
            5000));
        if (Change())
            break;
        if (S().IsFirstRound() || S().HasDrawn())
            ASSERT_TRUE(ClickPair(false));
        else
            ClickCard(Card(3, 0));
    }
    ASSERT_NE(Change(), nullptr);
    ASSERT_TRUE(S().IsGameOver());
    const int loser = S().GetLoser();
    Character* character = m_shell->GetCharacter(loser);
    ASSERT_NE(character, nullptr);

    // The tick log, until the change has gone.
    std::vector<Frame> log;
    bool trollPicture = false;
    while (OldMaidChangeToTrollScript* change = Change()) {
        const vekView* a = change->GetChange();
        const vekView* b = change->GetTroll();
        // Its views are made by its first state, on the next frame.
        if (!a) {
            Tick();
            continue;
        }
        log.push_back({a && a->IsVisible() ? a->GetCel() : -1, b && b->IsVisible() ? b->GetCel() : -1,
                       character->IsShown()});
        // The picture's frame is the log's next tick.
        if (!trollPicture && log.back().troll == 8)
            trollPicture = Screenshot("oldmaid-troll");
        else
            Tick();
        ASSERT_LT(log.size(), 400u);
    }
    EXPECT_TRUE(trollPicture);
    // The log as runs of equal frames.
    std::vector<std::pair<Frame, int>> runs;
    for (const Frame& f : log) {
        if (runs.empty() || !(runs.back().first == f))
            runs.push_back({f, 0});
        ++runs.back().second;
    }
    std::ostringstream seen;
    for (const auto& [f, n] : runs)
        seen << "(" << f.change << "," << f.troll << "," << f.character << ")x" << n << " ";
    const std::vector<std::pair<Frame, int>> expected = {
        {{0, -1, true}, 9},   {{1, 6, false}, 9},   {{2, 6, false}, 9},   {{3, 6, false}, 9},
        {{4, 6, false}, 9},   {{5, 6, false}, 9},   {{-1, 7, false}, 6},  {{-1, 8, false}, 15},
        {{-1, 7, false}, 6},  {{-1, 6, false}, 120}, {{0, -1, true}, 9},  {{1, -1, true}, 9},
        {{2, -1, true}, 9},   {{3, -1, true}, 9},   {{4, -1, true}, 9},   {{5, -1, true}, 9},
    };
    ASSERT_EQ(runs.size(), expected.size()) << seen.str();
    int total = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, expected[i].first) << "run " << i << ": " << seen.str();
        EXPECT_EQ(runs[i].second, expected[i].second) << "run " << i << ": " << seen.str();
        total += runs[i].second;
    }
    EXPECT_EQ(total, 255);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_TROLL_BEGINS), 1);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_TROLL_ENDS), 1);

    // The character is back before the standings open, and the standings name the loser.
    ASSERT_TRUE(RunUntil([] { return oldMaidDisplay->GetStandings()->IsOpen(); }, 600));
    EXPECT_TRUE(character->IsShown());
    EXPECT_NE(std::string(oldMaidDisplay->GetStandings()->GetMessage()->GetText()).find(m_shell->GetPlayerName(loser)),
              std::string::npos);
    // OK: the next game is dealt after the pause.
    Click(oldMaidDisplay->GetStandings()->GetOkButton());
    ASSERT_TRUE(RunUntil([&] { return S().GetGamesBegun() == 2 && !S().IsDealPending(); }, 3000));
    EXPECT_EQ(S().GetTotalCardCount(), OLDMAID_DECK_SIZE);
}

}  // namespace

namespace {

// A deal where South lays down his last pair and is out while the game ends: the prompt to lay
// down pairs goes with the game, not left under the standings.
class OldMaidRoomOutLastTest : public OldMaidRoomTest {
protected:
    OldMaidRoomOutLastTest() : OldMaidRoomTest(2026, "SkipMovie=1\nOldMaidSouthHand=Cat1 Cat2\n") {}
};

TEST_F(OldMaidRoomOutLastTest, NoPromptIsLeftAtTheGameEnd)
{
    MakeOldMaidShell();
    EnterOldMaid();
    ASSERT_TRUE(PlayGame());
    ASSERT_TRUE(oldMaidDisplay->GetStandings()->IsOpen());
    EXPECT_EQ(S().GetCardCount(0), 0);
    vekText* prompt = oldMaidDisplay->GetPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->IsVisible()) << prompt->GetText();
}

}  // namespace
