// The Cribbage flow headless: whole games to 121, two humans at one screen, the remarks of the
// score events, the skunk levels and the hand-score lines.
#include "CribFlowSupport.h"
#include "CribTestSupport.h"

#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribScoreLines.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Drives the Cribbage game on a headless host that records speech, message boxes and the
// standings. Start runs the flow until it waits for a human or for the standings to close; a test
// then moves, or calls the game directly, and runs on. The seats in the shared context decide who
// is human, and several tests change them or the scores after the start to set up one situation.
// The score-line test needs no flow, and the preset test compares two games dealt from the same
// seed.
TEST_F(CribFlow, ComputersPlayAGameToExactly121AndTheStatisticsAreBooked)
{
    Start();
    ASSERT_TRUE(host.standingsOpen);
    const i32 winner = game.Player(0).HasWon() ? 0 : 1;
    // The score stops at 121 even if the last count was worth more.
    EXPECT_EQ(game.Player(winner).GetScore(), 121);
    EXPECT_LT(game.Player(1 - winner).GetScore(), 121);
    EXPECT_EQ(game.GetTurnIndex(), winner);
    EXPECT_TRUE(game.HasWonGame());
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_GAMES_PLAYED), 1);
    // The game counts as played but not as won, though one of the computers won it.
    EXPECT_EQ(GetCribSetting(context.Settings(), CRIB_GAMES_WON), 0);
    // The number has already moved on while the standings are still open.
    EXPECT_EQ(game.GetGameNumber(), 2);

    // The standings' OK deals game 2, which the top player deals first.
    host.CloseStandings();
    // Single steps, because a full run would play game 2 through to its own standings.
    host.Step();
    host.Step();
    EXPECT_EQ(game.GetDealNumber(), 1);
    EXPECT_EQ(game.GetDealerIndex(), 1);
    EXPECT_EQ(game.Player(0).GetScore(), 0);
}

TEST_F(CribFlow, TwoHumansTakeTurnsWithTheOtherHandFaceDownAndNoRemark)
{
    context.seats[0] = context.seats[1] = HeadlessSeat::Human;
    Start();
    int moves = 0;
    bool checkedCrib = false;
    // The bound on moves ends the test if the game never reaches its standings.
    while (!host.standingsOpen && moves < 5000) {
        const i32 turn = game.GetTurnIndex();
        if (game.IsInputOpen() || game.IsGoEnabled()) {
            for (i32 i = 0; i < game.Other().Hand().Size(); ++i) {
                const CribCard* card = game.Other().Hand().At(i);
                // Cards already pegged or laid in the crib are left out; the rest of the waiting
                // hand must stay hidden.
                if (!card->played && !card->inCrib) {
                    ASSERT_FALSE(card->faceUp) << "the waiting player's hand shows";
                }
            }
            // Checked once, and the flag is asserted after the loop, so the test cannot pass
            // without having reached this state.
            if (game.GetRunningState() == kCribHumanToCrib && !checkedCrib) {
                checkedCrib = true;
                EXPECT_TRUE(game.Current().Hand().At(0)->faceUp);
            }
        }
        ASSERT_TRUE(MoveHuman()) << "the flow waits on no one, turn " << turn;
        ++moves;
    }
    EXPECT_TRUE(host.standingsOpen);
    EXPECT_TRUE(checkedCrib);
    EXPECT_TRUE(host.spoken.empty());
    // A message before each discard and before each change of the player to peg.
    EXPECT_GE(host.messageBoxes, 2 * game.GetDealNumber());
}

TEST_F(CribFlow, AHumanSeatDiscardsAndPegsAgainstTheComputer)
{
    // Seats are set before Start, which would otherwise let two computers play the whole game.
    context.seats[0] = HeadlessSeat::Human;
    Start();
    ASSERT_EQ(game.GetRunningState(), kCribHumanToCrib);
    // The computer laid away first; the human's cards are face up and the tray is out.
    EXPECT_EQ(game.Crib().Size(), 2);
    EXPECT_TRUE(game.IsTrayShown());
    CribHand& hand = game.Player(0).Hand();
    // The two choices are kept as hand positions: card 3 fills the first slot and card 1 the
    // second.
    game.ToggleTray(*hand.At(3));
    game.ToggleTray(*hand.At(1));
    EXPECT_EQ(game.Player(0).cribPassCard1, 3);
    game.ToggleTray(*hand.At(3));  // taken back: the first choice is unset again
    EXPECT_EQ(game.Player(0).cribPassCard1, -1);
    EXPECT_EQ(game.Player(0).cribPassCard2, 1);
    // The second slot kept card 1 when the first was emptied, so the new choice goes into the free
    // first slot.
    game.ToggleTray(*hand.At(5));
    EXPECT_EQ(game.Player(0).cribPassCard1, 5);
    EXPECT_EQ(game.GetTrayCount(), 2);
    game.ToggleTray(*hand.At(4));  // a third card finds the tray full
    EXPECT_EQ(game.GetTrayCount(), 2);
    game.ConfirmCrib();
    Run();
    // Two cards from each player make the crib four, and the human's six cards become four.
    EXPECT_EQ(game.Crib().Size(), 4);
    EXPECT_EQ(hand.Size(), 4);
    ASSERT_NE(game.GetStarter(), nullptr);
    int moves = 0;
    while (!host.standingsOpen && moves < 2000 && MoveHuman())
        ++moves;
    EXPECT_TRUE(host.standingsOpen);
}

// The seats, scores and turn are the input; the speaker and the line are the expected result. A
// line comes either as a situation or as an alternative, and the unused one is -1.
struct EventCase {
    i32 event;
    bool player0Human, player1Human;
    i32 score0, score1;
    i32 turn;
    i32 speaker;
    i32 situation, alternative;
};

TEST_F(CribFlow, ScoreEventsNameTheirSpeakerAndSituation)
{
    const EventCase cases[] = {
        {kCribEventSkunk, true, false, 121, 80, 0, 1, CRIB_SAY_YOU_SKUNKED_ME, -1},
        {kCribEventSkunk, true, false, 80, 121, 1, 1, CRIB_SAY_I_SKUNKED_YOU, -1},
        {kCribEventDoubleSkunk, true, false, 121, 50, 1, 1, CRIB_SAY_YOU_DOUBLE_SKUNKED_ME, -1},
        {kCribEventDoubleSkunk, false, true, 50, 121, 0, 0, CRIB_SAY_YOU_DOUBLE_SKUNKED_ME, -1},
        {kCribEventCloseGame, true, false, 121, 115, 0, 1, -1, CRIB_SAY_YOU_WIN_CLOSE_GAME},
        {kCribEventCloseGame, true, false, 115, 121, 1, 1, -1, CRIB_SAY_I_WIN_CLOSE_GAME},
        {kCribEventGameWon, true, false, 121, 95, 0, 1, -1, CRIB_SAY_YOU_WON},
        {kCribEventGameWon, true, false, 95, 121, 1, 1, -1, CRIB_SAY_I_WON},
        // Equal scores give the reverse of the current player's line.
        {kCribEventAhead, true, false, 40, 40, 0, 1, -1, CRIB_SAY_I_AM_AHEAD},
        {kCribEventAhead, true, false, 70, 40, 0, 1, -1, CRIB_SAY_YOU_ARE_AHEAD},
        {kCribEventAhead, true, false, 70, 40, 1, 1, -1, CRIB_SAY_YOU_ARE_AHEAD},
        {kCribEventBehind, true, false, 40, 40, 0, 1, -1, CRIB_SAY_I_AM_BEHIND},
        {kCribEventBehind, true, false, 10, 40, 0, 1, -1, CRIB_SAY_YOU_ARE_BEHIND},
        {kCribEventBehind, false, true, 10, 40, 0, 0, -1, CRIB_SAY_I_AM_BEHIND},
        {kCribEventGo, true, false, 0, 0, 1, 1, CRIB_SAY_HEELS + 11, -1},
    };
    context.seats[0] = HeadlessSeat::Human;
    Start();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " scores " << c.score0 << "/" << c.score1);
        // Seats may change after Start because the announcement goes by the seats as they are when
        // it is made.
        context.seats[0] = c.player0Human ? HeadlessSeat::Human : HeadlessSeat::Computer;
        context.seats[1] = c.player1Human ? HeadlessSeat::Human : HeadlessSeat::Computer;
        game.Player(0).SetScore(c.score0);
        game.Player(1).SetScore(c.score1);
        game.SetTurnIndex(c.turn);
        // Cleared so that the size check counts this event's line alone.
        host.spoken.clear();
        game.AnnounceEvent(c.event, true);
        ASSERT_EQ(host.spoken.size(), 1u);
        EXPECT_EQ(host.spoken[0].seat, c.speaker);
        EXPECT_EQ(host.spoken[0].situation, c.situation);
        EXPECT_EQ(host.spoken[0].alternative, c.alternative);
    }
}

TEST_F(CribFlow, TwoHumansHearNothingAndAGoWithSpeechOffShowsTheBubble)
{
    context.seats[0] = HeadlessSeat::Human;
    Start();
    // With speech off, the go is shown as text in the bubble.
    host.speechOn = false;
    game.AnnounceEvent(kCribEventGo, true);
    EXPECT_TRUE(game.GetBubble().shown);
    EXPECT_EQ(game.GetBubble().top, 165);
    ASSERT_EQ(game.GetBubble().texts.size(), 1u);
    EXPECT_EQ(game.GetBubble().texts[0], CRIB_TEXT_GO_TOP);

    context.seats[1] = HeadlessSeat::Human;
    host.spoken.clear();
    // Reset first, so that finding it set afterwards shows the announcement itself did it.
    host.pending = false;
    game.AnnounceEvent(kCribEventGameWon, true);
    EXPECT_TRUE(host.spoken.empty());
    EXPECT_TRUE(host.pending);  // the caller goes on at once
}

TEST_F(CribFlow, SkunkLevelsByTheLosersScore)
{
    Start();
    // The limits from both sides: up to 60 is level 2, 61 to 90 is level 1, and 91 or more is
    // level 0.
    const std::pair<i32, i32> cases[] = {{60, 2}, {61, 1}, {90, 1}, {91, 0}, {120, 0}};
    for (const auto& [loser, level] : cases) {
        // Either seat may win; the level must follow the loser's score, not the seat.
        for (i32 winner = 0; winner < 2; ++winner) {
            game.Player(winner).SetScore(121);
            game.Player(1 - winner).SetScore(loser);
            EXPECT_EQ(game.GetSkunkLevel(), level) << loser;
        }
    }
    // Nobody has reached 121, so even a score of 10 is no skunk.
    game.Player(0).SetScore(120);
    game.Player(1).SetScore(10);
    EXPECT_EQ(game.GetSkunkLevel(), 0);
}

// The hand's four cards and the starter scored, then the dialog's lines.
std::vector<CribScoreLine> LinesOf(const std::vector<std::string>& names, CribShowBreakdown* show)
{
    std::vector<CribCard> cards = Cards(names);
    // Pointers into the local vector, good until this function returns; the last name is the
    // starter.
    const CribCard* five[5];
    for (int i = 0; i < 5; ++i)
        five[i] = &cards[static_cast<size_t>(i)];
    ScoreCribShow(five, false, show);
    return CribScoreLines(*show);
}

TEST(CribScoreLinesTest, TheBreakdownAsDialogLines)
{
    CribShowBreakdown show;
    // Each five with the jack makes four fifteens and each three of the fives four more, 16
    // points. Four of a kind adds 12 for 28, and the jack in the starter's suit makes 29.
    std::vector<CribScoreLine> lines = LinesOf({"5S", "5C", "5D", "JH", "5H"}, &show);
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lines[static_cast<size_t>(i)].text, CRIB_TEXT_FIFTEEN);
        EXPECT_EQ(lines[static_cast<size_t>(i)].runningTotal, 2 * (i + 1));
    }
    EXPECT_EQ(lines[8].text, CRIB_TEXT_FOUR_OF_A_KIND);
    EXPECT_EQ(lines[8].runningTotal, 28);
    EXPECT_EQ(lines[9].text, CRIB_TEXT_NOBS);
    EXPECT_EQ(lines[9].runningTotal, 29);

    // 7 and 8 make the one fifteen. The double run line holds both runs and the pair, 3 + 3 + 2,
    // so the total goes from 2 to 10 and the pair has no line of its own. The breakdown is reused,
    // so anything left from the hand before would show as extra lines.
    lines = LinesOf({"6S", "6C", "7D", "8H", "KS"}, &show);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, CRIB_TEXT_FIFTEEN);
    EXPECT_EQ(lines[0].runningTotal, 2);
    EXPECT_EQ(lines[1].text, CRIB_TEXT_DOUBLE_RUN);
    EXPECT_EQ(lines[1].runningTotal, 10);

    // Counting values that are all even cannot add up to 15, and there is no pair, run, flush or
    // jack.
    EXPECT_TRUE(LinesOf({"2S", "4C", "6D", "8H", "KS"}, &show).empty());

    // Two pairs and two runs of four: eight points each way, four lines.
    CribShowBreakdown many;
    // Filled by hand to test the splitting alone: 8 pair points become 6 + 2, the 9 for runs take
    // the next three lines up to 17, and the flush ends at 22.
    many.pairs = 8;
    many.runs = 9;
    many.flush = 5;
    lines = CribScoreLines(many);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, CRIB_TEXT_THREE_OF_A_KIND);
    EXPECT_EQ(lines[1].text, CRIB_TEXT_PAIR);
    EXPECT_EQ(lines[4].runningTotal, 17);
    EXPECT_EQ(lines[5].text, CRIB_TEXT_FLUSH);
    EXPECT_EQ(lines[5].runningTotal, 22);
}

TEST_F(CribFlow, CardGesturesChooseTheCribAndPegOnlyWhereTheyMay)
{
    context.seats[0] = HeadlessSeat::Human;
    Start();
    ASSERT_EQ(game.GetRunningState(), kCribHumanToCrib);
    CribHand& hand = game.Player(0).Hand();
    const CribRect overTray{250, 180, 303, 256};
    // Dropped over the tray (twice), then a third card finds it full and goes back.
    EXPECT_TRUE(game.OnCardReleased(*hand.At(0), overTray, 260, 200));
    // A click chooses a card just as a drop does; card 4 takes the second slot, which is why that
    // slot is empty once it is dragged out.
    game.OnCardClicked(*hand.At(4));
    EXPECT_EQ(game.GetTrayCount(), 2);
    EXPECT_FALSE(game.OnCardReleased(*hand.At(2), overTray, 260, 200));
    EXPECT_FALSE(hand.At(2)->inTray);
    // Dragging a tray card out of the tray takes it back.
    EXPECT_FALSE(game.OnCardReleased(*hand.At(4), {10, 400, 63, 476}, 20, 420));
    EXPECT_EQ(game.GetTrayCount(), 1);
    EXPECT_EQ(game.Player(0).cribPassCard2, -1);
    // The computer's cards are not the human's to touch.
    game.OnCardClicked(*game.Player(1).Hand().At(0));
    EXPECT_FALSE(game.Player(1).Hand().At(0)->inTray);
    // The tray is filled back to two cards before the crib is confirmed.
    game.OnCardClicked(*hand.At(3));
    game.ConfirmCrib();
    Run();

    // In the pegging: a card past 31 dropped on the play area goes back and the count stays.
    bool refused = false, playedByDrop = false;
    // Plays on until a card too big and a legal drop have both been seen, with a bound on the
    // turns.
    for (int turns = 0; turns < 400 && !host.standingsOpen && !(refused && playedByDrop); ++turns) {
        // Gestures are tried only when the human can really play a card; other waits are passed
        // with a plain move.
        if (game.GetRunningState() == kCribPegTurn && game.IsHuman(game.GetTurnIndex()) && !game.IsGoEnabled()) {
            CribCard* tooBig = nullptr;
            CribCard* fits = nullptr;
            CribCard* played = nullptr;
            for (i32 i = 0; i < hand.Size(); ++i) {
                CribCard* card = hand.At(i);
                if (card->played)
                    played = card;
                else if (game.Trick().CanPlay(*card))
                    fits = fits ? fits : card;
                else
                    tooBig = card;
            }
            // Taken before any gesture, so that clicks on a played or too big card can be shown to
            // change nothing.
            const i32 count = game.Trick().GetCount();
            const CribRect onPlayArea{240, 260, 293, 336};
            if (played) {
                game.OnCardClicked(*played);
                EXPECT_EQ(game.Trick().GetCount(), count);
            }
            if (tooBig) {
                EXPECT_FALSE(game.OnCardReleased(*tooBig, onPlayArea, 250, 270));
                game.OnCardClicked(*tooBig);
                EXPECT_EQ(game.Trick().GetCount(), count);
                EXPECT_FALSE(tooBig->played);
                refused = true;
            }
            // No go is on offer here, so some card must fit under 31.
            ASSERT_NE(fits, nullptr);
            // The refused drop has to come first, since the accepted one puts the card on its way
            // and closes the hand to input.
            EXPECT_FALSE(game.OnCardReleased(*fits, {10, 10, 63, 86}, 20, 20));  // away from the play area
            EXPECT_TRUE(game.OnCardReleased(*fits, onPlayArea, 250, 270));
            playedByDrop = true;
            // While the card is on its way nothing else is touched.
            for (i32 i = 0; i < hand.Size(); ++i)
                EXPECT_FALSE(game.IsCardClickable(*hand.At(i)));
            Run();
            continue;
        }
        ASSERT_TRUE(MoveHuman());
    }
    // Without these the loop could end having tried neither case.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(playedByDrop);
}

TEST_F(CribFlow, ThePresetDealSwapsTheNamedCardsIntoPlaceAndIgnoresABadKey)
{
    struct Case {
        const char* south;
        const char* north;
        const char* upCard;
        const char* dealer;
        const char* expectSouth;  // the hand in its sorted order, "" for the dealt one
        const char* expectNorth;
        const char* expectStarter;
        i32 expectDealer;
    };
    // In the first row all 13 named cards are placed, and the hands come out sorted by rank
    // whatever order they were named in.
    const Case cases[] = {
        {"5S 5C 5D JH 2C 3C", "KS QS 10S 9S 8S 7S", "5H", "1", "2C 3C 5D 5C 5S JH", "7S 8S 9S 10S QS KS", "5H", 1},
        // A bad word, a repeated card and a dealer of 2 leave their keys out.
        {"5S 5C XX", "KS KS", "", "2", "", "", "", 0},
        // North may not name a card South already took; the up card neither.
        {"AS 2S 3S 4S 5S 6S", "AS 7D", "6S", "0", "AS 2S 3S 4S 5S 6S", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south);
        // The fixture's host only holds the presets here; they are copied to a new host for each
        // case.
        host.presets = {{"CribbageSouthHand", c.south}, {"CribbageNorthHand", c.north},
                        {"CribbageUpCard", c.upCard}, {"CribbageDealer", c.dealer}};
        CribHeadlessHost plainHost;
        CribGame plain(plainHost);
        plainHost.SetGame(&plain);
        // The same seed's deal without presets, for what is left as dealt.
        context.Seed(3);
        plainHost.Resume(0);
        // Three steps end with the hands dealt and no card laid away yet, hence the size of 6
        // below.
        for (int i = 0; i < 3; ++i)
            plainHost.Step();
        // Seeding again with the same number gives the second game the same shuffle, so
        // differences come from the presets alone.
        context.Seed(3);
        CribHeadlessHost presetHost;
        presetHost.presets = host.presets;
        CribGame preset(presetHost);
        presetHost.SetGame(&preset);
        presetHost.Resume(0);
        for (int i = 0; i < 3; ++i)
            presetHost.Step();
        ASSERT_EQ(preset.Player(0).Hand().Size(), 6);
        // Lists the cards in hand order, so the comparison covers the sorting as well.
        const auto names = [](const CribHand& hand) {
            std::string text;
            for (i32 i = 0; i < hand.Size(); ++i)
                text += (i ? " " : "") + CribCardName(*hand.At(i));
            return text;
        };
        // A key that is refused is dropped whole: "5S 5C XX" leaves South's hand exactly as in the
        // plain game, without the two good cards.
        EXPECT_EQ(names(preset.Player(0).Hand()), *c.expectSouth ? c.expectSouth : names(plain.Player(0).Hand()));
        EXPECT_EQ(names(preset.Player(1).Hand()), *c.expectNorth ? c.expectNorth : names(plain.Player(1).Hand()));
        // After the deal the top of the deck is the card to be turned up, so a preset up card must
        // be found there.
        const CribCard* top = preset.Deck().GetCard(preset.Deck().GetTop());
        const CribCard* plainTop = plain.Deck().GetCard(plain.Deck().GetTop());
        EXPECT_EQ(CribCardName(*top), *c.expectStarter ? c.expectStarter : CribCardName(*plainTop));
        EXPECT_EQ(preset.GetDealerIndex(), c.expectDealer);
        // Still 52 different cards.
        std::set<std::string> seen;
        // Goes through all positions, dealt ones included; a preset that overwrote cards instead
        // of swapping them would leave a duplicate and fewer than 52 names.
        for (i32 i = 0; i < CribDeck::kSize; ++i)
            seen.insert(CribCardName(*preset.Deck().GetCard(i)));
        EXPECT_EQ(seen.size(), 52u);
    }
}

} // namespace
