// Euchre Solitaire through its rule object: the trick winner with both bowers, following suit,
// the opponent turning stock cards until one counts, the hand's points and the match's end, the
// trump dialogs and the passed card, the standings, the pause after each trick, and the saved block.
#include "games/solitaire/rules/EuchreSol.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "veklib/vekCheckBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives the game object from one of two starts: a seeded deal whose trump dialog still has to be
// answered, or a bare table with a chosen hand, stock and trump. A card dragged to the play spot
// leaves work for the opponent's sub-script and for the room's pending states. The fixture's loop
// steps these until neither has anything due, and the checks then read tricks, points, piles and
// dialogs. Tests that must look between two steps drag without that loop and step the scripts
// themselves. The suits are numbered as the game stores them in its trump field.
constexpr i32 S = 0, C = 1, D = 2, H = 3;
// The ace is 1 as a printed rank, yet it has to beat the king's 13 in a trick, so printed ranks
// can't be compared as they stand.
constexpr i32 A = 1, J = 11, Q = 12, K = 13;

using RankSuit = std::pair<i32, i32>;

class EuchreSolTest : public SolRulesTest {
public:
    // The table as dumped, less the move count a restore starts afresh.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> lines = Dump();
        // rfind with position 0 matches at the start of the line only, so a line with the word
        // further on is kept.
        std::erase_if(lines, [](const std::string& line) { return line.rfind("moveCounter", 0) == 0; });
        return lines;
    }
    // The cast is unchecked: it is valid once Make has built the game with EUCHRESOL_GAME_ID,
    // which Start and Table both do.
    EuchreSol& G() { return static_cast<EuchreSol&>(*game); }
    // A new hand dealt from seed, the take-it-up dialog open.
    void Start(u32 seed = 1)
    {
        Make(EUCHRESOL_GAME_ID);
        Deal(seed);
    }
    // The room script and the opponent's script stepped until both rest.
    void Run()
    {
        // The cap of 1000 steps ends the loop even if the scripts keep asking for another state.
        for (i32 guard = 0; guard < 1000; ++guard) {
            // The sub-script goes first: while there is one, the room's pending states wait.
            if (vekScript* sub = table->script.GetSubScript()) {
                const i32 value = sub->GetValue();
                // A negative value means no state is due, so the loop stops here even with room
                // states still queued.
                if (value < 0)
                    break;
                // The value is cleared before the state runs, so that a next state set inside
                // ChangeState survives. Clearing it afterwards would erase that and stall the
                // script.
                sub->SetValue(-1);
                sub->ChangeState(value);
                continue;
            }
            if (table->pending.empty())
                break;
            const i32 state = table->pending.front();
            // Popped before it is handled, so that a state queued by the handler joins the back
            // and is not the one removed.
            table->pending.pop_front();
            if (state == SOL_SCRIPT_IDLE) {
                game->AfterMove();
            } else if (state == SOL_SCRIPT_NEW_GAME) {
                game->NewGame(false);
                DealSolCards(*game);
            } else if (state == SOL_SCRIPT_CELEBRATE || state == SOL_SCRIPT_END) {
                // Celebrating and ending both add to the count and drop whatever is queued behind
                // them. A state that no branch names is dropped without effect.
                ++ended;
                table->pending.clear();
            }
        }
    }
    // The card on hand pile i dragged to the play spot, and the tables' answer played out.
    bool Play(i32 i)
    {
        SolCard* card = Top(i);
        // The drag's answer is kept because Run goes on to change the table; Run is called after a
        // refused drag too.
        const bool moved = Drag(card, EuchreSol::kPlay);
        Run();
        return moved;
    }
    void TakeItUp(bool alone = false)
    {
        // The box is ticked before the take button is clicked because taking the card settles
        // trump and going alone together.
        if (alone)
            G().passTakeDialog->aloneBox->Check();
        G().passTakeDialog->takeButton->Click();
        Run();
    }
    // A table of the test's own: trump set, the player's cards, the stock's cards in the order
    // they are turned, and no turned-up card.
    void Table(i32 trump, const std::vector<RankSuit>& held, const std::vector<RankSuit>& stock)
    {
        Make(EUCHRESOL_GAME_ID);
        Bare();
        // Cards are turned from the deck's end, so the list is walked backwards: for {K, C}, {Q,
        // C} the queen is added first and the king last, and the king is turned first.
        for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
            SolCard* card = Card(it->first, it->second);
            // The card is moved, not added, so the deck still holds one of each.
            game->deck->Remove(card);
            game->deck->AddToEnd(card);
        }
        for (size_t i = 0; i < held.size(); ++i)
            Lay(static_cast<i32>(i), held[i].first, held[i].second);
        StockOf(static_cast<i32>(stock.size()));
        game->trumpSuit = static_cast<i16>(trump);
        // The player leads by default; a test of following sets this to false and lays a card on
        // kLed.
        game->playerLeads = true;
    }
    // Counts each place the card is found, so 2 would mean that it lies on two piles or twice on
    // one.
    i32 PilesHolding(const SolCard* card)
    {
        i32 n = 0;
        for (i32 p = 0; p < EuchreSol::kPiles; ++p)
            for (i32 k = 0; k < P(p).Size(); ++k)
                n += P(p).At(k) == card ? 1 : 0;
        return n;
    }
};

// With hearts as trump the J of hearts ranks first, the J of diamonds next and then the ace. When
// neither card is a trump and the suits differ, the lead alone decides: with clubs as trump, a 9
// of hearts led beats the ace of spades.
TEST_F(EuchreSolTest, TheTrickGoesByTrumpsBowersAndTheSuitLed)
{
    struct Case {
        const char* name;
        i32 trump;
        RankSuit player, opponent;
        bool playerLed, playerWins;
    };
    const Case cases[] = {
        {"the right bower beats the left", H, {J, H}, {J, D}, false, true},
        {"the left bower beats the ace of trump", H, {A, H}, {J, D}, true, false},
        {"the left bower beats the king of trump", S, {J, C}, {K, S}, false, true},
        {"a trump beats the ace led", D, {9, D}, {A, C}, false, true},
        {"the opponent's trump beats the player's lead", D, {A, C}, {9, D}, true, false},
        {"the higher card of the suit led", C, {Q, H}, {K, H}, true, false},
        {"an ace ranks above the king", C, {A, H}, {K, H}, false, true},
        {"off suit: the leader wins", C, {9, H}, {A, S}, true, true},
        {"off suit: the opponent led", C, {A, H}, {9, S}, false, false},
        {"the left bower led as its printed suit wins as a trump", H, {J, D}, {A, D}, false, true},
    };
    // The deal only supplies the cards that Card looks up; PlayerWinsTrick is static and gets all
    // it needs as arguments.
    Start();
    for (const Case& c : cases) {
        const SolCard* p = Card(c.player.first, c.player.second);
        const SolCard* o = Card(c.opponent.first, c.opponent.second);
        EXPECT_EQ(EuchreSol::PlayerWinsTrick(p, o, c.trump, c.playerLed), c.playerWins) << c.name;
    }
    // Suits of one colour are numbered in pairs, 0 with 1 and 2 with 3, and the left bower is the
    // J of the trump's partner.
    EXPECT_EQ(EuchreSol::PartnerSuit(S), C);
    EXPECT_EQ(EuchreSol::PartnerSuit(D), H);
    // The left bower changes suit as well as rank: under hearts the J of diamonds becomes a heart
    // of rank 19, above the king's printed 13.
    const EuchreTrickCard left = EuchreSol::TrickCard(Card(J, D), H);
    EXPECT_EQ(left.rank, 19);
    EXPECT_EQ(left.suit, H);
}

// Points are signed from the player's side, so a negative result is what the opponents score.
// Three or four tricks make 1 and five make 2. Going alone pays 4 for all five, while four tricks
// alone already lose 2.
TEST_F(EuchreSolTest, HandsScoreByTricksAndGoingAlone)
{
    struct Case {
        i32 tricks;
        bool alone;
        i32 points;
    };
    const Case cases[] = {{5, false, 2}, {4, false, 1}, {3, false, 1}, {2, false, -2}, {0, false, -2},
                          {5, true, 4},  {4, true, -2}, {3, true, -2}, {0, true, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(EuchreSol::HandPoints(c.tricks, c.alone), c.points) << c.tricks << (c.alone ? " alone" : "");
}

// Under hearts the J of diamonds is a trump, so holding it does not oblige the player to follow
// diamonds. It still passes as a diamond when another diamond in the hand does oblige.
TEST_F(EuchreSolTest, ThePlayerFollowsTheSuitLedWithTheLeftBowerAsItsPrintedSuit)
{
    struct Case {
        const char* name;
        std::vector<RankSuit> held;
        i32 playedPile;
        bool taken;
    };
    // Trump hearts, diamonds led.
    const Case cases[] = {
        {"the J of diamonds alone need not follow: a club goes", {{J, D}, {9, C}}, 1, true},
        {"the J of diamonds alone may be played", {{J, D}, {9, C}}, 0, true},
        {"with the 9 of diamonds a club is refused", {{J, D}, {9, D}, {9, C}}, 2, false},
        {"with the 9 of diamonds the J of diamonds is taken", {{J, D}, {9, D}, {9, C}}, 0, true},
        {"with the 9 of diamonds the 9 goes", {{J, D}, {9, D}, {9, C}}, 1, true},
    };
    for (const Case& c : cases) {
        Table(H, c.held, {{Q, S}});
        // Table leaves the player leading, so the lead is handed over for the king of diamonds on
        // kLed to be the card to follow.
        game->playerLeads = false;
        Lay(EuchreSol::kLed, K, D);
        // CanAccept only asks, so no card moves and one table serves for the whole case.
        EXPECT_EQ(P(EuchreSol::kPlay).CanAccept(Top(c.playedPile)), c.taken) << c.name;
    }
    // The J of diamonds played on the king wins it as a trump.
    Table(H, {{J, D}, {9, D}}, {{Q, S}});
    game->playerLeads = false;
    Lay(EuchreSol::kLed, K, D);
    // The J beats the king although it is played second, and winning the trick passes the lead to
    // the player.
    ASSERT_TRUE(Play(0));
    EXPECT_EQ(G().tricksWon, 1);
    EXPECT_TRUE(game->playerLeads);
}

// The answer is the first stock card that follows the suit led or is a trump. With spades as trump
// and the 9 of hearts led, the K of clubs and the Q of diamonds are passed over and the 10 of
// hearts is played, which makes three turned.
TEST_F(EuchreSolTest, TheOpponentTurnsStockCardsUntilOneFollowsOrTrumps)
{
    struct Case {
        const char* name;
        i32 trump;
        RankSuit lead;
        std::vector<RankSuit> stock;
        // Cards turned to answer the lead, the one played included; a card the opponent leads
        // afterwards is not counted.
        i32 turned;
        bool playerWins;
    };
    const Case cases[] = {
        {"the first card follows", S, {9, H}, {{10, H}, {K, C}}, 1, false},
        {"two that neither follow nor trump, then one that follows", S, {9, H}, {{K, C}, {Q, D}, {10, H}, {A, D}}, 3,
         false},
        {"a trump stops the turning", S, {A, H}, {{K, C}, {9, S}, {10, H}}, 2, false},
        {"the left bower is a trump", S, {A, H}, {{J, C}, {10, H}}, 1, false},
        {"the left bower led asks for a trump", S, {J, C}, {{A, C}, {K, D}, {9, S}, {A, S}}, 3, true},
        {"a lower card of the suit loses", S, {K, H}, {{9, H}, {A, H}}, 1, true},
    };
    for (const Case& c : cases) {
        // The 10 of clubs leaves the player a card after this trick, so the hand is not over when
        // the checks run.
        Table(c.trump, {c.lead, {10, C}}, c.stock);
        // Not the last trick, so the hand goes on: a trick the opponent won, it leads the next.
        ASSERT_TRUE(Play(0)) << c.name;
        EXPECT_EQ(G().tricksWon, c.playerWins ? 1 : 0) << c.name;
        EXPECT_EQ(game->playerLeads, c.playerWins) << c.name;
        // An opponent that wins leads its next card from the stock at once. With four in the stock
        // and three turned, 4 - 3 - 1 leaves none, and one card lies on kLed.
        const i32 led = c.playerWins ? 0 : 1;
        EXPECT_EQ(game->stock->Size(), static_cast<i32>(c.stock.size()) - c.turned - led) << c.name;
        EXPECT_EQ(P(EuchreSol::kLed).Size(), led) << c.name << ": the trick is collected";
        EXPECT_EQ(P(EuchreSol::kPlay).Size(), 0) << c.name;
        EXPECT_FALSE(G().dragging) << c.name;
    }
}

TEST_F(EuchreSolTest, AnEmptyStockEndsTheHandWithTheCardsLeftCountedAsTricks)
{
    // The opponent turns both cards, neither a heart nor a spade: the player's lead wins, and the
    // three cards still held are tricks.
    Table(S, {{9, H}, {Q, D}, {K, D}, {A, D}}, {{K, C}, {Q, C}});
    ASSERT_TRUE(Play(0));
    EXPECT_EQ(game->stock->Size(), 0);
    // One trick for the lead and three for the cards held make 4, and four tricks without going
    // alone score 1 point.
    EXPECT_EQ(G().tricksWon, 4);
    EXPECT_EQ(G().playerPoints, 1);
    // ASSERT stops the test here if there is no dialog, since the next lines go through the
    // pointer.
    ASSERT_TRUE(G().euchreStandingsDialog);
    EXPECT_TRUE(G().euchreStandingsDialog->IsOpen());
    const char* shown[6] = {"4", "1", "1", "0", "1", "0"};
    for (i32 i = 0; i < 6; ++i)
        EXPECT_STREQ(G().euchreStandingsDialog->ValueText(i), shown[i]) << i;
}

// The match goes on at 9 points and is over at 10, whichever side gets there. Alone with 3 tricks,
// winning this one makes 4, which is short of five and gives the opponents 2: they go from 8 to 10
// and the match is lost.
TEST_F(EuchreSolTest, TheMatchEndsOnceASideIsOverNine)
{
    struct Case {
        const char* name;
        i32 player, opponents, tricksBefore;
        bool alone;
        RankSuit opponentCard;
        i32 playerAfter, opponentsAfter;
        bool won, over;
    };
    const Case cases[] = {
        {"9 to 8, the player makes 2: won at 11", 9, 8, 4, false, {9, C}, 11, 8, true, true},
        {"alone with four tricks: the opponents score 2", 3, 8, 3, true, {9, C}, 3, 10, false, true},
        {"a march short of the match", 5, 5, 4, false, {9, C}, 7, 5, false, false},
        {"the last trick lost: 4 of 5, one point", 7, 2, 4, false, {K, S}, 8, 2, false, false},
    };
    for (const Case& c : cases) {
        Table(S, {{A, H}}, {{10, C}, {9, D}});
        G().playerPoints = static_cast<i16>(c.player);
        G().opponentPoints = static_cast<i16>(c.opponents);
        G().tricksWon = static_cast<i16>(c.tricksBefore);
        G().goingAlone = c.alone;
        // Run adds to this count, so each case starts it from zero.
        ended = 0;
        // The player's last card led; the opponent answers with its card.
        SolCard* lead = Top(0);
        // The answer is laid by hand, so no stock card is turned for it. The 9 of clubs can't beat
        // the ace of hearts, but the king of spades is a trump and does.
        Lay(EuchreSol::kLed, c.opponentCard.first, c.opponentCard.second);
        // Lay names the same card again by rank and suit, so it leaves pile 0 first and does not
        // lie on two piles.
        P(0).RemoveCard(lead);
        Lay(EuchreSol::kPlay, A, H);
        // No drag took place to set the scripts going, so AfterMove is called directly to have the
        // trick judged.
        game->AfterMove();
        Run();
        EXPECT_EQ(G().playerPoints, c.playerAfter) << c.name;
        EXPECT_EQ(G().opponentPoints, c.opponentsAfter) << c.name;
        EXPECT_EQ(game->IsWon(), c.won) << c.name;
        EXPECT_EQ(game->gameOver, c.over) << c.name;
        // The game's score is the player's points, and its standings value is the opponents'
        // points.
        EXPECT_EQ(game->GetScore(), c.playerAfter) << c.name;
        EXPECT_EQ(game->GetStandingsValue(), c.opponentsAfter) << c.name;
        if (c.won) {
            EXPECT_EQ(ended, 1) << c.name << ": the win is celebrated";
        }
        if (c.over) {
            // The next hand starts a new match.
            game->NewGame(false);
            EXPECT_EQ(G().playerPoints, 0) << c.name;
            EXPECT_EQ(G().opponentPoints, 0) << c.name;
        }
    }
}

TEST_F(EuchreSolTest, TakingItUpMakesTheTurnedCardTheOpponentsFirstCard)
{
    Start(3);
    ASSERT_TRUE(G().passTakeDialog);
    EXPECT_TRUE(G().passTakeDialog->IsOpen());
    EXPECT_FALSE(table->saveEnabled) << "no save before trump";
    SolCard* up = Top(EuchreSol::kTurnedUp);
    ASSERT_TRUE(up);
    // Five cards in the hand and one turned up leave 18 of the 24.
    EXPECT_EQ(game->stock->Size(), 18);
    TakeItUp(true);
    EXPECT_EQ(game->trumpSuit, up->GetSuit());
    EXPECT_TRUE(G().goingAlone);
    EXPECT_FALSE(G().passTakeDialog->aloneBox->IsChecked()) << "unchecked for the next hand";
    EXPECT_FALSE(G().passTakeDialog->IsOpen());
    EXPECT_TRUE(G().trumpIndicator->IsVisible());
    EXPECT_TRUE(table->saveEnabled);
    // Emptied so that the pauses checked below are those of this trick alone.
    table->pauses.clear();
    ASSERT_TRUE(Play(0));
    // Whatever was led, the opponent played the card taken up (and nothing from the stock).
    EXPECT_EQ(P(EuchreSol::kTurnedUp).Size(), 0);
    // The answer came from the card taken up, so a trick the player won leaves the stock at 18. If
    // the opponent won, its next lead has been turned already, leaving 17.
    EXPECT_EQ(game->stock->Size(), game->playerLeads ? 18 : 17) << "the opponent leads a trick it won";
    EXPECT_FALSE(up->IsVisible()) << "collected with the trick";
    EXPECT_FALSE(up->hand);
    EXPECT_EQ(table->pauses, std::vector<i32>{500}) << "one pause a trick";
}

TEST_F(EuchreSolTest, PassingOpensTheSuitDialogAndTheTurnedCardComesLast)
{
    Start(5);
    SolCard* up = Top(EuchreSol::kTurnedUp);
    ASSERT_TRUE(up);
    // The index and the card below it are read before the click, because passing reorders the
    // deck.
    const i32 upIndex = game->deck->IndexOf(up);
    SolCard* skipped = game->deck->At(upIndex - 1);
    G().passTakeDialog->passButton->Click();
    ASSERT_TRUE(G().pickTrumpDialog);
    EXPECT_TRUE(G().pickTrumpDialog->IsOpen());
    EXPECT_FALSE(G().passTakeDialog->IsOpen());
    // The suit turned down may not be named, so its button is the one disabled.
    for (i32 suit = 0; suit < 4; ++suit)
        EXPECT_EQ(G().pickTrumpDialog->suitButtons[suit]->IsEnabled(), suit != up->GetSuit()) << suit;
    EXPECT_FALSE(up->IsVisible()) << "turned down at once";
    // The stock is turned from the deck's end, so index 0 is the last place it would reach.
    EXPECT_EQ(game->deck->IndexOf(up), 0) << "at the deck's front";
    // Moving the turned card to the front pushes each card that lay below it up by one. The card
    // from upIndex - 1 lands on upIndex, just outside the range still to be turned.
    EXPECT_EQ(game->deck->IndexOf(skipped), upIndex) << "above the top index";
    // The next suit round differs from the one refused; hearts, 3, wraps to spades, 0.
    const i32 named = (up->GetSuit() + 1) % 4;
    G().pickTrumpDialog->suitButtons[named]->Click();
    Run();
    EXPECT_EQ(game->trumpSuit, named);
    EXPECT_FALSE(G().pickTrumpDialog->IsOpen());
    EXPECT_FALSE(up->IsVisible());
    // Play the hand out; the passed card is never in two piles, and the skipped one never turned.
    for (i32 turn = 0; turn < 12 && !G().euchreStandingsDialog; ++turn) {
        // The player acts when leading or when a led card waits for an answer; otherwise only the
        // scripts are stepped.
        if (game->playerLeads || P(EuchreSol::kLed).Size() != 0) {
            for (i32 i = 0; i < 5; ++i)
                if (Top(i) && P(EuchreSol::kPlay).CanAccept(Top(i))) {
                    // Play would run the trick to its end, so Drag is used to leave the steps to
                    // the loop below.
                    Drag(Top(i), EuchreSol::kPlay);
                    break;
                }
        }
        // Steps as Run does, but of the room's states it acts on idle alone, so no new hand is
        // dealt before the final checks.
        for (i32 step = 0; step < 200 && (table->script.GetSubScript() || !table->pending.empty()); ++step) {
            if (vekScript* sub = table->script.GetSubScript()) {
                const i32 value = sub->GetValue();
                if (value < 0)
                    break;
                sub->SetValue(-1);
                sub->ChangeState(value);
                EXPECT_LE(PilesHolding(up), 1);
            } else {
                const i32 state = table->pending.front();
                table->pending.pop_front();
                if (state == SOL_SCRIPT_IDLE)
                    game->AfterMove();
            }
        }
        EXPECT_FALSE(skipped->hand) << "the card above the top index is never turned";
    }
    ASSERT_TRUE(G().euchreStandingsDialog);
    EXPECT_EQ(PilesHolding(up), 0);
}

TEST_F(EuchreSolTest, SavingIsGreyedWhileTheOpponentPlays)
{
    Table(S, {{9, H}, {Q, D}}, {{K, C}, {Q, C}, {10, H}, {A, C}});
    // No move has been made on the built table, so AfterMove is called to bring the save state up
    // to date.
    game->AfterMove();
    EXPECT_TRUE(table->saveEnabled);
    SolCard* lead = Top(0);
    Drag(lead, EuchreSol::kPlay);
    ASSERT_TRUE(table->script.GetSubScript()) << "the opponent answers";
    vekScript* sub = table->script.GetSubScript();
    // One step is taken by hand: entering state 0 is enough to grey saving and block input.
    sub->SetValue(-1);
    sub->ChangeState(0);
    EXPECT_FALSE(table->saveEnabled);
    EXPECT_TRUE(game->IsInputBlocked());
    // The opponent passes over two clubs, wins with the 10 of hearts and leads the ace of clubs.
    // Saving comes back when the player is to answer with the Q of diamonds.
    Run();
    EXPECT_TRUE(table->saveEnabled);
    EXPECT_FALSE(G().dragging);
    EXPECT_EQ(table->pauses.size(), 1u);
}

TEST_F(EuchreSolTest, TheStandingsOkAnswersEnterAndDealsTheNextHand)
{
    // The lead wins and the stock runs dry: three tricks, one point.
    Table(S, {{9, H}, {Q, D}, {K, D}}, {{K, C}, {Q, C}});
    // With the hand's 1 point this makes 5, short of the match's end, so the next NewGame keeps
    // it.
    G().playerPoints = 4;
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(G().euchreStandingsDialog);
    EXPECT_FALSE(table->saveEnabled) << "nothing left to play in the hand";
    SolEuchreDialogOkayButton* ok = G().euchreStandingsDialog->okButton;
    EXPECT_EQ(ok->GetHotkey(), '\r');
    ok->Click();
    EXPECT_FALSE(G().euchreStandingsDialog->IsOpen());
    // The click only closes the dialog; the next hand is dealt when the room's queued states are
    // run.
    Run();
    EXPECT_EQ(G().playerPoints, 5) << "the points carry over";
    // -1 stands for no trump, which lasts until a trump dialog is answered.
    EXPECT_EQ(game->trumpSuit, -1);
    EXPECT_TRUE(G().passTakeDialog->IsOpen());
    EXPECT_EQ(game->stock->Size(), 18);
    for (i32 i = 0; i < 6; ++i)
        EXPECT_EQ(P(i).Size(), 1) << i;
}

TEST_F(EuchreSolTest, AHandSavedMidwayRestoresAndPlaysOn)
{
    Start(9);
    TakeItUp();
    ASSERT_TRUE(Play(0));
    const std::vector<u8> block = Save();
    ASSERT_FALSE(Bad(block));
    // Read before Restore, as are the tricks and the lead, to have something to hold the restored
    // table against.
    const std::vector<std::string> before = Shown();
    const i32 tricks = G().tricksWon;
    const bool leads = game->playerLeads;
    Restore(block);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(G().tricksWon, tricks);
    EXPECT_EQ(game->playerLeads, leads);
    EXPECT_TRUE(G().trumpIndicator->IsVisible());
    Run();
    // The hand plays on to its standings.
    for (i32 guard = 0; guard < 10 && !G().euchreStandingsDialog; ++guard) {
        for (i32 i = 0; i < 5; ++i)
            if (Top(i) && P(EuchreSol::kPlay).CanAccept(Top(i))) {
                Play(i);
                break;
            }
    }
    EXPECT_TRUE(G().euchreStandingsDialog);
}

TEST_F(EuchreSolTest, DamagedBlocksAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<u8>&)> damage;
    };
    // The numbers take two bytes, low byte first: both must be 0xFF to read as -1, while a 4 in
    // the low byte is enough for a suit past 3. Points can reach 13 at most, since a match goes on
    // from no more than 9 and the best hand pays 4.
    const Case cases[] = {
        {"no trump", [](std::vector<u8>& b) { b[72] = 0xFF, b[73] = 0xFF; }},
        {"a trump past hearts", [](std::vector<u8>& b) { b[72] = 4; }},
        {"six tricks", [](std::vector<u8>& b) { b[74] = 6; }},
        {"points past 13", [](std::vector<u8>& b) { b[76] = 14; }},
        {"opponents' points below 0", [](std::vector<u8>& b) { b[78] = 0xFF, b[79] = 0xFF; }},
        {"a lead flag of 2", [](std::vector<u8>& b) { b[80] = 2; }},
        {"an alone flag of 2", [](std::vector<u8>& b) { b[81] = 2; }},
        {"a card twice", [](std::vector<u8>& b) { b[3] = b[2]; }},
        {"a card past the deck", [](std::vector<u8>& b) { b[4] = 30; }},
        {"a byte short", [](std::vector<u8>& b) { b.pop_back(); }},
    };
    for (const Case& c : cases) {
        Start(2);
        TakeItUp();
        std::vector<u8> block = Save();
        // The block is accepted before it is damaged, so the refusal below can only come from the
        // change.
        ASSERT_FALSE(Bad(block)) << c.name;
        c.damage(block);
        EXPECT_TRUE(Bad(block)) << c.name;
    }
}

}  // namespace
