#pragma once
// The Hearts computer player: passing, card play, moon tracking and table talk. One instance is
// shared by every computer seat; it keeps nothing between decisions but the moon beliefs stored
// in the state record.
#include "base/Types.h"
#include "veklib/vekObject.h"

struct SpeechRequest;

// The ordinary fallbacks the computer player reports through the assertion handler before it
// goes on with a stand-in. While one is being reported, HeartsAIReportingFallback names it, so an
// assertion observer can tell these apart from every other report.
enum class HeartsFallback {
    None,
    NoCardChosen,      // the decision tree found no card: the first legal card is played
    IllegalChoice,     // the tree chose a card the rules refuse: the first legal card is played
    NoLegalCard,       // no card of the hand is legal
    MissingQueen,      // pick mode 4 without the queen of spades
    MissingCardAbove,  // pick mode 10: no card above the table's highest
    MissingCardBelow,  // pick mode 11: no card below the table's highest
    MissingLowestCard, // pick mode 13 with an empty hand
    EmptyPassPosition, // the passing planner drew an empty hand position
};
constexpr int HEARTS_NUM_FALLBACK_KINDS = 9;
HeartsFallback HeartsAIReportingFallback();
const char* GetHeartsFallbackName(HeartsFallback kind);

// Speech situations of the Hearts table talk.
constexpr int GENERIC_GOOD_FOR_ME = 1000;
constexpr int GENERIC_GOOD_FOR_YOU = 1001;
constexpr int GENERIC_BAD_FOR_YOU = 1003;
constexpr int GENERIC_I_WON = 1004;
constexpr int GENERIC_YOU_WON = 1005;
constexpr int GENERIC_TIED_GAME = 1022;
constexpr int HEARTS_I_BREAK_HEARTS = 2158;
constexpr int HEARTS_YOU_BREAK_HEARTS = 2159;
constexpr int HEARTS_I_SHOOT_MOON = 2160;
constexpr int HEARTS_YOU_SHOOT_MOON = 2161;
constexpr int HEARTS_MY_SHOT_BLOCKED = 2163;
constexpr int HEARTS_YOUR_SHOT_BLOCKED = 2164;
constexpr int HEARTS_I_TAKE_QUEEN_MIGHT_SHOOT = 2165;
constexpr int HEARTS_YOU_TAKE_QUEEN_MIGHT_SHOOT = 2166;
constexpr int HEARTS_I_TAKE_QUEEN = 2167;
constexpr int HEARTS_YOU_TAKE_QUEEN = 2168;
constexpr int HEARTS_I_GET_STUCK_WITH_HEART = 2169;
constexpr int HEARTS_YOU_GET_STUCK_WITH_MY_HEART = 2170;
constexpr int HEARTS_I_PLAY_QUEEN = 2171;
constexpr int HEARTS_YOU_PLAY_QUEEN = 2172;
constexpr int CARD_SHARED_POSITIVE = 2268;
constexpr int CARD_SHARED_NEGATIVE = 2269;

// Kinds of ChooseRemark.
constexpr int HEARTS_REMARK_CARD_PLAYED = 1;
constexpr int HEARTS_REMARK_TRICK_END = 2;
constexpr int HEARTS_REMARK_HAND_END = 3;

class HeartsAI : public vekObject {
public:
    HeartsAI() = default;
    ~HeartsAI() override = default;

    // Passing: three cards for seat p, in the order the planner picked them.
    void ChoosePassCards(int p, int skill, u16 cards[3]);
    // The pass value (0 keep .. 4 pass first) of each hand position of seat p.
    void GetPassValues(int p, int values[13]);

    // Card play: the card seat p plays now; always legal unless no card is.
    u16 ChooseCard(int p, int skill);
    bool MyHandHasCard(int rank, int suit) const;

    // Moon tracking: observer o's belief after (or before) player p's play.
    void ResetForHand();
    void TrackMoon(int o, int p, int skill);

    // Table talk: true when a remark was chosen into the request.
    bool ChooseRemark(int kind, SpeechRequest& request);

    // The suit safety values of the last analysis (suits 1..4), for tests and tools.
    int GetSafety(int suit) const { return m_safety[suit]; }
    // Analyses the position from seat p's view (done by every decision).
    void Analyse(int p);
    // The name of the rule that chose the last card (tests and tools read it).
    const char* GetLastRule() const { return m_rule; }

private:
    // ---- Knowledge of the deciding seat ----
    bool Mine(int suit, int rank) const { return m_mine[suit][rank]; }
    bool OnTable(int suit, int rank) const { return m_table[suit][rank]; }
    bool Played(int suit, int rank) const { return m_played[suit][rank]; }
    bool IsOutstanding(int suit, int rank) const;
    int Outstanding(int suit) const;
    int OutstandingAbove(int suit, int rank) const;
    int OutstandingBelow(int suit, int rank) const;
    bool SuitExhausted(int suit) const;
    bool CannotFollow(int q, int suit) const;
    int SeatsToPlay() const { return 4 - m_cardsOnTable; }
    int CardsOnTable() const { return m_cardsOnTable; }
    int SeatsUnableToFollow(int suit) const;
    int PointsPlayed() const { return m_pointsPlayed; }
    int PointsOnTable() const { return m_pointsOnTable; }
    bool QueenPlayed() const;
    bool HoldsQueen() const;
    bool CannotGiveQueen(int q) const;
    int PointlessFollowers() const;
    bool CanDumpPoints(int q) const;
    bool NobodyCanDump(int suit) const;
    bool SureWinner(int rank, int suit) const;
    int MoonCandidate() const;
    bool MoonOnTrack() const;
    int Count(int suit) const { return m_count[suit]; }
    u16 Lowest(int suit) const { return NthOfSuit(suit, false, 1); }
    u16 SecondLowest(int suit) const { return NthOfSuit(suit, false, 2); }
    u16 Highest(int suit) const { return NthOfSuit(suit, true, 1); }
    u16 SecondHighest(int suit) const { return NthOfSuit(suit, true, 2); }
    u16 NthOfSuit(int suit, bool fromTop, int nth) const;
    int RankOf(u16 card) const;
    int ComputeSafety(int suit) const;

    u16 Rule(const char* name, u16 card)
    {
        m_rule = name;
        return card;
    }

    // ---- Passing ----
    int PassValue(int position) const;
    int CountWithValue(int value) const;
    void Pick(int position, int newValue);
    void PickAllWithValue(int value);
    void Demote(int suit, int value);

    // ---- Lead ----
    void ComputeLeadFeatures();
    u16 ChooseLead();
    u16 ChooseMoonLead();
    u16 LeadMode(int suit, int mode) const;
    u16 PickLead(int suit, int first, int second = -1, bool avoidQueen = false) const;
    u16 AnalysedLead() const;
    bool SafeHigh(int suit) const;
    bool SafeHighQueen(int suit) const;
    bool CanCashHearts() const;
    int Surplus(int suit) const;
    bool HoldsTopOfSuit(int suit) const;
    bool SpadeDanger(int spadeHolders) const;

    // ---- Follow and discard ----
    void ComputeFollowFeatures();
    u16 ChooseFollow();
    u16 ChooseFollowSuit();
    u16 ChooseDiscard();
    u16 FollowMode(int suit, int mode) const;
    u16 PickFollow(int suit, int first, int second = -1) const;
    int ShedScore(int suit) const;
    int DumpValue(int suit) const;

    // ---- Moon and talk ----
    void TrackMoonAnalysed(int o, int p, int skill);
    bool CanShootMoon(int o) const;
    bool IsCertainWinner(int winner) const;

    // Working values, recomputed at the start of every decision.
    int m_p = 0;
    int m_skill = 2;
    const char* m_rule = "";
    int m_trick = 0;
    bool m_pointsOnFirstTrick = false;
    bool m_twoOfClubsLeads = true;
    u16 m_hand[13] = {};
    bool m_mine[5][15] = {};
    bool m_table[5][15] = {};
    bool m_played[5][15] = {};
    int m_count[5] = {};
    int m_playedCount[5] = {};
    int m_tableCount[5] = {};
    bool m_hasPlayed[4] = {};
    bool m_void[4][5] = {};
    int m_pointsTaken[4] = {};
    int m_cardsOnTable = 0;
    int m_pointsPlayed = 0;
    int m_pointsOnTable = 0;
    int m_ledSuit = 0;
    int m_tableHigh = 0;
    int m_winningSeat = -1;
    int m_safety[5] = {};

    // Passing planner.
    int m_passValue[13] = {};
    int m_picked[3] = {-1, -1, -1};
    int m_pickedCount = 0;

    // Lead features.
    bool m_canLeadHearts = false;
    bool m_spadeDanger = false;
    int m_longestSuit = 0;
    int m_safeOrder[4] = {};
    int m_safest = 0;
    int m_nextSafest = 0;
    bool m_suspectedByOther = false;
    int m_highestSpade = 0;
    int m_preferredLeadSuit = 0;
    int m_sureWinnerSuit = 0;
    int m_surplusSuit = 0;

    // Follow features.
    int m_ledCount = 0;
    int m_cardsAbove = 0;
    int m_cardsBelow = 0;
    bool m_forcedWin = false;
    int m_fallbackDiscardSuit = 0;
    int m_heartsShedScore = 0;
    int m_discardSuit = 0;
    bool m_shooterMayTake = false;
    bool m_isLast = false;
    bool m_safeToWin = false;
    bool m_allLaterVoid = false;
    bool m_hasSafeDiscard = false;
    bool m_shooterPlayed = false;
    bool m_highestBeatable = false;
    int m_lowSpades = 0;
};

extern HeartsAI* heartsAI;
