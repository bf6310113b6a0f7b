// cribbage-sim: plays whole games of Cribbage to 121 between two computer players on the game's
// own flow, checks each play, and prints a summary; or counts every hand with every starter.
//   cribbage-sim --games N --seed S --skill K [--transcript FILE] [--random-seat 0|1]
//   cribbage-sim --score-all [--crib]
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"

#include "base/RandomNumbers.h"
#include "card/HeadlessTable.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribHeadless.h"
#include "games/cribbage/CribScoreAll.h"
#include "games/cribbage/CribSettings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Running totals for the summary. The hands field counts shown hands without the crib, so the crib
// mean is taken over deals instead, and pegPoints sums both players' play points and go points.
struct Totals {
    long games = 0, deals = 0, won[2] = {0, 0}, skunks[2] = {0, 0}, violations = 0;
    long handPoints = 0, hands = 0, cribPoints = 0, pegPoints = 0;
};

// Each name gets a leading space, so the result can follow a word in a format string directly. The
// loop also stops at the hand's size, so asking for more cards than it holds is harmless.
std::string Names(const CribHand& hand, int n)
{
    std::string names;
    for (int i = 0; i < n && i < hand.Size(); ++i)
        names += " " + CribCardName(*hand.At(i));
    return names;
}

// Writes the transcript from what the game reports and checks each play against the rules.
class Observer : public CribGameLog {
public:
    Observer(CribGame& game, SimTranscript& transcript) : m_game(game), m_out(transcript) {}

    void OnDeal(i32 deal, i32 dealer, const CribDeck& deck) override
    {
        // The games total rises only in OnGameOver, so the game now starting is that total plus
        // one.
        if (deal == 1)
            m_out.Print("game %ld\n", m_totals.games + 1);
        ++m_totals.deals;
        m_out.Print("deal %d dealer %d\n", deal, dealer);
        std::string names;
        for (int i = CribDeck::kSize - 1; i >= 0; --i)
            names += " " + CribCardName(*const_cast<CribDeck&>(deck).GetCard(i));
        m_out.Print("deck%s\n", names.c_str());
        for (int seat = 0; seat < 2; ++seat)
            m_out.Print("hand %d%s\n", seat, Names(m_game.Player(seat).Hand(), 6).c_str());
        // No one has played in this deal yet, so a go point reported before the first play is
        // caught in OnGoPoint.
        m_lastToPlay = -1;
    }
    void OnCribCards(i32 player, const CribCard& first, const CribCard& second) override
    {
        m_out.Print("crib %d %s %s\n", player, CribCardName(first).c_str(), CribCardName(second).c_str());
    }
    void OnStarter(const CribCard& starter) override
    {
        // Rank 11 is the jack, which scores his heels when turned up. Only the word is written
        // here; those points enter none of the totals.
        m_out.Print("starter %s%s\n", CribCardName(starter).c_str(), starter.rank == 11 ? " heels" : "");
    }
    void OnPlay(i32 player, const CribCard& card, i32 count, i32 points, const CribPegBreakdown& parts) override
    {
        // A count of exactly 31 is legal, so only 32 and above is reported.
        if (count > 31)
            Violation("a card past 31");
        // The last-card point is accepted only once the trick's total equals CribTrick::kMaxCards.
        // Before that, a player who cannot be followed gets a go point instead, reported through
        // OnGoPoint.
        if (parts.lastCard && m_game.Trick().GetTotal() != CribTrick::kMaxCards)
            Violation("a last-card point before the last card");
        m_lastToPlay = player;
        m_totals.pegPoints += points;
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
        m_out.Print("play %d %s count %d points %d%s\n", player, CribCardName(card).c_str(), count, points,
                    words.c_str());
    }
    void OnGo(i32 player) override
    {
        // Checked against the count still standing, so the game has to report a go before it
        // starts a new count.
        if (m_game.Player(player).HasPlayableCard(m_game.Trick().GetCount()))
            Violation("a go while a card fits");
        m_out.Print("go %d\n", player);
    }
    void OnGoPoint(i32 player) override
    {
        // The point for a go belongs to whoever laid the last card. If player 0 brings the count
        // to 28 and neither can follow, OnPlay has left 0 in m_lastToPlay and only player 0 may
        // get it.
        if (player != m_lastToPlay)
            Violation("a go point to the wrong player");
        ++m_totals.pegPoints;
        m_out.Print("gopoint %d\n", player);
    }
    void OnNewCount() override { m_out.Print("newcount\n"); }
    void OnShow(i32 player, bool isCrib, const CribHand& hand, i32 points, const CribShowBreakdown& parts) override
    {
        // The shown hand must hold five cards: the four of the hand or crib at 0 to 3 and the
        // starter at 4.
        const CribCard* cards[5];
        for (int i = 0; i < 5; ++i)
            cards[i] = hand.At(i);
        CribShowBreakdown again;
        // The cards are counted again from scratch and only the total is compared; the game's own
        // breakdown is just printed.
        if (ScoreCribShow(cards, isCrib, &again) != points)
            Violation("a show differing from a second count");
        // This expects the game to report points before adding them. Reported afterwards, the very
        // points that reach 121 would be flagged.
        if (Over())
            Violation("points after 121");
        m_out.Print("show %d %s%s starter %s fifteens %d pairs %d runs %d flush %d nobs %d total %d\n", player,
                    isCrib ? "crib" : "hand", Names(hand, 4).c_str(), CribCardName(*hand.At(4)).c_str(),
                    parts.fifteens, parts.pairs, parts.runs, parts.flush, parts.nobs, points);
        (isCrib ? m_totals.cribPoints : m_totals.handPoints) += points;
        m_totals.hands += isCrib ? 0 : 1;
    }
    void OnPoints(i32, i32) override
    {
        if (Over())
            Violation("points after 121");
    }
    void OnDealEnd() override { PrintScores(); }
    void OnGameOver(i32 winner, i32 skunk) override
    {
        ++m_totals.games;
        PrintScores();
        ++m_totals.won[winner];
        if (skunk > 0)
            ++m_totals.skunks[winner];
        m_out.Print("gameover winner %d skunk %d\n", winner, skunk);
        // Pegging stops at 121, so a winner whose last score was worth more than needed must still
        // stand at exactly that number.
        if (m_game.Player(winner).GetScore() != CRIB_WINNING_SCORE)
            Violation("a game ended away from 121");
    }
    // Public because main also reports through it when the game stops moving. The text goes to
    // stderr and stays out of the transcript and summary.
    void Violation(const char* what)
    {
        ++m_totals.violations;
        std::fprintf(stderr, "cribbage-sim: %s\n", what);
    }

    Totals m_totals;

private:
    bool Over() const { return m_game.Player(0).HasWon() || m_game.Player(1).HasWon(); }
    void PrintScores() { m_out.Print("scores %d %d\n", m_game.Player(0).GetScore(), m_game.Player(1).GetScore()); }

    CribGame& m_game;
    SimTranscript& m_out;
    i32 m_lastToPlay = -1;
};

// The random seat sits as a human: it lays away a random split, plays uniformly among the cards
// that fit and says go when none fits.
bool MoveRandomSeat(CribGame& game)
{
    CribHand& hand = game.Current().Hand();
    if (game.GetRunningState() == kCribHumanToCrib) {
        const int i = RandomBelow(6);
        // The step of 1 to 5 places, modulo 6, can never land on i again, so the two cards differ
        // and every pair is equally likely. With i = 4 and a draw of 3, j is (4 + 1 + 3) % 6 = 2.
        const int j = (i + 1 + RandomBelow(5)) % 6;
        game.AddToTray(*hand.At(i));
        game.AddToTray(*hand.At(j));
        game.ConfirmCrib();
        return true;
    }
    // False tells main that this seat had nothing to do, which it treats as a stopped game.
    if (game.GetRunningState() != kCribPegTurn)
        return false;
    if (game.IsGoEnabled()) {
        game.SubmitGo();
        return true;
    }
    std::vector<CribCard*> fits;
    for (int i = 0; i < hand.Size(); ++i)
        if (game.Trick().CanPlay(*hand.At(i)))
            fits.push_back(hand.At(i));
    // The empty test comes first so that RandomBelow is not asked for a number below zero cards. A
    // play the game refuses also returns false.
    return !fits.empty() && game.SubmitPlay(*fits[static_cast<size_t>(RandomBelow(static_cast<i32>(fits.size())))]);
}

int ScoreAll(bool crib)
{
    // Index is score: 0 to 29, the highest a cribbage hand can reach. Scores that no hand makes
    // are printed too, with a count of zero.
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
    // Handled before the common command line, since this mode plays no games and opens no
    // transcript.
    if (argc >= 2 && std::strcmp(argv[1], "--score-all") == 0)
        return ScoreAll(argc == 3 && std::strcmp(argv[2], "--crib") == 0);
    SimCommandLine line("cribbage-sim", 2);
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    HeadlessTableContext context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, line.options.seed);
    // The defaults go in first; done after the skill, they would overwrite it.
    InitCribSettings(context.Settings());
    SetCribSetting(context.Settings(), CRIB_SKILL, line.options.skill);
    // Seating the random player as a human makes the host wait for it, and MoveRandomSeat then
    // supplies the move.
    if (line.options.randomSeat == 0 || line.options.randomSeat == 1)
        context.seats[line.options.randomSeat] = HeadlessSeat::Human;
    SimAssertions assertions;
    CribHeadlessHost host;
    CribGame game(host);
    cribGame = &game;
    host.SetGame(&game);
    Observer observer(game, transcript);
    // The log is attached before Resume, so the first deal is reported too.
    game.SetLog(&observer);
    host.Resume(0);
    while (observer.m_totals.games < line.options.games) {
        // Step returns false when the host cannot go on by itself: either the standings are open
        // or the random seat must move. Anything else ends the run as a violation.
        if (host.Step())
            continue;
        if (host.standingsOpen)
            host.CloseStandings();
        else if (!MoveRandomSeat(game)) {
            observer.Violation("the game stopped");
            break;
        }
    }
    // The global pointer must not outlive the local game it points to.
    cribGame = nullptr;
    const Totals& t = observer.m_totals;
    // With no hands or deals played the divisor becomes 1, so the means print as zero instead of
    // dividing by zero.
    const double hands = t.hands > 0 ? static_cast<double>(t.hands) : 1.0;
    const double deals = t.deals > 0 ? static_cast<double>(t.deals) : 1.0;
    std::printf("games %d deals %ld\nwon %ld %ld\nskunks %ld %ld\n", line.options.games, t.deals, t.won[0], t.won[1],
                t.skunks[0], t.skunks[1]);
    std::printf("mean hand %.3f crib %.3f pegging %.3f\n", t.handPoints / hands, t.cribPoints / deals,
                t.pegPoints / deals);
    std::printf("fallbacks 0\nassertions %ld\nviolations %ld\n", assertions.other, t.violations);
    for (const std::string& text : assertions.otherTexts)
        std::printf("assertion %s\n", text.c_str());
    // Closed after the summary, so the figures appear even when the transcript could not be
    // written, though the exit status is then 1.
    if (!transcript.Close())
        return 1;
    return assertions.other == 0 && t.violations == 0 ? 0 : 1;
}
