// The Old Maid flow through its headless host: the human's clicks on the cards as a table of
// selections, the flow's steps for the human and the computer players, the blinking hints tick by
// tick, the spoken help once a visit, the statistics, saving and restoring, and the preset deal
// the settings file may ask for.
#include "OldMaidTestSupport.h"

#include "games/oldmaid/OldMaidHeadless.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidSettings.h"

#include <algorithm>
#include <set>

namespace {

class OldMaidFlow : public OldMaidTable {
public:
    void SetUp() override
    {
        OldMaidTable::SetUp();
        context.settings.assign(OLDMAID_SETTINGS_SIZE, 0);
        OldMaidGameSettings().Store(context.Settings());
        game = std::make_unique<OldMaidHeadlessGame>(state, ai);
    }
    void TearDown() override
    {
        game.reset();
        OldMaidTable::TearDown();
    }
    OldMaidHeadlessHost& Host() { return game->Host(); }
    OldMaidGame& Flow() { return game->Flow(); }
    void SetHints(bool on)
    {
        OldMaidGameSettings s = OldMaidGameSettings::Load(context.Settings());
        s.showHints = on ? 1 : 0;
        s.Store(context.Settings());
    }
    // South's first-round turn with the given hand; the others hold the rest of a few animals.
    void SouthsFirstTurn(const char* south)
    {
        state.NewGame();
        state.EndDeal();
        R().currentPlayer = 0;
        SetHand(0, south);
        SetHand(1, "Pig3 Dog3 Troll1");
        SetHand(2, "Goat1 Goat2");
        SetHand(3, "Sheep1 Sheep2");
    }
    int Selected() const
    {
        return (state.GetRecord().selectionA >= 0) + (state.GetRecord().selectionB >= 0);
    }

    std::unique_ptr<OldMaidHeadlessGame> game;
};

}  // namespace

TEST_F(OldMaidFlow, TheHumansClicksSelectAndLayDownPairs)
{
    // South holds Cat Dog Cat Pig (a pair of cats at 0 and 2; the dog and the pig alone).
    struct Case {
        const char* name;
        bool hints;
        std::vector<int> clicks;
        int selected;  // the one slot left selected, -1 none
        int pairFirst, pairSecond;
        int cardSounds;
    };
    const Case cases[] = {
        {"hints: a card with a partner is selected", true, {0}, 0, -1, -1, 1},
        {"hints: a card without a partner cannot be", true, {1}, -1, -1, -1, 0},
        {"hints: the same card again lets it go", true, {0, 0}, -1, -1, -1, 1},
        {"hints: its partner lays the pair down", true, {0, 2}, -1, 0, 2, 2},
        {"hints: the later card first, the lower slot still first", true, {2, 0}, -1, 0, 2, 2},
        {"hints: a lone card after a chosen one changes nothing", true, {0, 3}, 0, -1, -1, 1},
        {"no hints: a lone card is selected", false, {1}, 1, -1, -1, 1},
        {"no hints: another rank moves the selection", false, {1, 3}, 3, -1, -1, 2},
        {"no hints: and moves it on to a pair's card", false, {1, 0, 2}, -1, 0, 2, 3},
        {"no hints: the same card again lets it go", false, {3, 3}, -1, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHints(c.hints);
        SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
        Host().ResetTable();
        Host().cardSounds.clear();
        Host().pairFirst = Host().pairSecond = -1;
        Host().pending = false;
        for (int slot : c.clicks) {
            Flow().ClickCard(0, slot);
            // A third slot is never taken.
            EXPECT_LE(Selected(), 1);
        }
        EXPECT_EQ(state.GetFirstSelected(), c.selected);
        EXPECT_EQ(Host().pairFirst, c.pairFirst);
        EXPECT_EQ(Host().pairSecond, c.pairSecond);
        EXPECT_EQ(static_cast<int>(Host().cardSounds.size()), c.cardSounds);
        // Only the selected card is lit (a pair laid down takes its light with it).
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(Host().highlights[0][slot], c.selected == slot) << "slot " << slot;
        EXPECT_FALSE(state.IsUntouched());
    }
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}

TEST_F(OldMaidFlow, ClicksOutsideTheMoveAreRefusedAndADrawTakesAnyCard)
{
    SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
    // The pair phase: a card of another hand is refused.
    Flow().ClickCard(3, 0);
    EXPECT_EQ(Host().sounds, std::vector<i32>{OLDMAID_SOUND_REFUSED});
    // Without a pair in the first round nothing may be clicked.
    SetHand(0, "Cat1 Dog1");
    Host().sounds.clear();
    Flow().ClickCard(0, 0);
    EXPECT_EQ(Host().sounds, std::vector<i32>{OLDMAID_SOUND_REFUSED});

    // A later turn: South's own cards are refused, the neighbour's taken at random whichever is
    // clicked.
    LaterTurn(0, "Cat1 Dog1", "Pig1", "Goat1 Goat2", "Sheep1 Troll1 Cow1");
    Host().sounds.clear();
    Flow().ClickCard(0, 1);
    EXPECT_EQ(Host().sounds, std::vector<i32>{OLDMAID_SOUND_REFUSED});
    std::set<int> slots;
    for (int i = 0; i < 60; ++i) {
        LaterTurn(0, "Cat1 Dog1", "Pig1", "Goat1 Goat2", "Sheep1 Troll1 Cow1");
        Flow().ClickCard(3, 2);
        EXPECT_EQ(Host().drawDisplay, 2);
        slots.insert(Host().drawSlot);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));

    // A neighbour with nothing left to take.
    LaterTurn(0, "Cat1 Dog1", "Pig1", "Goat1 Goat2", "");
    Host().sounds.clear();
    Host().drawDisplay = -1;
    Flow().ClickCard(3, 0);
    EXPECT_EQ(Host().sounds, std::vector<i32>{OLDMAID_SOUND_REFUSED});
    EXPECT_EQ(Host().drawDisplay, -1);

    // During the deal and after the last pair a click changes nothing, not even the untouched flag.
    state.NewGame();
    R().currentPlayer = 0;
    SetHand(0, "Cat1 Cat2");
    Host().pairFirst = -1;
    Flow().ClickCard(0, 0);
    Flow().ClickCard(0, 1);
    EXPECT_EQ(Host().pairFirst, -1);
    EXPECT_TRUE(state.IsUntouched());

    // A computer player's turn: a click does nothing but touch the game.
    LaterTurn(1, "Cat1 Dog1", "Pig1", "Goat1 Goat2", "Sheep1 Troll1 Cow1");
    Host().sounds.clear();
    Host().drawDisplay = -1;
    Flow().ClickCard(0, 0);
    EXPECT_TRUE(Host().sounds.empty());
    EXPECT_EQ(Host().drawDisplay, -1);
    EXPECT_FALSE(state.IsUntouched());
}

TEST_F(OldMaidFlow, TheHumansTurnPassesByItselfOrWaitsForAClick)
{
    struct Case {
        const char* name;
        bool firstRound, drawn;
        const char* south;
        const char* east;
        bool passes;
    };
    const Case cases[] = {
        {"first round without a pair", true, false, "Cat1 Dog1", "Pig1 Pig2", true},
        {"first round with a pair", true, false, "Cat1 Cat2", "Pig1 Pig2", false},
        {"later, drawn, no pair", false, true, "Cat1 Dog1", "Pig1", true},
        {"later, drawn, a pair", false, true, "Cat1 Cat2", "Pig1", false},
        {"later, not drawn, the neighbour empty", false, false, "Cat1 Dog1", "", true},
        {"later, an empty hand and a neighbour with cards", false, false, "", "Pig1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.firstRound) {
            SouthsFirstTurn(c.south);
            SetHand(3, c.east);
        } else {
            LaterTurn(0, c.south, "Goat1 Goat2", "Sheep1 Troll1", c.east);
            R().hasDrawn = c.drawn ? 1 : 0;
        }
        const int turn = state.GetTurnNumber();
        Host().pending = false;
        Flow().NextAction();
        EXPECT_EQ(state.GetTurnNumber() != turn, c.passes);
        EXPECT_EQ(Host().pending, c.passes);
    }
}

TEST_F(OldMaidFlow, TheSpokenHelpPlaysOnceAVisitAndNotAtAllWithTheHintsOff)
{
    for (bool hints : {true, false}) {
        SCOPED_TRACE(hints ? "hints on" : "hints off");
        SetHints(hints);
        // A new visit to the room.
        game.reset();
        game = std::make_unique<OldMaidHeadlessGame>(state, ai);
        for (int g = 0; g < 3; ++g)
            ASSERT_TRUE(game->PlayGame());
        const auto count = [&](i32 sound) { return std::count(Host().sounds.begin(), Host().sounds.end(), sound); };
        EXPECT_EQ(count(OLDMAID_SOUND_PROMPT_PAIRS), hints ? 1 : 0);
        EXPECT_EQ(count(OLDMAID_SOUND_PROMPT_DRAW), hints ? 1 : 0);
        // The next turn stops them both, every time.
        EXPECT_GE(std::count(Host().stopped.begin(), Host().stopped.end(), OLDMAID_SOUND_PROMPT_PAIRS), 3 * 4);
    }
}

TEST_F(OldMaidFlow, ThePairBlinksEverySixtyTicksAndTheLightMarchesEveryFifteen)
{
    SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
    std::vector<std::pair<u32, bool>> log;
    for (int i = 0; i < 240; ++i) {
        Flow().DoHints();
        log.push_back({Flow().GetHintTicks(), Host().highlights[0][0] && Host().highlights[0][2]});
    }
    // Lit from each multiple of 60 to the next odd multiple of 30, dark from there.
    for (const auto& [tick, lit] : log) {
        if (tick >= 60 || tick % 60 >= 30) {
            EXPECT_EQ(lit, tick % 60 < 30) << tick;
        }
    }
    EXPECT_FALSE(Host().highlights[0][1]);
    EXPECT_FALSE(Host().highlights[0][3]);
    EXPECT_EQ(Host().switchCel, OLDMAID_SWITCH_ON);

    // A later turn after the draw prompt: the light walks over East's three cards.
    LaterTurn(0, "Cat1 Dog1", "Pig1", "Goat1 Goat2", "Sheep1 Troll1 Cow1");
    R().drawPromptGiven = 1;
    std::vector<int> lit;
    for (int i = 0; i < 120; ++i) {
        Flow().DoHints();
        int on = -1;
        for (int d = 0; d < 3; ++d)
            if (Host().highlights[3][d])
                on = d;
        if (!lit.empty() && lit.back() != on) {
            EXPECT_EQ(Flow().GetHintTicks() % 15, 0u) << "a step between the beats";
        }
        if (lit.empty() || lit.back() != on)
            lit.push_back(on);
    }
    ASSERT_GE(lit.size(), 7u);
    for (size_t i = 2; i < lit.size(); ++i)
        EXPECT_EQ(lit[i], (lit[i - 1] + 1) % 3);

    // With the hints off nothing blinks.
    SetHints(false);
    SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
    for (auto& seat : Host().highlights)
        std::fill(std::begin(seat), std::end(seat), false);
    Host().switchCel = -1;
    for (int i = 0; i < 240; ++i)
        Flow().DoHints();
    for (const auto& seat : Host().highlights)
        EXPECT_EQ(std::count(std::begin(seat), std::end(seat), true), 0);
    EXPECT_EQ(Host().switchCel, -1);
}

TEST_F(OldMaidFlow, TheHintsSwitchStopsTheHelpTurnsTheHintsOverAndSavesThePlayer)
{
    SetHints(false);
    SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
    Flow().ClickCard(0, 1);
    ASSERT_EQ(state.GetFirstSelected(), 1);
    Host().stopped.clear();
    const int saves = context.saves;
    // Turned on with a lone card chosen: the choice goes, the partner check is back.
    Flow().ToggleHints();
    EXPECT_EQ(OldMaidGameSettings::Load(context.Settings()).showHints, 1u);
    EXPECT_EQ(state.GetFirstSelected(), -1);
    EXPECT_EQ(context.saves, saves + 1);
    EXPECT_EQ(Host().stopped, (std::vector<i32>{OLDMAID_SOUND_PROMPT_PAIRS, OLDMAID_SOUND_PROMPT_DRAW}));
    EXPECT_EQ(Host().sounds.back(), OLDMAID_SOUND_SWITCH);
    Flow().ToggleHints();
    EXPECT_EQ(OldMaidGameSettings::Load(context.Settings()).showHints, 0u);
    EXPECT_EQ(context.saves, saves + 2);
}

TEST_F(OldMaidFlow, TheStatisticsCountEachGameOnceAndSouthsTrolls)
{
    int trolls = 0;
    for (int g = 0; g < 20; ++g) {
        ASSERT_TRUE(game->PlayGame());
        trolls += state.GetLoser() == 0;
        EXPECT_EQ(Host().standingsShown, g + 1);
        EXPECT_EQ(Host().trollChanges, g + 1);
    }
    const OldMaidGameSettings s = OldMaidGameSettings::Load(context.Settings());
    EXPECT_EQ(s.gamesPlayed, 20);
    EXPECT_EQ(s.timesTroll, trolls);
    EXPECT_EQ(context.saves, 20);
    EXPECT_EQ(s.showHints, 1u);
}

TEST_F(OldMaidFlow, ARestoreResumesAtTheSnapshotAndADamagedBlockChangesNothing)
{
    SouthsFirstTurn("Cat1 Dog1 Cat2 Pig1");
    Flow().NextAction();
    u8 saved[OLDMAID_RECORD_SIZE];
    Flow().SaveState(saved);
    EXPECT_EQ(CheckOldMaidRecord(state.GetSnapshot()), nullptr);
    u8 snapshot[OLDMAID_RECORD_SIZE];
    WriteOldMaidRecord(state.GetSnapshot(), snapshot);
    EXPECT_EQ(std::vector<u8>(saved, saved + OLDMAID_RECORD_SIZE), std::vector<u8>(snapshot, snapshot + OLDMAID_RECORD_SIZE));

    // South lays the pair down; the restore brings it back with nothing running.
    Flow().ClickCard(0, 0);
    Flow().ClickCard(0, 2);
    ASSERT_EQ(state.GetCardCount(0), 2);
    const int resets = Host().resets;
    ASSERT_TRUE(Flow().RestoreState(saved, OLDMAID_RECORD_SIZE));
    EXPECT_EQ(Host().resets, resets + 1);
    EXPECT_TRUE(Host().pending);
    EXPECT_EQ(Host().lastWait, 0);
    EXPECT_EQ(HandText(0), "Cat1 Dog1 Cat2 Pig1");

    // Damaged: a card twice, a seat out of range, a short block.
    u8 current[OLDMAID_RECORD_SIZE];
    WriteOldMaidRecord(state.GetRecord(), current);
    u8 twice[OLDMAID_RECORD_SIZE];
    std::copy(std::begin(saved), std::end(saved), twice);
    twice[OLDMAID_OFFSET_HANDS + 2] = twice[OLDMAID_OFFSET_HANDS];
    twice[OLDMAID_OFFSET_HANDS + 3] = twice[OLDMAID_OFFSET_HANDS + 1];
    u8 seat[OLDMAID_RECORD_SIZE];
    std::copy(std::begin(saved), std::end(saved), seat);
    seat[14] = 7;
    EXPECT_FALSE(Flow().RestoreState(twice, OLDMAID_RECORD_SIZE));
    EXPECT_FALSE(Flow().RestoreState(seat, OLDMAID_RECORD_SIZE));
    EXPECT_FALSE(Flow().RestoreState(saved, OLDMAID_RECORD_SIZE - 1));
    u8 after[OLDMAID_RECORD_SIZE];
    WriteOldMaidRecord(state.GetRecord(), after);
    EXPECT_EQ(std::vector<u8>(current, current + OLDMAID_RECORD_SIZE), std::vector<u8>(after, after + OLDMAID_RECORD_SIZE));
    EXPECT_EQ(Host().resets, resets + 1);
}

TEST_F(OldMaidFlow, PresetDealsTakeSwapOrIgnoreKeysAndKeepTheDeckWhole)
{
    // A dealt record: West has the troll and the four cats; each seat ten or eleven cards.
    const auto dealt = [&] {
        state.NewGame();
        int seat = 1;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 10; ++rank) {
                state.DealCard(seat, MakeCard(rank, suit));
                seat = (seat + 1) % 4;
            }
        state.DealCard(seat, MakeCard(OLDMAID_TROLL, 1));
        state.EndDeal();
    };
    struct Case {
        const char* name;
        std::string texts[4];
        int taken;
        const char* south;  // South's hand after, "" for as dealt
    };
    dealt();
    const std::string asDealt = HandText(0);
    ASSERT_EQ(asDealt, "Duck1 Pig1 Cow2 Horse2 Sheep2 Duck3 Pig3 Cow4 Horse4 Sheep4");
    const Case cases[] = {
        {"nothing asked", {"", "", "", ""}, 0, ""},
        // The troll and the cat of suit 1 come from West, which takes the cards they replace.
        {"South's first three cards", {"Troll1 Cat1 Cat2", "", "", ""}, 1,
         "Troll1 Cat1 Cat2 Horse2 Sheep2 Duck3 Pig3 Cow4 Horse4 Sheep4"},
        {"a word that names no card", {"Troll1 Kitten1", "", "", ""}, 0, ""},
        {"case matters", {"cat1", "", "", ""}, 0, ""},
        {"no suit digit", {"Cat", "", "", ""}, 0, ""},
        {"the troll comes in suit 1 only", {"Troll2", "", "", ""}, 0, ""},
        {"a card twice in a key", {"Cat1 Cat1", "", "", ""}, 0, ""},
        {"a card an earlier key took", {"Cat1", "Cat1 Dog1", "", ""}, 1,
         "Cat1 Pig1 Cow2 Horse2 Sheep2 Duck3 Pig3 Cow4 Horse4 Sheep4"},
        {"a hand longer than the dealt one", {"Cat1 Cat2 Cat3 Cat4 Dog1 Dog2 Dog3 Dog4 Pig1 Pig2 Pig3 Pig4", "", "", ""},
         1, "Cat1 Cat2 Cat3 Cat4 Dog1 Dog2 Dog3 Dog4 Pig1 Pig2 Pig3 Pig4"},
        {"more words than a hand holds", {"Cat1 Cat2 Cat3 Cat4 Dog1 Dog2 Dog3 Dog4 Pig1 Pig2 Pig3 Pig4 Cow1 Cow2 Cow3", "", "", ""}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dealt();
        EXPECT_EQ(ApplyOldMaidPresetHands(R(), c.texts), c.taken);
        EXPECT_EQ(HandText(0), *c.south ? std::string(c.south) : asDealt);
        if (c.taken == 1 && !c.texts[1].empty()) {
            EXPECT_EQ(HandText(1).substr(0, 5), "Duck1") << "West keeps its cards but the one it gave";
        }
        // The deck stays whole: 41 cards, each once, every hand packed.
        std::set<CardCode> cards;
        int total = 0;
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
            for (int slot = 0; slot < OLDMAID_HAND_SIZE; ++slot) {
                const CardCode card = R().hands[seat][slot];
                if (card != EMPTY_CARD) {
                    cards.insert(card);
                    ++total;
                    EXPECT_NE(R().hands[seat][slot > 0 ? slot - 1 : 0], EMPTY_CARD);
                }
            }
        EXPECT_EQ(total, 41);
        EXPECT_EQ(cards.size(), 41u);
        EXPECT_EQ(CheckOldMaidRecord(R()), nullptr);
    }
    EXPECT_EQ(ParseOldMaidCardText("Rooster4"), MakeCard(9, 4));
    EXPECT_EQ(ParseOldMaidCardText("Troll1"), MakeCard(OLDMAID_TROLL, 1));
    EXPECT_EQ(ParseOldMaidCardText("Sheep5"), EMPTY_CARD);
    EXPECT_EQ(ParseOldMaidCardText("Sheep12"), EMPTY_CARD);
}
