/*
 * Tests a running game against rules of its own and counts the breaches it finds. The caller
 * reports events in play order: HandStarts while the scores are still those before the hand, then
 * refusals, takes and discards, and CheckShow once the table holds the finished score. CheckShow
 * passes both hands through CheckMelds, then CheckScore recomputes the hand and game totals from
 * the values saved at the start. A failure stops nothing; Fail only counts it and may keep its
 * text. LaidOffCards stands apart from the class and picks the cards of a group to show as
 * lay-offs.
 */
#include "GinReferee.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr size_t MAX_NOTES = 10;

bool IsSet(std::vector<const GinCard*> cards)
{
    if (cards.size() < 3 || cards.size() > 4)
        return false;
    for (const GinCard* c : cards)
        if (c->rank != cards[0]->rank)
            return false;
    return true;
}

// Takes the list by value because it sorts it, which leaves the caller's order alone. Ranks must
// climb by one within one suit, so equal ranks fail too. The ace is rank 1 and only low: 12, 13, 1
// sorts to 1, 12, 13 and fails at the second card.
bool IsRun(std::vector<const GinCard*> cards)
{
    if (cards.size() < 3)
        return false;
    std::sort(cards.begin(), cards.end(), [](const GinCard* a, const GinCard* b) { return a->rank < b->rank; });
    for (size_t i = 1; i < cards.size(); ++i)
        if (cards[i]->suit != cards[0]->suit || cards[i]->rank != cards[0]->rank + static_cast<i32>(i))
            return false;
    return true;
}

bool IsMeld(const std::vector<const GinCard*>& cards) { return IsSet(cards) || IsRun(cards); }

std::string Text(const GinCard* c) { return std::to_string(c->rank) + "SCDH"[c->suit]; }

}  // namespace

std::vector<bool> LaidOffCards(const std::vector<const GinCard*>& group, const std::vector<const GinCard*>& base)
{
    const size_t n = group.size();
    std::vector<bool> laid(n, false);
    // The masks below hold one bit for each card, so a larger group is answered with no lay-offs
    // instead of being tried in 2^n ways.
    if (n > 16)
        return laid;
    // Counts go up from zero, so the first split that fits lays off the fewest cards. Without a
    // base that is a meld, only the split with no lay-offs is tried.
    for (size_t count = 0; count <= (base.empty() || !IsMeld(base) ? 0 : n); ++count)
        for (u32 mask = 0; mask < (1u << n); ++mask) {
            if (static_cast<size_t>(__builtin_popcount(mask)) != count)
                continue;
            std::vector<const GinCard*> own, off = base;
            // A set bit sends the card to the knocker's meld. For group 5S on base 6S 7S 8S, count
            // 0 leaves 5S alone, which is no meld; mask 1 makes a run from 5S to 8S, so 5S is laid
            // off.
            for (size_t k = 0; k < n; ++k)
                (mask & (1u << k) ? off : own).push_back(group[k]);
            const bool offFits = count == 0 || (IsSet(base) ? IsSet(off) : IsRun(off));
            if ((own.empty() || IsMeld(own)) && offFits) {
                for (size_t k = 0; k < n; ++k)
                    laid[k] = (mask & (1u << k)) != 0;
                return laid;
            }
        }
    return laid;
}

void GinReferee::Fail(const std::string& note)
{
    // Every failure is counted, but only the first MAX_NOTES texts are kept, so violations can
    // exceed the number of notes.
    ++violations;
    if (notes.size() < MAX_NOTES)
        notes.push_back(note);
}

void GinReferee::CheckCards(GinTable& table)
{
    std::map<const GinCard*, int> places;
    GinDeck& deck = table.Deck();
    for (i32 i = 0; i <= deck.GetTopCard(); ++i)
        ++places[deck.At(i)];
    // The top card is an index: 30 means 31 undealt cards.
    if (table.Phase() != GIN_PHASE_DEAL && deck.GetTopCard() + 1 != table.StockCount())
        Fail("the stock count is not the undealt cards");
    for (const GinCard* c : table.DiscardPile().Cards())
        ++places[c];
    for (i32 seat = 0; seat < 2; ++seat)
        for (const GinCard* c : table.Player(seat).hand.Cards().Cards())
            ++places[c];
    // A missing card makes the map too small, and a card in two places has a count above 1;
    // neither test alone finds both.
    bool lost = places.size() != GinDeck::SIZE;
    for (const auto& [card, count] : places)
        lost |= count != 1;
    // The count above goes by address and cannot see two card objects with the same face, so the
    // packed values of the whole deck must differ as well.
    std::map<u8, int> identities;
    for (i32 i = 0; i < GinDeck::SIZE; ++i)
        ++identities[deck.At(i)->GetPackedValue()];
    if (lost || identities.size() != GinDeck::SIZE)
        Fail("a card lost or in two places");
}

void GinReferee::Refused(i32 seat, const GinCard* card) { m_refused[seat] = card; }

void GinReferee::Taken(i32 seat, const GinCard* card)
{
    // Compares addresses. Null stands for no refusal, so a null card is never a match.
    if (card && card == m_refused[seat])
        Fail("seat " + std::to_string(seat) + " took back its refused up card " + Text(card));
}

void GinReferee::HandStarts(const GinTable& table)
{
    for (i32 seat = 0; seat < 2; ++seat) {
        const GinPlayer& p = table.Player(seat);
        // CheckScore adds the hand's result to these values, so they must be saved before the hand
        // is scored.
        m_before[seat] = {p.gameScore, p.boxes, p.matchTotal, p.gamesWon};
    }
    m_refused[0] = m_refused[1] = nullptr;
}

// Each group of cards with one meld id is a meld of the hand's own, or (for the hand that did not
// knock) cards laid off on the knocker's meld of that id, or the two together; the lay-offs of
// all groups add up to what the hand laid off.
void GinReferee::CheckMelds(const GinHand& hand, const GinHand* knocker)
{
    std::map<i32, std::vector<const GinCard*>> groups;
    i32 deadwood = 0;
    for (const GinCard* c : hand.Cards().Cards()) {
        if (c->meldId == 0)
            deadwood += c->DeadwoodValue();
        else
            groups[c->meldId].push_back(c);
    }
    if (deadwood != hand.GetDeadwood())
        Fail("deadwood shown " + std::to_string(deadwood) + " scored " + std::to_string(hand.GetDeadwood()));
    // Holds every total the lay-offs could come to, because one group may split in more than one
    // way.
    std::set<i32> laidSums{0};
    for (const auto& [id, cards] : groups) {
        std::vector<const GinCard*> base;
        if (knocker)
            for (const GinCard* c : knocker->Cards().Cards())
                if (c->meldId == id)
                    base.push_back(c);
        // Every split into the hand's own meld and the cards laid off on the knocker's.
        std::set<i32> sums;
        const u32 n = static_cast<u32>(cards.size());
        for (u32 mask = 0; mask < (1u << n); ++mask) {
            std::vector<const GinCard*> own, off = base;
            i32 value = 0;
            for (u32 k = 0; k < n; ++k) {
                if (mask & (1u << k)) {
                    off.push_back(cards[k]);
                    value += cards[k]->DeadwoodValue();
                } else {
                    own.push_back(cards[k]);
                }
            }
            // Laying nothing off needs no base. Otherwise the knocker's meld must stay a meld with
            // the new cards: a set for ids above 100, a run for the rest.
            const bool offOk = value == 0 || (knocker && !base.empty() && IsMeld(base) && (id > 100 ? IsSet(off) : IsRun(off)));
            if ((own.empty() || IsMeld(own)) && offOk)
                sums.insert(value);
        }
        // A group with no valid split is reported and then skipped; merging its empty set would
        // empty laidSums too.
        if (sums.empty()) {
            std::string text;
            for (const GinCard* c : cards)
                text += " " + Text(c);
            Fail("an invalid meld or lay-off:" + text);
            continue;
        }
        std::set<i32> next;
        // Sums {0, 5} and {0, 10} from two groups give {0, 5, 10, 15}, and the scored difference
        // must be one of these.
        for (i32 a : laidSums)
            for (i32 b : sums)
                next.insert(a + b);
        laidSums = next;
    }
    const i32 scored = hand.GetDeadwoodBeforeLayOff() - hand.GetDeadwood();
    if (!laidSums.count(scored))
        Fail("the lay-offs shown do not make the " + std::to_string(scored) + " scored");
}

void GinReferee::CheckShow(GinTable& table, i32 variant)
{
    const GinPlayer* knockerPlayer = table.GetKnockerPlayer();
    const GinPlayer* otherPlayer = table.GetNonKnockerPlayer();
    // CheckScore dereferences both players without a test, so the check has to end here.
    if (!knockerPlayer || !otherPlayer) {
        Fail("a hand scored without a knock");
        return;
    }
    const GinHand& knocker = knockerPlayer->hand;
    const GinHand& other = otherPlayer->hand;
    if (knocker.Size() != 10 || other.Size() != 10)
        Fail("a hand shown without ten cards");
    CheckMelds(knocker, nullptr);
    // Against gin nothing may be laid off; a null knocker makes CheckMelds demand that each group
    // is a meld of its own.
    CheckMelds(other, knocker.GetDeadwood() == 0 ? nullptr : &knocker);
    // With a limit of 10, a human's knock at 12 is accepted if the other hand has 9, but is a
    // violation if it has 15.
    const bool lenient = knockerPlayer->IsHuman() && other.GetDeadwood() <= knocker.GetDeadwood();
    if (knocker.GetDeadwood() > table.KnockLimit() && !lenient)
        Fail("a knock with " + std::to_string(knocker.GetDeadwood()) + " stood over the limit " +
             std::to_string(table.KnockLimit()));
    CheckScore(table, variant);
}

void GinReferee::CheckScore(GinTable& table, i32 variant)
{
    const GinPlayer& knocker = *table.GetKnockerPlayer();
    const GinPlayer& other = *table.GetNonKnockerPlayer();
    const i32 dk = knocker.hand.GetDeadwood();
    const i32 dother = other.hand.GetDeadwood();
    const bool gin = dk == 0;
    // Equal deadwood counts as an undercut: 8 against 8 gives the other seat 0 points and the
    // bonus of 25.
    const bool undercut = !gin && dother <= dk;
    const i32 winner = undercut ? other.seat : knocker.seat;
    const i32 loser = 1 - winner;
    const i32 d0 = table.Player(0).hand.GetDeadwood();
    const i32 d1 = table.Player(1).hand.GetDeadwood();
    const i32 points = d0 < d1 ? (winner == 0 ? d1 - d0 : 0) : (winner == 1 ? d0 - d1 : 0);
    const i32 bonus = gin || undercut ? 25 : 0;
    // Doubles the hand in variant 2 when the up card is a spade, suit 0: 14 points without a bonus
    // become 28.
    const i32 spade = variant == 2 && table.UpCardSuit() == 0 ? points + bonus : 0;
    const i32 total = points + bonus + spade;
    const GinPlayer& w = table.Player(winner);
    const GinPlayer& l = table.Player(loser);
    if (!w.wonHand || l.wonHand || w.handTotal != total || l.handTotal != 0 ||
        w.ginBonus + w.undercutBonus != bonus || w.spadeDouble != spade || table.Dealer() != winner)
        Fail("a wrong hand score: winner " + std::to_string(winner) + " total " + std::to_string(w.handTotal) +
             " expected " + std::to_string(total));
    const i32 scores[2] = {m_before[0].gameScore + (winner == 0 ? total : 0),
                           m_before[1].gameScore + (winner == 1 ? total : 0)};
    const i32 boxes[2] = {m_before[0].boxes + (winner == 0), m_before[1].boxes + (winner == 1)};
    for (i32 seat = 0; seat < 2; ++seat)
        if (table.Player(seat).gameScore != scores[seat] || table.Player(seat).boxes != boxes[seat])
            Fail("a wrong game score");
    if (!table.IsGameOver())
        return;
    const i32 gw = scores[0] >= scores[1] ? 0 : 1;
    const i32 gl = 1 - gw;
    // The loser's boxes decide the shutout. Scores of 110 to 60 with boxes 5 to 3 give 50 + 100 +
    // 0 + 50 = 200; 120 to 0 with boxes 4 to 0 give 120 + 100 + 220 + 100 = 540.
    const i32 shutout = boxes[gl] == 0 ? scores[gw] + 100 : 0;
    const i32 gameTotal = scores[gw] - scores[gl] + 100 + shutout + 25 * (boxes[gw] - boxes[gl]);
    const GinPlayer& pw = table.Player(gw);
    if (table.GameWinner() != gw || pw.gameTotal != gameTotal || pw.matchTotal != m_before[gw].matchTotal + gameTotal ||
        pw.gamesWon != m_before[gw].gamesWon + 1 || table.Player(gl).gamesWon != m_before[gl].gamesWon ||
        table.Player(gl).matchTotal != m_before[gl].matchTotal)
        Fail("a wrong game total: " + std::to_string(pw.gameTotal) + " expected " + std::to_string(gameTotal));
}
