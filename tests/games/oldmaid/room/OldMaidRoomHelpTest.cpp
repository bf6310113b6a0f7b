// The spoken help and the blinking hints at the table: each spoken prompt once in a visit of
// three games, the pair's light on the beats of 60 and 30 ticks and the light over the
// neighbour's cards stepping every 15; with the hints off neither sound nor light. The hints
// switch turns them off and on and keeps the choice in the player's file.
#include "OldMaidRoomTestSupport.h"

#include "veklib/vekEvent.h"

namespace {

class OldMaidRoomHelpTest : public OldMaidRoomTest {
protected:
    // The lit cards of the seat, as display indices.
    std::vector<int> Lit(int seat)
    {
        std::vector<int> lit;
        for (int i = 0; i < OLDMAID_HAND_SIZE; ++i)
            if (Card(seat, i)->IsHighlighted())
                lit.push_back(i);
        return lit;
    }
    void CloseStandings() { Click(oldMaidDisplay->GetStandings()->GetOkButton()); }
};

TEST_F(OldMaidRoomHelpTest, EachPromptOnceAVisitAndTheHintsBlinkOnTheirBeats)
{
    MakeOldMaidShell();
    EnterOldMaid();
    bool pairLogged = false, marchLogged = false;
    const auto watch = [&](Wait wait) {
        if (wait == Wait::Pairs && !pairLogged) {
            pairLogged = true;
            int first = 0, second = 0;
            ASSERT_TRUE(S().FindPair(first, second));
            // The frame log: on at each multiple of 60, off at the odd multiples of 30, nothing
            // between.
            for (int i = 0; i < 150; ++i) {
                Tick();
                const u32 t = oldMaidGame->GetHintTicks();
                if (t % 30 != 0)
                    continue;
                const std::vector<int> lit = Lit(0);
                EXPECT_EQ(lit, (t % 60 == 0 ? std::vector<int>{first, second} : std::vector<int>{})) << t;
                EXPECT_EQ(oldMaidDisplay->GetSwitch()->GetCel(), t % 60 == 0 ? OLDMAID_SWITCH_ON : OLDMAID_SWITCH_BLINK)
                    << t;
            }
        }
        if (wait == Wait::Draw && !marchLogged && S().WasDrawPromptGiven() && S().GetCardCount(3) >= 2) {
            marchLogged = true;
            std::vector<int> before = Lit(3);
            for (int i = 0; i < 90; ++i) {
                Tick();
                const std::vector<int> lit = Lit(3);
                ASSERT_LE(lit.size(), 1u);
                if (lit != before) {
                    EXPECT_EQ(oldMaidGame->GetHintTicks() % 15, 0u);
                }
                if (lit != before && !before.empty() && !lit.empty()) {
                    EXPECT_EQ(lit[0], (before[0] + 1) % S().GetCardCount(3));
                }
                before = lit;
            }
        }
    };
    for (int g = 0; g < 3; ++g) {
        ASSERT_TRUE(PlayGame(watch)) << "game " << g + 1;
        CloseStandings();
    }
    EXPECT_TRUE(pairLogged);
    EXPECT_TRUE(marchLogged);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_PROMPT_PAIRS), 1);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_PROMPT_DRAW), 1);
}

TEST_F(OldMaidRoomHelpTest, WithTheHintsOffNoPromptAndNoLight)
{
    MakeOldMaidShell();
    SetHints(false);
    EnterOldMaid();
    int looked = 0;
    ASSERT_TRUE(PlayGame([&](Wait) {
        for (int i = 0; i < 61; ++i) {
            Tick();
            ASSERT_TRUE(Lit(0).empty());
            ASSERT_TRUE(Lit(3).empty());
            ASSERT_EQ(oldMaidDisplay->GetSwitch()->GetCel(), OLDMAID_SWITCH_OFF);
        }
        ++looked;
    }));
    EXPECT_GT(looked, 3);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_PROMPT_PAIRS), 0);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_PROMPT_DRAW), 0);
}

TEST_F(OldMaidRoomHelpTest, TheSwitchTurnsTheHintsOffAndOnAndSavesThePlayer)
{
    MakeOldMaidShell();
    EnterOldMaid();
    ASSERT_EQ(WaitForHuman(), Wait::Pairs);
    tableSounds.clear();
    Click(oldMaidDisplay->GetSwitch());
    EXPECT_EQ(Settings().showHints, 0u);
    EXPECT_EQ(oldMaidDisplay->GetSwitch()->GetCel(), OLDMAID_SWITCH_OFF);
    EXPECT_EQ(CountSounds(OLDMAID_SOUND_SWITCH), 1);
    // A lone card may now be chosen; turning the hints on again lets it go.
    int first = 0, second = 0;
    ASSERT_TRUE(S().FindPair(first, second));
    int lone = -1;
    for (int i = 0; i < S().GetCardCount(0) && lone < 0; ++i)
        if (S().FindPartner(i) == -1)
            lone = i;
    if (lone >= 0) {
        ClickCard(Card(0, lone));
        EXPECT_TRUE(S().IsSelected(lone));
    }
    Click(oldMaidDisplay->GetSwitch());
    EXPECT_EQ(Settings().showHints, 1u);
    EXPECT_EQ(S().GetFirstSelected(), -1);
    EXPECT_EQ(oldMaidDisplay->GetSwitch()->GetCel(), OLDMAID_SWITCH_ON);
}

}  // namespace
