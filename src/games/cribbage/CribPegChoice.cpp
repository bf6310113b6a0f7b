/*
 * Picks the card a computer player pegs, or null when no card keeps the count within 31. Cards
 * that score at once are preferred; ties between them are settled by weighing the opponent's
 * possible answers against the player's own next card. When nothing scores, each playable card is
 * rated on the risks and chances it leaves. Both ratings fill m_score, from which Pick takes the
 * winner and a runner-up that a low skill sometimes plays instead.
 */
#include "games/cribbage/CribPegChoice.h"

#include "base/RandomNumbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Lower than the ratings worked out here, so a card left at this value is not taken by Pick when
// ties go to the first.
constexpr i32 kNone = -2000;

class PegChoice {
public:
    PegChoice(CribPlayer& player, const CribPegView& view) : m_player(player), m_view(view), m_count(view.trick->GetCount()) {}

    CribCard* Choose();

private:
    i32 Value(i32 i) const { return m_cards[static_cast<size_t>(i)]->GetCountValue(); }
    i32 Rank(i32 i) const { return m_cards[static_cast<size_t>(i)]->rank; }
    i32 Size() const { return static_cast<i32>(m_cards.size()); }
    bool OpponentCanAnswer(bool countCondition) const
    {
        return !m_view.opponent->saidGo && m_view.opponent->GetUnplayedCount() > 0 && countCondition;
    }
    // Trial points of the last given card; none when the ranks have no room for them.
    i32 Trial(const CribCard& a, const CribCard* b = nullptr, const CribCard* c = nullptr) const
    {
        const i32 cards = 1 + (b ? 1 : 0) + (c ? 1 : 0);
        if (m_view.trick->GetTotal() + cards > CribTrick::kMaxCards)
            return 0;
        return TrialScore(*m_view.trick, m_player.Hand(), a, b, c);
    }
    // All probes share one object, so the next call changes the card an earlier reference points
    // to. BestOwnReply reads it too and must follow the Probe call it belongs to.
    const CribCard& Probe(i32 rank)
    {
        m_probe.rank = rank;
        return m_probe;
    }
    bool HoldsOtherOfRank(i32 i, i32 rank) const
    {
        for (i32 j = 0; j < Size(); ++j)
            if (j != i && Rank(j) == rank)
                return true;
        return false;
    }
    // The best reply of the computer's other cards after card i and the probe.
    i32 BestOwnReply(i32 i, i32 countAfterProbe)
    {
        i32 best = 0;
        const CribCard probe = m_probe;
        for (i32 j = 0; j < Size(); ++j)
            if (j != i && countAfterProbe + Value(j) <= 31)
                best = std::max(best, Trial(*m_cards[static_cast<size_t>(i)], &probe, m_cards[static_cast<size_t>(j)]));
        return best;
    }
    void LookAhead();
    void ScoreQuietCards();
    void ScoreQuietCard(i32 i);
    i32 Pick(bool lastOnTie) const;

    CribPlayer& m_player;
    const CribPegView& m_view;
    i32 m_count;
    i32 m_oppMin = 1;
    std::vector<CribCard*> m_cards;  // unplayed, in hand order
    std::array<i32, 14> m_kept{};
    std::array<i32, 14> m_unseen{};
    std::array<i32, 6> m_score{};  // a dealt hand holds six
    std::array<i32, 6> m_immediate{};
    CribCard m_probe;
    mutable i32 m_runnerUp = -1;
};

CribCard* PegChoice::Choose()
{
    CribHand& hand = m_player.Hand();
    m_oppMin = hand.GetGoLimit();
    std::vector<CribCard*> played;
    for (i32 i = 0; i < hand.Size(); ++i)
        (hand.At(i)->played ? played : m_cards).push_back(hand.At(i));
    // Played cards move behind the unplayed ones, so an index into m_cards is also the card's
    // index in the hand. This changes the order of the player's real hand.
    for (CribCard* card : played) {
        hand.RemoveCard(card);
        hand.Append(card);
    }
    m_unseen.fill(4);
    // A pass rank outside 1 to 13 stands for no card and is skipped. The player's own played cards
    // are taken off through the trick and the unplayed ones below, so neither is taken off twice.
    for (i32 rank : {m_player.cribPassRank1, m_player.cribPassRank2, m_view.starterRank})
        if (rank >= 1 && rank <= 13)
            --m_unseen[static_cast<size_t>(rank)];
    for (i32 k = 0; k < m_view.trick->GetTotal(); ++k)
        --m_unseen[static_cast<size_t>(m_view.trick->RankAt(k))];
    std::vector<i32> playable;
    for (i32 i = 0; i < Size(); ++i) {
        --m_unseen[static_cast<size_t>(Rank(i))];
        ++m_kept[static_cast<size_t>(Rank(i))];
        m_cards[static_cast<size_t>(i)]->playable = m_count + Value(i) <= 31;
        if (m_cards[static_cast<size_t>(i)]->playable)
            playable.push_back(i);
    }
    if (playable.empty())
        return nullptr;
    if (playable.size() == 1)
        return m_cards[static_cast<size_t>(playable[0])];

    i32 best = 0;
    i32 bestCard = -1;
    i32 bestCount = 0;
    i32 scoringOptions = 0;
    i32 firstScoringRank = 0;
    for (i32 i : playable) {
        const i32 s = Trial(*m_cards[static_cast<size_t>(i)]);
        m_immediate[static_cast<size_t>(i)] = s;
        if (s <= 0)
            continue;
        if (scoringOptions == 0)
            firstScoringRank = Rank(i);
        // A second card of the first scoring rank adds no option: two sevens that both score are
        // still one choice, and the first best card is played without looking ahead.
        if (!(scoringOptions == 1 && Rank(i) == firstScoringRank))
            ++scoringOptions;
        if (s > best) {
            best = s;
            bestCard = i;
            bestCount = 1;
        } else if (s == best) {
            ++bestCount;
        }
    }
    i32 choice = -1;
    if (scoringOptions == 1) {
        return m_cards[static_cast<size_t>(bestCard)];
    } else if (scoringOptions >= 2 && OpponentCanAnswer(m_count + m_oppMin < 30)) {
        const i32 r = Rank(bestCard);
        // One best card, or best cards that are all of one rank, leaves nothing to compare. Two
        // sevens sharing the best score give bestCount 2 and m_kept 2.
        if (bestCount == 1 || (bestCount == m_kept[static_cast<size_t>(r)] && bestCount >= 2))
            return m_cards[static_cast<size_t>(bestCard)];
        LookAhead();
        choice = Pick(false);
        if (choice < 0)
            choice = bestCard;
    } else if (scoringOptions >= 2) {
        if (best >= 6)
            return m_cards[static_cast<size_t>(bestCard)];
        const i32 total = m_view.trick->GetTotal();
        const i32 lastRank = total > 0 ? m_view.trick->RankAt(total - 1) : 0;
        // With no answer to fear, pairing the last card while holding another of its rank sets up
        // three of a kind. At a count of 12 on a four, two fours bring it to 20, within 31.
        for (i32 i = 0; i < Size(); ++i)
            if (m_count + 2 * Value(i) <= 31 && m_kept[static_cast<size_t>(Rank(i))] >= 2 && m_count > 0 && Rank(i) == lastRank)
                return m_cards[static_cast<size_t>(i)];
        return m_cards[static_cast<size_t>(bestCard)];
    } else {
        ScoreQuietCards();
        choice = Pick(true);
    }
    // Reached just when Pick made the choice. Half the time at low skill the runner-up is played.
    if (m_view.skill <= 1 && m_runnerUp >= 0 && RandomBelow(2) != 0)
        choice = m_runnerUp;
    return m_cards[static_cast<size_t>(choice)];
}

void PegChoice::LookAhead()
{
    i32 best = 0;
    for (i32 i = 0; i < Size(); ++i)
        best = std::max(best, m_cards[static_cast<size_t>(i)]->playable ? m_immediate[static_cast<size_t>(i)] : 0);
    i32 firstRank = 0;
    i32 otherRank = 0;
    for (i32 i = 0; i < Size(); ++i) {
        const bool bestOne = m_cards[static_cast<size_t>(i)]->playable && m_immediate[static_cast<size_t>(i)] == best;
        i32& score = m_score[static_cast<size_t>(i)];
        score = bestOne ? 0 : kNone;
        if (!bestOne)
            continue;
        const i32 after = m_count + Value(i);
        // The highest rank the opponent could add. Up to nine, rank and value agree, so after 24
        // the limit is 7; with room for 10 or more, ten to king all fit and the limit is 13.
        i32 lim = 31 - after;
        if (lim >= 10)
            lim = 13;
        if (m_oppMin > lim)
            continue;
        const CribCard& card = *m_cards[static_cast<size_t>(i)];
        // A rank already rated is not rated again. Its copy starts from kNone and gains just the
        // player's own follow-ups, which keeps it behind the first.
        if (Rank(i) == firstRank || Rank(i) == otherRank) {
            score = kNone;
            for (i32 j = 0; j < Size(); ++j)
                if (j != i && after + Value(j) <= 31)
                    score += Trial(card, m_cards[static_cast<size_t>(j)]);
            continue;
        }
        (firstRank == 0 ? firstRank : otherRank) = Rank(i);
        for (i32 q = m_oppMin; q <= lim; ++q) {
            const i32 unseen = m_unseen[static_cast<size_t>(q)];
            const CribCard& probe = Probe(q);
            // Each possible answer is weighted by how many such cards are unseen: if three are
            // unseen and the answer scores 2, the card loses 6, and a reply worth 5 then wins back
            // 15.
            score -= Trial(card, &probe) * unseen;
            score += BestOwnReply(i, after + CribCard::CountValueOfRank(q)) * unseen;
        }
    }
}

void PegChoice::ScoreQuietCards()
{
    for (i32 i = 0; i < Size(); ++i) {
        m_score[static_cast<size_t>(i)] = -200;
        if (m_cards[static_cast<size_t>(i)]->playable)
            ScoreQuietCard(i);
    }
}

void PegChoice::ScoreQuietCard(i32 i)
{
    i32& score = m_score[static_cast<size_t>(i)];
    score = 0;
    const CribCard& card = *m_cards[static_cast<size_t>(i)];
    const i32 v = Value(i);
    const i32 r = Rank(i);
    const i32 after = m_count + v;
    // The opponent cannot answer, so the rating is just the best points the player's own next card
    // could make.
    if (!OpponentCanAnswer(after + m_oppMin <= 31)) {
        i32 own = 0;
        for (i32 j = 0; j < Size(); ++j)
            if (j != i && after + Value(j) <= 31)
                own = std::max(own, Trial(card, &Probe(Rank(j))));
        score += own;
        return;
    }
    // Aces and twos are marked down so that they tend to be kept for later in the count.
    if (r == 1)
        score -= 6;
    if (r == 2)
        score -= 4;
    bool othersAreFives = true;
    for (i32 j = 0; j < Size(); ++j)
        othersAreFives = othersAreFives && (j == i || Rank(j) == 5);
    if (m_view.opponent->GetUnplayedCount() >= 2 && after >= 17 && othersAreFives)
        score -= 3;
    if (r == 11 && after <= 21 && m_player.isDealer)
        score -= 1;
    if (after >= 22) {
        if (HoldsOtherOfRank(i, 31 - after))
            score += 1;
        else if (HoldsOtherOfRank(i, r) && after + v <= 31)
            score += 1;
    }
    // Supposes the opponent answers with a ten-value card. After 15 the count would be 25, so
    // another six in hand earns 2 for making 31; after 4 it would be 14, and an ace earns 2 for
    // making 15.
    const i32 t = after + 10;
    if (t >= 21 && t <= 30) {
        const i32 d = 31 - t;
        i32 c = 0;
        // This count includes card i itself, so when its own value is the one wanted a second such
        // card is needed.
        for (i32 j = 0; j < Size(); ++j)
            c += Value(j) == d ? 1 : 0;
        if (c > 1 || (c > 0 && v != d))
            score += 2;
    } else if (t >= 11 && t <= 14 && HoldsOtherOfRank(i, 15 - t)) {
        score += 2;
    }
    // The opponent could reach 15 or 31 with one card. Counts of 5 and 21 cost most, since any
    // ten-value card does it: leading a five gives 5 and loses 12.
    const bool danger = (after >= 21 && m_oppMin <= 31 - after) || (after >= 5 && after <= 14 && m_oppMin <= 15 - after);
    if (danger) {
        score -= after == 5 || after == 21 ? 12 : after > 21 ? 2 : 4;
        // A card of the same rank would pair and also make 15 or 31. Playing a seven on 1 gives 8,
        // and another seven makes 15.
        if (after + v == 15 || after + v == 31)
            score -= 8;
        if (after < 15) {
            const i32 s = Trial(card, &Probe(15 - after));
            if (s > 4)
                score -= 2 * s - 4;
            // Relies on the probe still being the card that made 15 in the trial just above.
            score += 2 * BestOwnReply(i, 15);
        } else if (after > 21) {
            const i32 s = Trial(card, &Probe(31 - after));
            if (s > 4)
                score -= 4 * s - 8;
        } else {
            // In this branch the count is exactly 21, so ten to king are each tried and the worst
            // reply counts.
            i32 m = 0;
            for (i32 q = 10; q <= 13; ++q)
                m = std::max(m, Trial(card, &Probe(q)));
            if (m > 4)
                score -= m - 2;
        }
    }
    // Now the opponent pairs the card. A four led with three fours unseen loses 3; holding a
    // seven, which takes the resulting 8 to 15, wins the 3 back.
    const i32 t2 = after + v;
    if (t2 <= 31) {
        const i32 u = m_unseen[static_cast<size_t>(r)];
        score -= u;
        if (HoldsOtherOfRank(i, r) && t2 + v <= 31)
            score += 2;
        if (t2 > 5 && t2 < 15 && HoldsOtherOfRank(i, 15 - t2))
            score += u;
        if (t2 > 21 && t2 < 31 && HoldsOtherOfRank(i, 31 - t2))
            score += u;
    }
}

i32 PegChoice::Pick(bool lastOnTie) const
{
    i32 best = kNone;
    i32 winner = -1;
    m_runnerUp = -1;
    for (i32 i = 0; i < Size(); ++i) {
        const i32 s = m_score[static_cast<size_t>(i)];
        if (!m_cards[static_cast<size_t>(i)]->playable)
            continue;
        if (s > best || (lastOnTie && s == best)) {
            // The runner-up is the card that led before the winner, not always the second best:
            // ratings 3, 5, 4 give the 3. It stays -1 when the first playable card wins.
            m_runnerUp = winner;
            best = s;
            winner = i;
        }
    }
    return winner;
}

}  // namespace

CribCard* ChoosePeggingCard(CribPlayer& player, const CribPegView& view)
{
    // A fresh chooser for each call, so no ratings carry over; the hand's order and the cards'
    // playable flags do stay changed.
    PegChoice choice(player, view);
    return choice.Choose();
}
