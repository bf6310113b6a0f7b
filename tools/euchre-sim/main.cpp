// euchre-sim: plays whole games of Euchre with four computer seats (seats 0 and 2 against 1 and 3)
// through the game object's states, checks every bid, trick and score against the rules and
// prints a summary.
//   euchre-sim --games N --seed S --skill K [--target 5|7|10] [--stick 0|1] [--lone-lead 0|1]
//              [--transcript FILE] [--random-seat SEAT]
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "card/HeadlessTable.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreHeadless.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The text is copied out of the local buffer into the returned string, so callers may keep it.
std::string CardText(CardCode card)
{
    char buffer[CARD_TEXT_SIZE];
    FormatEuchreCard(buffer, card);
    return buffer;
}

// Every card is preceded by a space, so the list follows its label directly and an empty list adds
// nothing.
std::string CardsText(const std::vector<CardCode>& cards)
{
    std::string out;
    for (CardCode card : cards)
        out += " " + CardText(card);
    return out;
}

// Wins and points are indexed by team: 0 for seats 0 and 2, 1 for seats 1 and 3. The game's own
// violations are added to these at the end of main.
struct Counts {
    int games = 0, hands = 0, redeals = 0, ordersUp = 0, named = 0, lone = 0, euchres = 0, marches = 0;
    int wins[2] = {};
    long points[2] = {};
    int violations = 0;
};

// The computer player for every seat but the random one, which chooses uniformly among its legal
// bids, discards and cards; every bid is written down.
class SimChooser : public EuchreChooser {
public:
    SimChooser(EuchreAI& ai, SimTranscript& transcript, int randomSeat, u32 seed)
        : m_ai(ai), m_transcript(transcript), m_randomSeat(randomSeat), m_random(seed)
    {
    }
    int ChooseBid(EuchreGame& game, bool* alone) override
    {
        int bid = 0;
        if (game.current == m_randomSeat) {
            std::vector<int> bids;
            // Under stick the dealer, a dealer reached in the second round must name a suit, so
            // pass is left out of the choices.
            const bool stuck = game.round == 2 && game.current == game.dealer && game.Options().stickTheDealer;
            if (!stuck)
                bids.push_back(EUCHRE_PASS);
            if (game.round == 1)
                bids.push_back(EUCHRE_ORDER_UP);
            else
                for (int suit = 0; suit < 4; ++suit)
                    if (suit != EuchreSuitOf(game.turnedUp))
                        bids.push_back(suit);
            // Picks below bids.size() are plain bids; the rest are the same bids alone, skipping
            // the pass at index 0. In round two with a pass and three suits there are 4 * 2 - 1 =
            // 7 picks: 0 to 3 are plain, and pick 5 becomes 5 - 4 + 1 = 2, the second suit, alone.
            // A stuck dealer has three suits and six picks, with nothing to skip.
            const size_t pass = stuck ? 0 : 1;
            const size_t choices = bids.size() * 2 - pass;  // each bid alone or not; a pass once
            const size_t pick = Below(choices);
            bid = bids[pick < bids.size() ? pick : pick - bids.size() + pass];
            *alone = pick >= bids.size();
        } else {
            bid = m_ai.ChooseBid(game, alone);
        }
        // A pass cannot be alone, whatever the computer player left in the flag.
        if (bid == EUCHRE_PASS)
            *alone = false;
        const char* word = bid == EUCHRE_PASS ? "pass" : bid == EUCHRE_ORDER_UP ? "order" : nullptr;
        // The one-letter string is a temporary that lives until the end of this call, so its c_str
        // stays valid while Print runs.
        m_transcript.Print("bid %d %s%s\n", game.current, word ? word : std::string(1, EuchreSuitLetter(bid)).c_str(),
                           *alone ? " alone" : "");
        return bid;
    }
    int ChooseDiscard(EuchreGame& game) override
    {
        // The dealer discards, whoever ordered the card up, so the seat tested is the dealer and
        // not the current player.
        if (game.dealer == m_randomSeat)
            return static_cast<int>(Below(static_cast<size_t>(game.players[game.dealer].hand.Size())));
        return m_ai.ChooseDiscard(game);
    }
    int ChoosePlay(EuchreGame& game) override
    {
        if (game.current != m_randomSeat)
            return m_ai.ChoosePlay(game);
        const EuchreHand& hand = game.players[game.current].hand;
        // Holds positions in the hand, not cards, because the game expects an index back.
        std::vector<int> legal;
        for (int i = 0; i < hand.Size(); ++i)
            if (game.trick.IsLegalPlay(hand.GetCard(i), hand))
                legal.push_back(i);
        return legal[Below(legal.size())];
    }

private:
    // n must be at least 1: with zero, n - 1 wraps round to the largest size_t and the index would
    // point far outside the list.
    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_random); }

    EuchreAI& m_ai;
    SimTranscript& m_transcript;
    int m_randomSeat;
    // A generator of its own, so the random seat's picks do not use up numbers from any other
    // source.
    std::mt19937 m_random;
};

// The trick's winner by the rules, from its cards alone.
int RuleWinner(const std::vector<EuchreTrickCard>& cards, int trump)
{
    // The effective suit counts the left bower, the other jack of trump's colour, as a trump, both
    // when it leads and when it follows. The trick must hold at least one card.
    const int led = EuchreEffectiveSuit(cards[0].card, trump);
    int best = -1;
    int bestKey = -1;
    for (const EuchreTrickCard& played : cards) {
        const int suit = EuchreEffectiveSuit(played.card, trump);
        // Adding 100 puts every trump above every card of the led suit, so the nine of trump beats
        // a led ace. Cards of other suits get 0 and cannot win.
        const int key = suit == trump ? 100 + EuchreRank(played.card, trump) : suit == led ? GetRank(played.card) : 0;
        if (key > bestKey) {
            bestKey = key;
            best = played.seat;
        }
    }
    return best;
}

// Runs the game state by state and checks it from outside. Before looks at what a state is about
// to consume, After at what it has produced; m_leader and m_scores carry values from one check to
// a later one.
class Simulation {
public:
    Simulation(EuchreGame& game, HeadlessEuchreHost& host, SimTranscript& transcript, Counts& counts)
        : g(game), host(host), t(transcript), c(counts)
    {
    }

    void PlayGame(int number)
    {
        t.Print("game %d target %d stick %d lonelead %d\n", number, g.GetTargetScore(), g.Options().stickTheDealer ? 1 : 0,
                g.Options().loneLeadFromDealerLeft ? 1 : 0);
        // The limit turns a game that circles for ever into a violation instead of a hang.
        for (int steps = 0; steps < 100000; ++steps) {
            // Copied first because running the state sets the next one, while After still needs to
            // know which state just ran.
            const int state = host.nextState;
            Before(state);
            RunEuchreState(g, host, state);
            After(state);
            // A state must leave another one scheduled. This is tested before the return below, so
            // the end of a game has to schedule something as well, and the next PlayGame carries
            // on from there.
            if (!host.pending) {
                Violation("the table stalled");
                return;
            }
            if (state == EUCHRE_END_GAME)
                return;
        }
        Violation("a game that never ended");
    }

private:
    void Violation(const char* what)
    {
        ++c.violations;
        std::fprintf(stderr, "euchre-sim: %s\n", what);
    }
    void Before(int state)
    {
        if (state == EUCHRE_COMPLETE_TRICK) {
            const std::vector<EuchreTrickCard>& cards = g.trick.Cards();
            // The trick is not counted yet at this point, hence the plus one. Its cards and winner
            // are read now, before the state that completes it runs.
            std::string line = "trick " + std::to_string(g.trick.tricksPlayed + 1);
            for (const EuchreTrickCard& played : cards)
                line += " " + std::to_string(played.seat) + ":" + CardText(played.card);
            t.Print("%s won %d\n", line.c_str(), g.trick.lastWinnerSeat);
            if (RuleWinner(cards, g.trump) != g.trick.lastWinnerSeat)
                Violation("a wrong trick winner");
            // The leader must be the seat that won the previous trick or, for the first trick, the
            // one noted at EUCHRE_START_PLAY.
            if (cards[0].seat != m_leader)
                Violation("a wrong leader");
            m_leader = g.trick.lastWinnerSeat;
        }
        // Scores from before the hand is scored, so After can work out what it was worth. Seats 0
        // and 1 stand for their teams.
        if (state == EUCHRE_SCORE_HAND) {
            m_scores[0] = g.players[0].score;
            m_scores[1] = g.players[1].score;
        }
    }
    void After(int state)
    {
        const int target = g.GetTargetScore();
        switch (state) {
        case EUCHRE_START_HAND:
            ++c.hands;
            t.Print("hand %d dealer %d\n", c.hands, g.dealer);
            // Printed from the back of the array, which is the top of the deck.
            t.Print("deck%s\n", CardsText(std::vector<CardCode>(std::rbegin(g.deck), std::rend(g.deck))).c_str());
            break;
        case EUCHRE_DEAL:
            for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
                t.Print("deal %d%s\n", seat, CardsText(g.players[seat].hand.Cards()).c_str());
            break;
        case EUCHRE_TURN_UP:
            // Once the upcard is turned, top is the index of the next undealt card, and the three
            // from there downwards are the kitty.
            t.Print("upcard %s kitty%s\n", CardText(g.upcard).c_str(),
                    CardsText({g.deck[g.top], g.deck[g.top - 1], g.deck[g.top - 2]}).c_str());
            break;
        case EUCHRE_APPLY_BID:
            // Round 3 means both bidding rounds went by without a maker, so the hand is dealt
            // again. Otherwise a bid is counted only when there is a maker and the flow is not
            // moving on to the next bidder.
            if (g.round == 3) {
                ++c.redeals;
                t.Print("redeal\n");
            } else if (g.maker >= 0 && host.nextState != EUCHRE_NEXT_BIDDER) {
                (g.bid == EUCHRE_ORDER_UP ? c.ordersUp : c.named)++;
                c.lone += g.alone ? 1 : 0;
                if (g.alone)
                    t.Print("trump %c maker %d alone sitout %d\n", EuchreSuitLetter(g.trump), g.maker, g.SitterOut());
                else
                    t.Print("trump %c maker %d\n", EuchreSuitLetter(g.trump), g.maker);
            }
            break;
        case EUCHRE_PICK_UP:
            t.Print("pickup %d %s discard %s\n", g.dealer, CardText(g.turnedUp).c_str(), CardText(g.discarded).c_str());
            break;
        case EUCHRE_START_PLAY:
            // Sets the expected leader for the first trick; without it the check in Before would
            // compare with the last winner of the previous hand.
            m_leader = g.current;
            if (g.current != g.FirstLeader())
                Violation("a wrong first leader");
            break;
        case EUCHRE_SCORE_HAND: {
            const int winner = g.GetHandWinner();
            const int points = g.players[winner].score - m_scores[winner];
            const int tricks = g.TeamTricks(winner);
            const bool makers = g.IsOnMakingTeam(winner);
            // All five tricks are worth 2, or 4 to makers playing alone; makers with three or four
            // get 1, and defenders who win get 2. A lone maker with four tricks therefore scores
            // 1, not 4.
            const int expected = tricks == 5 ? (makers && g.alone ? 4 : 2) : makers ? 1 : 2;
            // The losing team's score must also be unchanged.
            if (points != expected || g.players[1 - winner].score != m_scores[1 - winner])
                Violation("a wrong score");
            c.points[winner] += points;
            c.euchres += makers ? 0 : 1;
            c.marches += makers && tricks == 5 ? 1 : 0;
            // Five tricks use 5 * 4 = 20 cards, or 5 * 3 = 15 when the lone maker's partner sits
            // out.
            if (g.playedCards.size() != (g.alone ? 15u : 20u))
                Violation("a card lost");
            t.Print("score team %d points %d tricks %d %d totals %d %d\n", winner, points, g.TeamTricks(0), g.TeamTricks(1),
                    g.players[0].GetScore(target), g.players[1].GetScore(target));
            const bool reached = g.players[0].GetScore(target) >= target || g.players[1].GetScore(target) >= target;
            // Fails both ways: a game that runs on past its target and one that ends short of it.
            if (reached != g.gameOver)
                Violation("a game not ending at its target");
            if (g.gameOver) {
                // Only one team scores in a hand, so the two cannot reach the target together and
                // testing team 0 is enough.
                const int team = g.players[0].GetScore(target) >= target ? 0 : 1;
                ++c.wins[team];
                ++c.games;
                t.Print("end winner %d\n", team);
            }
            break;
        }
        default: break;
        }
    }

    EuchreGame& g;
    HeadlessEuchreHost& host;
    SimTranscript& t;
    Counts& c;
    int m_leader = -1;
    int m_scores[2] = {};
};

}  // namespace

int main(int argc, char** argv)
{
    SimCommandLine line("euchre-sim", EUCHRE_SEATS);
    int target = 5, stick = 0, loneLead = 0;
    line.AddOption("--target", &target, {5, 7, 10}, "5|7|10");
    line.AddOption("--stick", &stick, {0, 1}, "0|1");
    line.AddOption("--lone-lead", &loneLead, {0, 1}, "0|1");
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    SimAssertions assertions;
    HeadlessTableContext context(EUCHRE_GAME_ID, EUCHRE_SETTINGS_SIZE, options.seed);
    context.pickSeats = EUCHRE_SEATS;
    context.playSpeed = 0;
    u8* block = context.Settings();
    InitEuchreSettings(block);
    SetEuchreSetting(block, EUCHRE_SKILL, options.skill);
    // The setting holds the position in the list 5, 7, 10, not the number of points.
    SetEuchreSetting(block, EUCHRE_TARGET, target == 5 ? 0 : target == 7 ? 1 : 2);
    SetEuchreSetting(block, EUCHRE_STICK_DEALER, stick);
    SetEuchreSetting(block, EUCHRE_LONE_LEAD, loneLead);

    EuchreAI ai;
    // The seed is made unsigned before adding 1, so the largest seed wraps instead of overflowing.
    SimChooser chooser(ai, transcript, options.randomSeat, static_cast<u32>(options.seed) + 1);
    HeadlessEuchreHost host;
    EuchreGame game(host, chooser);
    Counts counts;
    Simulation simulation(game, host, transcript, counts);
    // One game object plays all the games in turn, and nothing is reset between them here.
    for (int number = 1; number <= options.games; ++number)
        simulation.PlayGame(number);
    const bool written = transcript.Close();

    counts.violations += game.violations;
    // Fallbacks and the game's own violations are reported on their own lines, so they are taken
    // off the assertion total to leave the rest.
    const long other = assertions.total - ai.fallbacks - game.violations;
    std::printf("games %d hands %d skill %d seed %d random-seat %d target %d stick %d lonelead %d\n", counts.games,
                counts.hands, options.skill, options.seed, options.randomSeat, target, stick, loneLead);
    std::printf("redeals %d orders-up %d named %d lone %d euchres %d marches %d\n", counts.redeals, counts.ordersUp,
                counts.named, counts.lone, counts.euchres, counts.marches);
    std::printf("games won team0 %d team1 %d\n", counts.wins[0], counts.wins[1]);
    // With no hands played the means print as zero, avoiding a division by zero.
    std::printf("points per hand team0 %.3f team1 %.3f\n", counts.hands ? double(counts.points[0]) / counts.hands : 0.0,
                counts.hands ? double(counts.points[1]) / counts.hands : 0.0);
    std::printf("fallbacks %d\n", ai.fallbacks);
    std::printf("other assertions %ld\n", other);
    std::printf("violations %d\n", counts.violations);
    // Comparing the number of finished games also fails a run in which a game stalled or hit the
    // step limit.
    const bool clean = counts.violations == 0 && ai.fallbacks == 0 && other == 0 && counts.games == options.games;
    return clean && written ? 0 : 1;
}
