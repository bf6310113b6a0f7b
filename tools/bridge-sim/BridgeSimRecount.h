#pragma once
// The simulator's own count of what each deal should score, kept apart from the rubber classes
// so that it can disagree with them: the records of one deal in the rubber's order, the games,
// the vulnerability and the end of a rubber or a four-deal rubber, and a board's duplicate
// score and its match points.
#include "games/bridge/model/BridgeCall.h"
#include "games/bridge/model/BridgeHand.h"

#include <string>
#include <vector>

// One score record: side 0 North-South, 1 East-West; kind 1 trick .. 7 rubber; deal 0 for the
// rubber as a whole.
struct SimScore {
    int side;
    int kind;
    int points;
    int deal;
    bool operator==(const SimScore&) const = default;
};

// "score ns trick 120 deal 3"
std::string SimScoreText(const SimScore& s);

struct SimContract {
    int level;         // 1 .. 7
    int denomination;  // 1 clubs .. 5 notrump
    int doubling;      // 0, 1 doubled, 2 redoubled
};
SimContract SimContractOf(const BridgeContract& bc);

class SimRubberRecount {
public:
    SimRubberRecount(bool fourDeal, int firstDealerCode);

    bool IsVulnerable(int side) const;
    // The deal about to be played: its number in the rubber and its dealer's seat code.
    int DealNumber() const { return m_deal; }
    int DealerCode() const { return (m_firstDealer + m_deal - 1) % 4; }

    // The records of a deal played (hands N, E, S, W for honours), and the rubber moved on.
    std::vector<SimScore> Played(const SimContract& c, int declarerSide, int tricks, const BridgeHand* hands[4]);
    void PassedOut();

    bool Ended() const { return m_ended; }
    int Games(int side) const { return m_games[side]; }
    int Below(int side) const { return m_below[side]; }
    int Above(int side) const { return m_above[side]; }
    // The bonuses of a rubber stopped before it was won, at deal 0.
    std::vector<SimScore> Unfinished() const;

private:
    bool m_fourDeal;
    int m_firstDealer;
    int m_deal = 1;
    int m_games[2] = {0, 0};
    int m_partial[2] = {0, 0};
    int m_below[2] = {0, 0};
    int m_above[2] = {0, 0};
    bool m_ended = false;
};

// The trick score, the bonuses or the penalty of a contract as the laws give them; negative
// for a defeated contract (the defenders' points).
int SimBoardScore(const SimContract& c, int tricks, bool vulnerable);
int SimImps(int difference);
