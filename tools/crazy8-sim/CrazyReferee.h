#pragma once
// The simulator's own checks, made from the record alone and the rules as the simulator reads
// them, apart from the game's code: every card in place, every move legal and followed by the
// right seat, penalty and direction, the deal as dealt, the hand's score and the game's end; and
// every record one that a saved game would take back.
#include "games/crazyeights/CrazyRecord.h"

#include <string>
#include <vector>

struct CrazyRules {
    int seats;
    int rules;
    bool reshuffle;
    int points;
};

class CrazyReferee {
public:
    explicit CrazyReferee(const CrazyRules& rules) : m_rules(rules) {}

    // The record before a move, after any reshuffle that makes a draw possible.
    void Before(const CrazyEightsSaveBlock& record) { m_before = record; }
    void AfterDeal(const CrazyEightsSaveBlock& r, const std::vector<CardCode>& deck);
    void AfterPlay(const CrazyEightsSaveBlock& r, CardCode card);
    void AfterDraw(const CrazyEightsSaveBlock& r, CardCode card);
    void AfterSuit(const CrazyEightsSaveBlock& r, int suit);
    void AfterPass(const CrazyEightsSaveBlock& r);
    // After every move: the cards, and whether the hand is over as the state says.
    void AfterMove(const CrazyEightsSaveBlock& r, bool handOver);
    // The hand's end: the winner's points and the game's end, as the state says.
    void AfterHand(const CrazyEightsSaveBlock& r, int gameWinner);
    // Written as a saved game and read back: accepted, and the same record.
    void SavedRecord(const CrazyEightsSaveBlock& r);

    long violations = 0;
    std::vector<std::string> notes;  // the first few
    // Points per seat before the hand: the score line's base.
    int scoreBefore[CRAZY_NUM_SEATS] = {};

private:
    void Violation(const CrazyEightsSaveBlock& r, const std::string& what);
    int Next(int seat, int direction) const;
    int Drawable(const CrazyEightsSaveBlock& r) const;
    bool Legal(const CrazyEightsSaveBlock& r, CardCode card) const;
    void ExpectTurn(const CrazyEightsSaveBlock& r, int seat, int penalty, int direction, const char* move);

    CrazyRules m_rules;
    CrazyEightsSaveBlock m_before{};
};

int CountHeld(const u16* cards);
int CardPoints(CardCode card);
