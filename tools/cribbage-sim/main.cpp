// cribbage-sim: plays whole games of Cribbage to 121 between two computer players with a small
// driver of the deal, the crib, the cut, the pegging and the show, checks each play, and prints
// a summary; or counts every hand with every starter.
//   cribbage-sim --games N --seed S --skill K [--transcript FILE] [--random-seat 0|1]
//   cribbage-sim --score-all [--crib]
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"

#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/cribbage/CribDeck.h"
#include "games/cribbage/CribDiscard.h"
#include "games/cribbage/CribPegChoice.h"
#include "games/cribbage/CribScoreAll.h"
#include "games/cribbage/CribSettings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Totals {
    long deals = 0, won[2] = {0, 0}, skunks[2] = {0, 0}, violations = 0;
    long handPoints = 0, hands = 0, cribPoints = 0, pegPoints = 0;
};

class Driver {
public:
    Driver(const SimOptions& options, SimTranscript& transcript) : m_options(options), m_out(transcript)
    {
        m_crib.Setup(CribHand::kCribNumber);
    }

    void PlayGame(int game)
    {
        m_out.Print("game %d\n", game);
        for (int i = 0; i < 2; ++i) {
            m_players[i].Init(i, 1);
            m_players[i].ResetForNewGame(false, 1);
        }
        m_dealer = (game + 1) % 2;
        for (int deal = 1; !Over(); ++deal) {
            PlayDeal(deal);
            m_dealer = 1 - m_dealer;
        }
        const int winner = m_players[0].HasWon() ? 0 : 1;
        const int skunk = CribSkunkLevel(m_players[1 - winner].GetScore());
        ++m_totals.won[winner];
        if (skunk > 0)
            ++m_totals.skunks[winner];
        m_out.Print("scores %d %d\ngameover winner %d skunk %d\n", m_players[0].GetScore(), m_players[1].GetScore(),
                    winner, skunk);
        if (m_players[winner].GetScore() != CRIB_WINNING_SCORE)
            Violation("a game ended away from 121");
    }

    Totals m_totals;

private:
    bool Over() const { return m_players[0].HasWon() || m_players[1].HasWon(); }
    bool IsRandom(int seat) const { return m_options.randomSeat == seat; }
    void Violation(const char* what)
    {
        ++m_totals.violations;
        std::fprintf(stderr, "cribbage-sim: %s\n", what);
    }
    void Add(int seat, int points)
    {
        if (Over())
            Violation("points after 121");
        m_players[seat].AddScore(points);
        if (points > 0)
            m_players[seat].MovePeg();
    }

    void PlayDeal(int deal)
    {
        ++m_totals.deals;
        m_out.Print("deal %d dealer %d\n", deal, m_dealer);
        m_deck.ResetAndShuffle();
        std::string deck;
        for (int i = CribDeck::kSize - 1; i >= 0; --i)
            deck += " " + CribCardName(*m_deck.GetCard(i));
        m_out.Print("deck%s\n", deck.c_str());
        m_crib.Reset();
        m_trick.Reset();
        for (CribPlayer& player : m_players) {
            player.Hand().Reset();
            player.isDealer = &player == &m_players[m_dealer];
            player.saidGo = false;
        }
        for (int i = 0; i < 12; ++i)
            m_players[(1 - m_dealer + i) % 2].Hand().AddCard(m_deck.DealCard());
        for (int seat = 0; seat < 2; ++seat)
            m_out.Print("hand %d%s\n", seat, Names(m_players[seat].Hand(), 6).c_str());
        for (int seat = 0; seat < 2; ++seat)
            LayAway(seat);
        m_starter = m_deck.DealCard();
        const bool heels = m_starter->rank == 11;
        m_out.Print("starter %s%s\n", CribCardName(*m_starter).c_str(), heels ? " heels" : "");
        if (heels)
            Add(m_dealer, 2);
        if (!Over())
            Peg();
        for (int step = 0; step < 3 && !Over(); ++step) {
            const int seat = step == 0 ? 1 - m_dealer : m_dealer;
            Show(seat, step == 2 ? m_crib : m_players[seat].Hand(), step == 2);
        }
        m_out.Print("scores %d %d\n", m_players[0].GetScore(), m_players[1].GetScore());
    }

    static std::string Names(const CribHand& hand, int n)
    {
        std::string names;
        for (int i = 0; i < n && i < hand.Size(); ++i)
            names += " " + CribCardName(*hand.At(i));
        return names;
    }

    void LayAway(int seat)
    {
        CribPlayer& player = m_players[seat];
        if (IsRandom(seat)) {
            const int i = RandomBelow(6);
            const int j = (i + 1 + RandomBelow(5)) % 6;
            player.cribPassCard1 = std::max(i, j);
            player.cribPassCard2 = std::min(i, j);
        } else {
            ChooseCribDiscards(player, m_options.skill);
        }
        player.cribPassRank1 = player.Hand().At(player.cribPassCard1)->rank;
        player.cribPassRank2 = player.Hand().At(player.cribPassCard2)->rank;
        CribCard* first = player.Hand().At(player.GetCribPassCard(1));
        CribCard* second = player.Hand().At(player.GetCribPassCard(2));
        m_out.Print("crib %d %s %s\n", seat, CribCardName(*first).c_str(), CribCardName(*second).c_str());
        for (CribCard* card : {first, second}) {
            player.Hand().RemoveCard(card);
            m_crib.AddCard(card);
        }
        player.cribDone = true;
    }

    CribCard* Choose(int seat)
    {
        CribPlayer& player = m_players[seat];
        if (!IsRandom(seat)) {
            m_players[1 - seat].CountUnplayedCards();
            return ChoosePeggingCard(player, CribPegView{&m_trick, &m_players[1 - seat], m_starter->rank, m_options.skill});
        }
        std::vector<CribCard*> fits;
        for (int i = 0; i < player.Hand().Size(); ++i)
            if (m_trick.CanPlay(*player.Hand().At(i)))
                fits.push_back(player.Hand().At(i));
        return fits.empty() ? nullptr : fits[static_cast<size_t>(RandomBelow(static_cast<i32>(fits.size())))];
    }

    void NewCount()
    {
        m_trick.NewCount();
        for (CribPlayer& player : m_players) {
            player.saidGo = false;
            player.Hand().SetGoLimit(1);
        }
        m_out.Print("newcount\n");
    }

    void Peg()
    {
        int turn = 1 - m_dealer;
        int last = -1;
        while (m_trick.GetTotal() < CribTrick::kMaxCards && !Over()) {
            CribPlayer& player = m_players[turn];
            CribCard* card = player.HasPlayableCard(m_trick.GetCount()) ? Choose(turn) : nullptr;
            if (card) {
                if (!m_trick.PlayCard(*card, true)) {
                    Violation("a card past 31");
                    return;
                }
                CribPegBreakdown parts;
                const int points = player.Hand().ScorePegging(m_trick, &parts);
                PrintPlay(turn, *card, points, parts);
                m_totals.pegPoints += points;
                Add(turn, points);
                last = turn;
                if (m_trick.GetCount() == 31 && m_trick.GetTotal() < CribTrick::kMaxCards) {
                    NewCount();
                    turn = 1 - turn;
                } else if (!m_players[1 - turn].saidGo) {
                    turn = 1 - turn;
                }
                continue;
            }
            if (player.HasPlayableCard(m_trick.GetCount()))
                Violation("a go while a card fits");
            if (!player.saidGo) {
                m_out.Print("go %d\n", turn);
                player.saidGo = true;
                m_players[1 - turn].Hand().SetGoLimit(32 - m_trick.GetCount());
            }
            if (m_players[1 - turn].HasPlayableCard(m_trick.GetCount())) {
                turn = 1 - turn;
                continue;
            }
            // Neither can play: the last to play pegs the go.
            m_out.Print("gopoint %d\n", last);
            m_totals.pegPoints += 1;
            Add(last, 1);
            NewCount();
            turn = 1 - last;
        }
    }

    void PrintPlay(int seat, const CribCard& card, int points, const CribPegBreakdown& parts)
    {
        std::string words;
        if (parts.fifteen)
            words += " fifteen";
        if (parts.thirtyOne)
            words += " thirtyone";
        if (parts.pairs)
            words += " pair " + std::to_string(parts.pairs);
        if (parts.runLength)
            words += " run " + std::to_string(parts.runLength);
        if (parts.lastCard)
            words += " last";
        m_out.Print("play %d %s count %d points %d%s\n", seat, CribCardName(card).c_str(), m_trick.GetCount(), points,
                    words.c_str());
    }

    void Show(int seat, const CribHand& held, bool isCrib)
    {
        CribHand show;
        show.Setup(isCrib ? CribHand::kCribNumber : seat);
        for (int i = 0; i < held.Size(); ++i)
            show.Append(held.At(i));
        show.Append(m_starter);
        CribShowBreakdown parts;
        const int points = show.ScoreShow(&parts);
        m_out.Print("show %d %s%s starter %s fifteens %d pairs %d runs %d flush %d nobs %d total %d\n", seat,
                    isCrib ? "crib" : "hand", Names(held, 4).c_str(), CribCardName(*m_starter).c_str(), parts.fifteens,
                    parts.pairs, parts.runs, parts.flush, parts.nobs, points);
        (isCrib ? m_totals.cribPoints : m_totals.handPoints) += points;
        m_totals.hands += isCrib ? 0 : 1;
        Add(seat, points);
    }

    const SimOptions& m_options;
    SimTranscript& m_out;
    CribDeck m_deck;
    CribPlayer m_players[2];
    CribHand m_crib;
    CribTrick m_trick;
    CribCard* m_starter = nullptr;
    int m_dealer = 0;
};

int ScoreAll(bool crib)
{
    const std::array<i64, 30> hands = CountEveryCribHand(crib);
    i64 total = 0;
    for (size_t score = 0; score < hands.size(); ++score) {
        std::printf("%zu %lld\n", score, static_cast<long long>(hands[score]));
        total += hands[score];
    }
    std::printf("total %lld\n", static_cast<long long>(total));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--score-all") == 0)
        return ScoreAll(argc == 3 && std::strcmp(argv[2], "--crib") == 0);
    SimCommandLine line("cribbage-sim", 2);
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    HeadlessTableContext context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, line.options.seed);
    InitCribSettings(context.Settings());
    SimAssertions assertions;
    Driver driver(line.options, transcript);
    for (int game = 1; game <= line.options.games; ++game)
        driver.PlayGame(game);
    const Totals& t = driver.m_totals;
    const double hands = t.hands > 0 ? static_cast<double>(t.hands) : 1.0;
    const double deals = t.deals > 0 ? static_cast<double>(t.deals) : 1.0;
    std::printf("games %d deals %ld\nwon %ld %ld\nskunks %ld %ld\n", line.options.games, t.deals, t.won[0], t.won[1],
                t.skunks[0], t.skunks[1]);
    std::printf("mean hand %.3f crib %.3f pegging %.3f\n", t.handPoints / hands, t.cribPoints / deals,
                t.pegPoints / deals);
    std::printf("fallbacks 0\nassertions %ld\nviolations %ld\n", assertions.other, t.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion %s\n", text.c_str());
    if (!transcript.Close())
        return 1;
    return assertions.other == 0 && t.violations == 0 ? 0 : 1;
}
