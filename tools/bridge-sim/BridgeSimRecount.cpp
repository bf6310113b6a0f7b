/*
 * Computes Bridge scores from a contract, the tricks taken and the vulnerability. Small helpers
 * give trick points, penalties, overtricks, slam bonuses and honours, and both the rubber count
 * and the single-board score build on them. The rubber object carries games, part scores, totals
 * and the deal number from one deal to the next, so Played and PassedOut must be called in the
 * order the deals occur. Board scores and IMPs keep no state.
 */
#include "BridgeSimRecount.h"

namespace {

const char* const kKinds[8] = {"?", "trick", "over", "under", "honors", "double", "slam", "rubber"};
enum { TRICK = 1, OVER, UNDER, HONORS, DOUBLE, SLAM, RUBBER };

int OddTrickValue(int denomination) { return denomination <= 2 ? 20 : 30; }

int TrickPoints(const SimContract& c)
{
    const int first = c.denomination == 5 ? 40 : OddTrickValue(c.denomination);
    // Each doubling step is one left shift: four spades is 30 + 3 * 30 = 120, doubled 240,
    // redoubled 480.
    return (first + (c.level - 1) * OddTrickValue(c.denomination)) << c.doubling;
}

int Penalty(int down, int doubling, bool vulnerable)
{
    // Undoubled needs its own branch because the final multiplication by doubling would give 0.
    if (doubling == 0)
        return down * (vulnerable ? 100 : 50);
    int points = 0;
    // Doubled, down 4, not vulnerable: 100 + 200 + 200 + 300 = 800, and 1600 redoubled.
    for (int n = 1; n <= down; ++n)
        points += vulnerable ? (n == 1 ? 200 : 300) : (n == 1 ? 100 : n <= 3 ? 200 : 300);
    return points * doubling;
}

int OvertrickValue(const SimContract& c, bool vulnerable)
{
    if (c.doubling == 0)
        return OddTrickValue(c.denomination);
    return (vulnerable ? 200 : 100) * c.doubling;
}

int SlamBonus(int level, bool vulnerable)
{
    if (level == 6)
        return vulnerable ? 750 : 500;
    // Levels below six give 0, so SimBoardScore can add this without a test.
    return level == 7 ? (vulnerable ? 1500 : 1000) : 0;
}

// Honours held in one hand: four aces at notrump, four or five of the trump ace to ten.
int HonorsOf(const BridgeHand& hand, int denomination)
{
    static const BridgeCardSuit* const suits[4] = {&BridgeCard::ClubsSuit, &BridgeCard::DiamondsSuit,
                                                   &BridgeCard::HeartsSuit, &BridgeCard::SpadesSuit};
    if (denomination == 5) {
        int aces = 0;
        for (const BridgeCardSuit* s : suits)
            aces += hand.GetCardsInSuit(*s).ContainsRank(BridgeCard::AceRank) ? 1 : 0;
        return aces == 4 ? 150 : 0;
    }
    // Suit denominations start at 1 and the table at 0; notrump has returned above, so the index
    // stays within 0 to 3.
    const BridgeRankBunch trumps = hand.GetCardsInSuit(*suits[denomination - 1]);
    int honours = 0;
    for (const BridgeCardRank* r : {&BridgeCard::TenRank, &BridgeCard::JackRank, &BridgeCard::QueenRank,
                                    &BridgeCard::KingRank, &BridgeCard::AceRank})
        honours += trumps.ContainsRank(*r) ? 1 : 0;
    return honours == 5 ? 150 : honours == 4 ? 100 : 0;
}

}  // namespace

std::string SimScoreText(const SimScore& s)
{
    return std::string("score ") + (s.side ? "ew " : "ns ") + kKinds[s.kind] + " " + std::to_string(s.points) +
           " deal " + std::to_string(s.deal);
}

SimContract SimContractOf(const BridgeContract& bc)
{
    SimContract c;
    c.level = bc.GetBid().GetOddTricks().GetLevel();
    c.denomination = bc.GetBid().GetDenomination().ToShort();
    // The value serves as a shift in TrickPoints and as a multiplier elsewhere, so it must stay 0,
    // 1 or 2.
    c.doubling = bc.GetType() == BridgeContract::Redoubled ? 2 : bc.GetType() == BridgeContract::Doubled ? 1 : 0;
    return c;
}

SimRubberRecount::SimRubberRecount(bool fourDeal, int firstDealerCode)
    : m_fourDeal(fourDeal), m_firstDealer(firstDealerCode)
{
}

bool SimRubberRecount::IsVulnerable(int side) const
{
    if (!m_fourDeal)
        return m_games[side] > 0;
    if (m_deal == 1)
        return false;
    if (m_deal == 4)
        return true;
    // Deals 2 and 3 make only the dealer's side vulnerable; the parity of the seat code is the
    // side. With first dealer 0, deal 2 has dealer 1, so side 1 is vulnerable.
    return DealerCode() % 2 == side;
}

// In an ordinary rubber a pass-out still uses up a deal number, which moves the deal to the next
// seat.
void SimRubberRecount::PassedOut()
{
    // A passed-out four-deal deal is dealt again by the same dealer.
    if (!m_fourDeal)
        ++m_deal;
}

std::vector<SimScore> SimRubberRecount::Played(const SimContract& c, int declarerSide, int tricks,
                                              const BridgeHand* hands[4])
{
    std::vector<SimScore> scores;
    // Deal number and vulnerability are taken before the state moves on, since the bonuses below
    // are recorded after m_deal and m_games may have changed.
    const int deal = m_deal;
    const int defenders = 1 - declarerSide;
    const bool vulnerable = IsVulnerable(declarerSide);
    // Honours count for either side, whether or not the contract is made.
    for (int seat = 0; seat < 4; ++seat)
        if (int honours = HonorsOf(*hands[seat], c.denomination))
            scores.push_back({seat % 2, HONORS, honours, deal});
    const int need = c.level + 6;
    bool made = tricks >= need;
    if (!made) {
        scores.push_back({defenders, UNDER, Penalty(need - tricks, c.doubling, vulnerable), deal});
    } else {
        if (tricks > need)
            scores.push_back({declarerSide, OVER, (tricks - need) * OvertrickValue(c, vulnerable), deal});
        if (c.doubling)
            scores.push_back({declarerSide, DOUBLE, 50 * c.doubling, deal});
        if (c.level >= 6)
            scores.push_back({declarerSide, SLAM, SlamBonus(c.level, vulnerable), deal});
        scores.push_back({declarerSide, TRICK, TrickPoints(c), deal});
        m_partial[declarerSide] += TrickPoints(c);
    }
    ++m_deal;
    if (made && m_partial[declarerSide] >= 100) {
        // A game wipes both sides' part scores, so the next game starts from zero for each.
        m_partial[0] = m_partial[1] = 0;
        if (m_fourDeal) {
            scores.push_back({declarerSide, RUBBER, vulnerable ? 500 : 300, deal});
            ++m_games[declarerSide];
        } else if (m_games[declarerSide] == 1) {
            scores.push_back({declarerSide, RUBBER, m_games[defenders] ? 500 : 700, deal});
            m_games[declarerSide] = 2;
            m_ended = true;
        } else {
            m_games[declarerSide] = 1;
        }
    } else if (made && m_fourDeal && m_deal == 5) {
        // m_deal is already advanced, so 5 means the fourth deal was just played. Only a part
        // score made on that deal earns this 100.
        scores.push_back({declarerSide, RUBBER, 100, 0});
    }
    if (m_fourDeal && m_deal == 5)
        m_ended = true;
    for (const SimScore& s : scores)
        (s.kind == TRICK ? m_below : m_above)[s.side] += s.points;
    return scores;
}

std::vector<SimScore> SimRubberRecount::Unfinished() const
{
    std::vector<SimScore> scores;
    // The bonus goes out only when exactly one side has a game; the part-score test below works
    // the same way.
    if ((m_games[0] > 0) != (m_games[1] > 0))
        scores.push_back({m_games[0] > 0 ? 0 : 1, RUBBER, 300, 0});
    if ((m_partial[0] > 0) != (m_partial[1] > 0))
        scores.push_back({m_partial[0] > 0 ? 0 : 1, RUBBER, 100, 0});
    return scores;
}

int SimBoardScore(const SimContract& c, int tricks, bool vulnerable)
{
    const int need = c.level + 6;
    if (tricks < need)
        return -Penalty(need - tricks, c.doubling, vulnerable);
    const int trick = TrickPoints(c);
    int score = trick + (tricks - need) * OvertrickValue(c, vulnerable) + 50 * c.doubling + SlamBonus(c.level, vulnerable);
    // Only trick points decide game, so doubling can lift a part score: two spades doubled is 120,
    // and making exactly eight tricks not vulnerable scores 120 + 50 + 300 = 470.
    score += trick >= 100 ? (vulnerable ? 500 : 300) : 50;
    return score;
}

int SimImps(int difference)
{
    // The upper end of each band, from 0 IMPs to 23; beyond the last, 24.
    static const int kTop[24] = {10,   40,   80,   120,  160,  210,  260,  310,  360,  420,  490,  590,
                                 740,  890,  1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
    const int size = difference < 0 ? -difference : difference;
    int imps = 0;
    // Band tops are inclusive: 420 gives 9 and 430 gives 10. The bound is tested first so the
    // table is not read past its end.
    while (imps < 24 && size > kTop[imps])
        ++imps;
    return difference < 0 ? -imps : imps;
}
