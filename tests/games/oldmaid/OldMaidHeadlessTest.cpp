// Whole games without a screen, in the flow's order: South's moves clear the untouched flag as
// the table's clicks do, the spoken help is marked given once a visit, and each remark is asked
// where the flow or a script asks for it.
#include "OldMaidTestSupport.h"

#include "games/oldmaid/OldMaidHeadless.h"
#include "shell/SpeechRequest.h"

namespace {

class SouthWatch : public OldMaidPlayObserver {
public:
    explicit SouthWatch(const OldMaidState& state) : m_state(state) {}
    void OnStep(const OldMaidRecord& snapshot) override
    {
        // From the new game until South's first move the game can be left without loss.
        if (snapshot.dealPending)
            southMoved = false;
        EXPECT_EQ(snapshot.untouched, southMoved ? 0 : 1);
        EXPECT_GE(snapshot.pairPromptGiven, pairPrompt);
        EXPECT_GE(snapshot.drawPromptGiven, drawPrompt);
        pairPrompt = snapshot.pairPromptGiven;
        drawPrompt = snapshot.drawPromptGiven;
    }
    void OnPair(int seat, CardCode, CardCode) override
    {
        if (seat != 0)
            return;
        southMoved = true;
        EXPECT_TRUE(m_state.WasPairPromptGiven());
        ++southPairs;
    }
    void OnDraw(int seat, int, CardCode, int, int) override
    {
        if (seat != 0)
            return;
        southMoved = true;
        EXPECT_TRUE(m_state.WasDrawPromptGiven());
        ++southDraws;
    }

    bool southMoved = false;
    u8 pairPrompt = 0, drawPrompt = 0;
    int southPairs = 0, southDraws = 0;

private:
    const OldMaidState& m_state;
};

// The kind of remark a situation answers.
int RemarkKind(int situation)
{
    switch (situation) {
    case OLD_MAID_I_GOT_PAIR:
    case OLD_MAID_YOU_GOT_PAIR: return OLDMAID_REMARK_PAIR;
    case OLD_MAID_I_AM_OUT_OF_CARDS:
    case OLD_MAID_YOU_ARE_OUT_OF_CARDS: return OLDMAID_REMARK_OUT_OF_CARDS;
    case OLD_MAID_MY_FEW_CHOICES:
    case OLD_MAID_YOUR_FEW_CHOICES:
    case OLD_MAID_MY_NO_CHOICE:
    case OLD_MAID_YOUR_NO_CHOICE: return OLDMAID_REMARK_FEW_CHOICES;
    case OLD_MAID_I_BECOME_TROLL:
    case OLD_MAID_YOU_BECOME_TROLL: return OLDMAID_REMARK_TROLL;
    default: return -1;
    }
}

// Before each move, the remarks that come with it: the few choices while South waits (with the
// draw prompt given) or before a computer draws from fewer than four cards; a pair laid down in
// a later turn, or the seat's last pair, unless only the troll stays; the troll at the end.
class RemarkWatch : public OldMaidPlayObserver {
public:
    explicit RemarkWatch(const OldMaidState& state) : m_state(state) {}
    void OnRemark(const SpeechRequest& request) override { m_heard.push_back(RemarkKind(request.situation)); }
    void OnPair(int seat, CardCode, CardCode) override
    {
        std::vector<int> expected;
        const int neighbour = m_state.GetCardCount(OldMaidState::GetPreviousSeat(seat));
        if (seat == 0 && neighbour < 4 && m_state.WasDrawPromptGiven() && !m_state.HasDrawn())
            expected.push_back(OLDMAID_REMARK_FEW_CHOICES);
        if (!m_state.IsFirstRound()) {
            if (m_state.GetCardCount(seat) == 0)
                expected.push_back(OLDMAID_REMARK_OUT_OF_CARDS);
            else if (m_state.GetTotalCardCount() != 1)
                expected.push_back(OLDMAID_REMARK_PAIR);
        }
        Heard(expected, "pair");
    }
    void OnDraw(int seat, int, CardCode, int, int count) override
    {
        std::vector<int> expected;
        if (count < 4 && (seat != 0 || m_state.WasDrawPromptGiven()))
            expected.push_back(OLDMAID_REMARK_FEW_CHOICES);
        Heard(expected, "draw");
    }
    void OnTurn(int, int) override { Heard({}, "turn"); }
    void OnGameOver() override { Heard({OLDMAID_REMARK_TROLL}, "game over"); }

    int moves = 0;
    int remarks = 0;

private:
    void Heard(const std::vector<int>& expected, const char* move)
    {
        EXPECT_EQ(m_heard, expected) << move << " " << moves;
        ++moves;
        remarks += static_cast<int>(m_heard.size());
        m_heard.clear();
    }

    const OldMaidState& m_state;
    std::vector<int> m_heard;
};

}  // namespace

TEST_F(OldMaidTable, RemarksComeWhereTheFlowAndTheScriptsAskForThem)
{
    RemarkWatch watch(state);
    OldMaidHeadlessGame game(state, ai, &watch);
    for (int g = 0; g < 30; ++g)
        ASSERT_TRUE(game.PlayGame());
    EXPECT_GT(watch.remarks, 30 * 5);
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}

TEST_F(OldMaidTable, SouthsMovesClearTheUntouchedFlagAndTheSpokenHelpPlaysOnceAVisit)
{
    SouthWatch watch(state);
    OldMaidHeadlessGame game(state, ai, &watch);
    for (int g = 0; g < 10; ++g)
        ASSERT_TRUE(game.PlayGame());
    EXPECT_GT(watch.southPairs, 0);
    EXPECT_GT(watch.southDraws, 0);
    EXPECT_EQ(watch.pairPrompt, 1);
    EXPECT_EQ(watch.drawPrompt, 1);
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}
