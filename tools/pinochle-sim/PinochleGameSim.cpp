/*
 * Plays whole games on a headless table and checks them as they go. One object both answers the
 * game's requests for bids, trump and cards, and receives its reports of deals, bids, melds,
 * tricks and scores. An answer comes from the computer's own logic or, for the chosen random seat,
 * from the random number generator. Reports go to the transcript and are held against rules worked
 * out separately here; a mismatch is counted and recorded. State carries over between reports, so
 * a deal must come before its bids, and a hand's scores before the game's end.
 */
#include "PinochleGameSim.h"

#include "PinochleDealSim.h"
#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/pinochle/PinochleHeadless.h"

#include <algorithm>
#include <vector>

namespace {

const char kSuitLetters[] = "-CDHS";
// A ceiling on the steps of one Run call, so a game that keeps going without reaching its
// standings ends as a violation instead of hanging the run.
constexpr int kMaxStepsPerGame = 2000000;

struct SimCard {
    int rank;
    int suit;
};

int Strength(int rank) { return PinStrength(rank); }

// The rules of play as the simulator reads them, apart from the game's own code.
bool SimLegal(int variant, int trump, const std::vector<SimCard>& trick, const std::vector<SimCard>& hand,
              SimCard card, bool stockPhase)
{
    if (stockPhase || trick.empty())
        return true;
    const int led = trick.front().suit;
    // An above of 0 asks whether the hand has the suit at all, which relies on each rank's
    // strength being at least 1.
    const auto holds = [&](int suit, int above) {
        return std::any_of(hand.begin(), hand.end(),
                           [&](const SimCard& c) { return c.suit == suit && Strength(c.rank) > above; });
    };
    // Gives 0 when the suit is not in the trick, so that holds(suit, highest(suit)) then means
    // holding any card of it.
    const auto highest = [&](int suit) {
        int high = 0;
        for (const SimCard& c : trick)
            if (c.suit == suit)
                high = std::max(high, Strength(c.rank));
        return high;
    };
    if (card.suit != led && holds(led, 0))
        return false;
    // Once a plain suit has been trumped, a follower can no longer win with the led suit, so the
    // duty to beat its highest card lapses. When trump itself is led this stays false and the duty
    // remains.
    const bool trumped = led != trump && std::any_of(trick.begin(), trick.end(), [&](const SimCard& c) {
                             return c.suit == trump;
                         });
    if (card.suit == led) {
        const bool mustHead = variant != PGT_TWOHANDPINOCHLE || led == trump;
        // A card is refused when it fails to beat the led suit's best and the hand could have done
        // so. With strength 4 highest so far, a hand holding 3 and 5 must play the 5; a hand
        // holding 3 and 4 may play either, since equal strength does not beat.
        return !(mustHead && !trumped && Strength(card.rank) <= highest(led) && holds(led, highest(led)));
    }
    if (card.suit != trump && holds(trump, 0))
        return false;
    // A trump must top those already in the trick if the hand can do it. Without a trump in the
    // trick the highest is 0 and any trump will do; a hand without trumps may throw anything.
    return !(card.suit == trump && Strength(card.rank) <= highest(trump) && holds(trump, highest(trump)));
}

// The card that takes the trick: the first played unless a later one is stronger in its suit or
// trumps it.
int SimWinner(int trump, const std::vector<SimCard>& trick)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(trick.size()); ++i) {
        const SimCard& c = trick[static_cast<size_t>(i)];
        const SimCard& w = trick[static_cast<size_t>(best)];
        // The strict comparison leaves the trick with the first of two equal cards. With hearts
        // trump, two spades of strength 3 and then a heart of strength 1 give position 0 after the
        // second card and 2 after the third. A card of another plain suit fails both tests,
        // however strong.
        const bool beats = (c.suit == w.suit && Strength(c.rank) > Strength(w.rank)) || (c.suit == trump && w.suit != trump);
        if (beats)
            best = i;
    }
    return best;
}

std::vector<SimCard> HandCards(const PinochleHand& hand)
{
    std::vector<SimCard> cards;
    for (i32 i = 0; i < hand.Size(); ++i)
        cards.push_back({hand.CardAt(i)->rank, hand.CardAt(i)->suit});
    return cards;
}

std::string Entries(const PinochlePlayer& player)
{
    std::string out;
    for (int i = 0; i < player.iMeldsInList; ++i)
        out += " " + PinMeldEntryText(player.meldList[i].meldType, player.meldList[i].suit, player.meldList[i].count);
    return out;
}

bool SameEntry(const PinMeldEntry& a, const PinMeldEntry& b)
{
    return a.meldType == b.meldType && a.suit == b.suit && a.count == b.count;
}

class SimTable : public PinochleDecisions, public PinochleWatcher {
public:
    SimTable(const PinochleGameRun& run, SimTranscript& transcript, PinochleGameCounts& counts)
        : context(PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE, run.seed), game(host), m_run(run),
          m_transcript(transcript), m_counts(counts)
    {
        InitPinochleSettings(context.Settings());
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, run.variant);
        SetPinochleSetting(context.Settings(), PIN_SKILL_LEVEL, run.skill);
        SetPinochleSetting(context.Settings(), PIN_ALLOW_CLAIM, run.claims ? 1 : 0);
        // The game holds pointers back to this object, so it must stay where it is while the game
        // is in use.
        game.decisions = this;
        game.watcher = this;
    }

    void Play()
    {
        game.CreatePlayers();
        game.StartNewGame();
        // The count rises in GameOver, called while host.Run works, not in this loop. Each game
        // gets a fresh allowance of steps.
        while (m_counts.games < m_run.games) {
            host.Run(game, kMaxStepsPerGame);
            // Coming back without open standings means the game did not finish. Without the return
            // the loop could go round for ever.
            if (!host.standingsOpen) {
                Violation("the table stopped");
                return;
            }
            host.CloseStandings(game);
        }
    }

    // The random seat passes or bids ten over the high bid, half the time each (double pack:
    // pass without a king-queen pair).
    i16 ChooseBid(PinochlePlayer& player) override
    {
        if (player.seat != m_run.randomSeat)
            return m_computer.ChooseBid(player);
        if (game.GetGameType() == PGT_DOUBLEPACK && PairSuits(player).empty())
            return 0;
        return RandomBelow(2) == 0 ? 0 : static_cast<i16>(game.highBid + 10);
    }

    // The random seat's trump: uniform (double pack: among its king-queen suits).
    i16 ChooseTrump(PinochlePlayer& player) override
    {
        if (player.seat != m_run.randomSeat)
            return m_computer.ChooseTrump(player);
        const std::vector<int> pairs = PairSuits(player);
        if (game.GetGameType() == PGT_DOUBLEPACK && !pairs.empty())
            return static_cast<i16>(pairs[static_cast<size_t>(RandomBelow(static_cast<int>(pairs.size())))]);
        return static_cast<i16>(1 + RandomBelow(4));
    }

    // Every seat's legal cards checked against the game's rules; the random seat's card uniform
    // among them (any card while the stock lasts), the others' the computer's.
    PinochleCard* ChooseCard(PinochlePlayer& player) override
    {
        const bool stock = game.GetGameType() == PGT_TWOHANDPINOCHLE && game.trickNumber <= 12;
        std::vector<SimCard> trick;
        int index = game.leader;
        // Walking from the leader keeps the trick in play order, with the led card at the front,
        // where SimLegal looks for it. The first seat without a card marks the end of what has
        // been played.
        for (int visit = 0; visit < game.GetNumberOfPlayers(); ++visit, index = game.GetNextPlayer(index)) {
            const PinochleCard* card = game.Player(index)->cardPlayed;
            if (card == nullptr)
                break;
            trick.push_back({card->rank, card->suit});
        }
        const std::vector<SimCard> hand = HandCards(player.hand);
        std::vector<PinochleCard*> legal;
        for (i32 i = 0; i < player.hand.Size(); ++i) {
            PinochleCard* card = player.hand.CardAt(i);
            i16 reason = 0;
            const bool mine = SimLegal(game.GetGameType(), game.trumpSuit, trick, hand, {card->rank, card->suit}, stock);
            // While the stock lasts the game is not asked, and both answers are true. Afterwards a
            // difference either way is a violation, and the simulator's own answer decides what
            // goes into the legal list.
            const bool theirs = stock || game.IsLegalPlay(card, &reason);
            if (mine != theirs)
                Violation("the rules of play disagree");
            if (mine)
                legal.push_back(card);
        }
        if (legal.empty()) {
            Violation("no legal card");
            return nullptr;
        }
        if (player.seat == m_run.randomSeat)
            return legal[static_cast<size_t>(RandomBelow(static_cast<int>(legal.size())))];
        PinochleCard* card = m_computer.ChooseCard(player);
        for (i32 i = 0; i < player.hand.Size(); ++i)
            if (player.hand.CardAt(i)->keepForMeld)
                Violation("a card kept its meld mark");
        return card;
    }

    void RuleDecided(const char* ruleSet, const char* rule) override
    {
        if (m_run.countRules)
            ++m_counts.rules[std::string(ruleSet) + ": " + rule];
    }

    void Dealt() override
    {
        // Hand number 1 opens a game, except on the deal that follows a throw-in. Without the flag
        // a redeal still numbered 1 would be written as a new game. The flag is cleared below,
        // after this test has read it.
        if (game.handNumber == 1 && !m_throwIn) {
            ++m_game;
            const std::string seat = m_run.randomSeat >= 0 ? std::to_string(m_run.randomSeat) : "-";
            m_transcript.Print("game %ld variant %d skill %d claims %d cardplay computer random %s\n", m_game,
                               m_run.variant, m_run.skill, m_run.claims ? 1 : 0, seat.c_str());
            std::fill(std::begin(m_totals), std::end(m_totals), 0);
        }
        m_throwIn = false;
        ++m_counts.hands;
        ++m_hand;
        WritePinochleDeal(game, m_transcript, m_hand);
        m_high = game.highBid;
        for (bool& passed : m_passed)
            passed = false;
        CheckDeal();
    }

    void ThrownIn() override
    {
        ++m_counts.throwIns;
        m_throwIn = true;
        m_transcript.Print("throwin\n");
    }

    void Bid(const PinochlePlayer& player, i16 value, bool forced) override
    {
        m_transcript.Print("bid %d %d%s\n", player.seat, value, forced ? " forced" : "");
        if (forced)
            ++m_counts.forcedBids;
        if (m_passed[player.seat])
            Violation("a passed player bid again");
        // Forced bids go through the same checks as free ones. After 250, a bid of 260 is accepted
        // and raises m_high; another 260 is a violation and leaves it as it was. A pass is 0 and
        // is not compared with the high bid.
        if (value == 0)
            m_passed[player.seat] = true;
        else if (value <= m_high)
            Violation("a bid not above the high bid");
        else
            m_high = value;
    }

    void TrumpKnown() override { m_transcript.Print("trump %c\n", kSuitLetters[game.trumpSuit]); }

    void Dix(const PinochlePlayer& player, PinDixOutcome outcome, const PinochleCard* card) override
    {
        switch (outcome) {
        case PinDixOutcome::Exchange: m_transcript.Print("dix %d exchange %s\n", player.seat, Physical(card).c_str()); break;
        case PinDixOutcome::Keep: m_transcript.Print("dix %d keep\n", player.seat); break;
        case PinDixOutcome::None: m_transcript.Print("dix %d none\n", player.seat); break;
        case PinDixOutcome::Pickup: m_transcript.Print("dix %d pickup %s\n", player.seat, Physical(card).c_str()); break;
        }
        if (outcome == PinDixOutcome::Exchange && (card == nullptr || card->rank != NINE || card->suit != game.trumpSuit))
            Violation("an exchange without the dix");
    }

    void Melded(const PinochlePlayer& player) override
    {
        WritePinochleMeld(m_transcript, player.seat, player.meldPoints, Entries(player));
        if (game.ScoreMeldListForPlayer(&player) != player.meldPoints)
            Violation("meld points differ from the list");
    }

    void TwoHandMeldStarts(const PinochlePlayer& player) override
    {
        // This snapshot is what TwoHandMelded compares with, so it has to be taken before each
        // meld turn. Marks are kept by place in the hand, which means the hand's order must not
        // change in between.
        m_marks.clear();
        for (i32 i = 0; i < player.hand.Size(); ++i)
            m_marks.push_back(player.hand.CardAt(i)->GetMeldByte());
        m_entries.assign(player.meldList, player.meldList + player.iMeldsInList);
        m_listPoints = game.ScoreMeldListForPlayer(&player);
    }

    // A two-hand meld turn adds to the count of one entry, a new one or one already shown (a
    // double pinochle adds two at once); the line names that entry as it stands after the turn.
    void TwoHandMelded(const PinochlePlayer& player, int points) override
    {
        std::string line = "meld2 " + std::to_string(player.seat) + " +" + std::to_string(points);
        const int before = static_cast<int>(m_entries.size());
        int changed = -1;
        int changes = 0;
        for (int i = 0; i < player.iMeldsInList; ++i) {
            const PinMeldEntry& entry = player.meldList[i];
            if (i < before && SameEntry(entry, m_entries[static_cast<size_t>(i)]))
                continue;
            ++changes;
            changed = i;
            const PinMeldEntry* was = i < before ? &m_entries[static_cast<size_t>(i)] : nullptr;
            // An entry that was there may differ in its count alone, and upwards: from 1 to 2
            // passes, while another suit or a lower count fails. A new entry needs a count of at
            // least 1.
            const bool grown = was != nullptr
                                   ? entry.meldType == was->meldType && entry.suit == was->suit && entry.count > was->count
                                   : entry.count >= 1;
            if (!grown)
                Violation("a meld turn changed an entry otherwise than by its count");
        }
        if (player.iMeldsInList < before)
            Violation("a meld list shrank");
        if (changes != (points > 0 ? 1 : 0))
            Violation("a meld turn changed other than one entry");
        if (game.ScoreMeldListForPlayer(&player) - m_listPoints != points)
            Violation("a meld turn's points are not what its entry adds");
        if (changed >= 0) {
            const PinMeldEntry& entry = player.meldList[changed];
            line += " " + PinMeldEntryText(entry.meldType, entry.suit, entry.count) + " cards";
            static const char kClass[] = {'S', 'A', 'P'};
            for (i32 i = 0; i < player.hand.Size() && i < static_cast<i32>(m_marks.size()); ++i) {
                const PinochleCard* card = player.hand.CardAt(i);
                // Keeps the low three bits that were not set before the turn, so just the newly
                // used cards are listed. A byte that goes from 1 to 5 leaves 4, which is bit 2 and
                // writes ":P"; the earlier bit 0 is not repeated.
                const u8 added = static_cast<u8>(card->GetMeldByte() & 7 & ~m_marks[static_cast<size_t>(i)]);
                for (int c = 0; c < 3; ++c)
                    if (added & (1 << c))
                        line += " " + Physical(card) + ":" + kClass[c];
            }
        }
        m_transcript.Print("%s\n", line.c_str());
    }

    void TrickComplete(const PinochlePlayer& winner) override
    {
        std::string line = "trick " + std::to_string(game.trickNumber);
        std::vector<SimCard> trick;
        std::vector<int> seats;
        int index = game.leader;
        for (int visit = 0; visit < game.GetNumberOfPlayers(); ++visit, index = game.GetNextPlayer(index)) {
            const PinochleCard* card = game.Player(index)->cardPlayed;
            line += " " + std::to_string(index) + ":" + Physical(card);
            if (card != nullptr)
                trick.push_back({card->rank, card->suit});
            seats.push_back(index);
        }
        m_transcript.Print("%s won %d\n", line.c_str(), winner.seat);
        // SimWinner's position is turned into a seat through the seats list, which runs in the
        // same order as the trick. The size test comes first because positions match seats only
        // when no card is missing.
        if (trick.size() != seats.size() || seats[static_cast<size_t>(SimWinner(game.trumpSuit, trick))] != winner.seat)
            Violation("the trick went to another player");
    }

    void Drew(const PinochlePlayer& winner, const PinochleCard* won, const PinochlePlayer& loser,
              const PinochleCard* lost) override
    {
        m_transcript.Print("draw %d:%s %d:%s\n", winner.seat, Physical(won).c_str(), loser.seat, Physical(lost).c_str());
        const int held = game.GetCardsPerHand();
        if (winner.hand.Size() != held || loser.hand.Size() != held)
            Violation("a hand after the draw is not whole");
    }

    void Claimed(const PinochlePlayer& player, int fromTrick) override
    {
        ++m_counts.claims;
        m_transcript.Print("claim %d from %d\n", player.seat, fromTrick);
        if (player.seat != game.leader)
            Violation("a claim by a player not on lead");
    }

    void HandScored() override
    {
        const int type = game.GetGameType();
        const int count = game.GetNumberOfPlayers();
        std::string line = "result";
        int counters = 0;
        for (int i = 0; i < count; ++i) {
            const PinochlePlayer& p = *game.Player(i);
            line += " " + std::to_string(i) + ":" + std::to_string(p.meldPoints) + "/" + std::to_string(p.counters) +
                    "/" + std::to_string(p.handScore) + "/" + std::to_string(p.gameScore);
            // Partners each carry their side's counters, so in partnership games seats 0 and 1
            // stand for the two sides. Sides with 140 and 110 give 250; adding all four seats
            // would give 500.
            if (!PinIsPartnership(type) || i < 2)
                counters += p.counters;
            m_counts.seatCounters[i] += p.counters;
            m_counts.seatHandScores[i] += p.handScore;
        }
        m_transcript.Print("%s\n", line.c_str());
        if (counters != (type == PGT_DOUBLEPACK ? 500 : 250))
            Violation("the counters of a hand do not add up");
        // Adds this hand to m_totals, which GameOver reads, so it must run once for each hand and
        // before the game's end is reported.
        CheckScores();
    }

    void GameOver(int winner, bool tie) override
    {
        ++m_counts.games;
        m_transcript.Print("end winner %d tie %d\n", winner, tie ? 1 : 0);
        if (tie) {
            ++m_counts.ties;
        } else {
            // The winner is a single seat number even for a side, and the bound keeps it within
            // the array. In the map below, seats 0 and 2 both count as side 0.
            if (winner >= 0 && winner < 4)
                ++m_counts.seatWins[winner];
            if (PinIsPartnership(game.GetGameType()))
                ++m_counts.wins["side " + std::to_string(winner % 2)];
            else
                ++m_counts.wins["player " + std::to_string(winner)];
        }
        const int target = game.GetGameType() == PGT_DOUBLEPACK ? 3550 : 1000;
        if (std::none_of(std::begin(m_totals), std::begin(m_totals) + game.GetNumberOfPlayers(),
                         [&](int s) { return s >= target; }))
            Violation("a game ended below the target");
    }

    void Fallback(const char* kind) override { ++m_counts.fallbacks[kind]; }

    // These three are built in this order and m_computer after them. The game takes the host and
    // m_computer takes the game, so moving the declarations could hand over an object not yet
    // built.
    HeadlessTableContext context;
    HeadlessPinochleHost host;
    PinochleGame game;

private:
    std::vector<int> PairSuits(const PinochlePlayer& player) const
    {
        std::vector<int> suits;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (player.hand.FindCard(KING, s) != nullptr && player.hand.FindCard(QUEEN, s) != nullptr)
                suits.push_back(s);
        return suits;
    }

    void Violation(const char* kind)
    {
        ++m_counts.violations;
        ++m_counts.violationKinds[kind];
        m_transcript.Print("violation %s\n", kind);
    }

    // Every card of the variant's deck dealt; the hands whole; two-hand's stock of 23.
    void CheckDeal()
    {
        const int type = game.GetGameType();
        int dealt = 0;
        for (int i = 0; i < game.GetNumberOfPlayers(); ++i) {
            dealt += game.Player(i)->hand.Size();
            // In two of the variants the dealer is expected one card short although the deck is
            // used up, so that card is in neither place at this point.
            const int expected = game.GetCardsPerHand() - ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) &&
                                                            i == game.dealer ? 1 : 0);
            if (game.Player(i)->hand.Size() != expected)
                Violation("a hand dealt short");
        }
        // GetTop is the index of the top card: 22 means 23 cards left, and -1 means none.
        if (type == PGT_TWOHANDPINOCHLE && game.deck->GetTop() != 22)
            Violation("the stock is not 23 cards");
        if (type != PGT_TWOHANDPINOCHLE && game.deck->GetTop() != -1)
            Violation("cards left undealt");
        (void)dealt;
    }

    // The hand's scores as the rules make them, from the counters, meld and bid.
    void CheckScores()
    {
        const int type = game.GetGameType();
        const int count = game.GetNumberOfPlayers();
        int expected[4] = {};
        for (int i = 0; i < count; ++i) {
            const PinochlePlayer& p = *game.Player(i);
            // Without counters a side or player scores nothing and loses its meld as well. In a
            // partnership, counters of 120 with melds of 40 and 20 make 180.
            if (PinIsPartnership(type))
                expected[i] = p.counters < 1 ? 0 : p.counters + p.meldPoints + game.Player((i + 2) % 4)->meldPoints;
            else
                expected[i] = p.counters > 0 ? p.counters + p.meldPoints : 0;
        }
        if (game.IsAuctionGame() && game.highBidder >= 0) {
            const int bidder = game.highBidder;
            const int bid = game.Player(bidder)->bid;
            // Reaching the bid exactly makes the contract. A side with 180 on a bid of 180 keeps
            // 180; on a bid of 200 both partners get -200 in place of all they took.
            const bool set = expected[bidder] < bid;
            (set ? m_counts.contractsSet : m_counts.contractsMade) += 1;
            if (set)
                expected[bidder] = expected[(bidder + 2) % 4] = -bid;
        }
        for (int i = 0; i < count; ++i) {
            // The total grows by the expected score, not the game's, so a wrong game score keeps
            // showing in the later hands of that game.
            m_totals[i] += expected[i];
            if (game.Player(i)->handScore != expected[i] || game.Player(i)->gameScore != m_totals[i])
                Violation("a score differs from the rules");
        }
    }

    PinochleComputerDecisions m_computer{game};
    const PinochleGameRun& m_run;
    SimTranscript& m_transcript;
    PinochleGameCounts& m_counts;
    long m_game = 0;
    long m_hand = 0;
    bool m_throwIn = false;
    int m_high = 0;
    bool m_passed[4] = {};
    int m_totals[4] = {};
    std::string Physical(const PinochleCard* card) const { return PinochlePhysicalCard(game, card); }

    std::vector<u8> m_marks;
    std::vector<PinMeldEntry> m_entries;
    int m_listPoints = 0;
};

}  // namespace

PinochleGameCounts RunPinochleGames(const PinochleGameRun& run, SimTranscript& transcript)
{
    PinochleGameCounts counts;
    SimTable table(run, transcript, counts);
    table.Play();
    return counts;
}
