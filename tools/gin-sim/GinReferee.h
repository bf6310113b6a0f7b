#pragma once
// gin-sim's own checks, apart from the game's code: every card in one place, no refused up card
// taken back, every knock that stands within the limit or the human's leniency, every meld and
// lay-off shown valid with the deadwood it leaves, and every hand and game scored by the rules.
#include "games/gin/GinTable.h"

#include <string>
#include <vector>

// Of one meld group of a shown hand (its cards of one meld id), the cards laid off on the
// knocker's meld of that id (base, empty where nothing may be laid off): the fewest that leave the
// rest a meld of the hand's own, or none. A layoff can share its id with an own run of the suit.
std::vector<bool> LaidOffCards(const std::vector<const GinCard*>& group, const std::vector<const GinCard*>& base);

class GinReferee {
public:
    void CheckCards(GinTable& table);
    void Refused(i32 seat, const GinCard* card);
    void Discarded() { m_refused[0] = m_refused[1] = nullptr; }
    void Taken(i32 seat, const GinCard* card);
    // Before the hand: the scores it starts from.
    void HandStarts(const GinTable& table);
    // The hands as shown, the knock and its score.
    void CheckShow(GinTable& table, i32 variant);

    long violations = 0;
    std::vector<std::string> notes;  // the first few

private:
    void Fail(const std::string& note);
    void CheckMelds(const GinHand& hand, const GinHand* knocker);
    void CheckScore(GinTable& table, i32 variant);

    const GinCard* m_refused[2] = {};
    struct Before {
        i32 gameScore, boxes, matchTotal, gamesWon;
    } m_before[2] = {};
};
