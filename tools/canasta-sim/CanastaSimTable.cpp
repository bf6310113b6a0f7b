/*
 * Checks the simulated game from outside and writes its transcript. A deal saves the scores and
 * the deck order; the hooks for takes, melds and discards put each move to the rules' tests, and
 * the cards are counted again at several points of the hand. EndOfHand then rebuilds the hand's
 * score from the cards on the table and compares it with the game's own. A failed check is counted
 * and printed, and play goes on, so one run can report many.
 */
#include "CanastaSimTable.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The table of card values, kept here apart from the game's.
int Value(CardCode card)
{
    const int rank = GetRank(card);
    if (rank == JOKER)
        return 50;
    // The ace must be caught before the test for 8 and above, which would give it 10. A nine is
    // worth 10, a seven 5.
    if (rank == TWO || rank == ACEHIGH)
        return 20;
    if (rank >= 8)
        return 10;
    return 5;
}

// Brings a card array to a form that compares by content: empty places are dropped and the order
// no longer matters, while repeated cards stay repeated.
std::vector<CardCode> Sorted(const CardCode* cards, int n)
{
    std::vector<CardCode> list(cards, cards + n);
    list.erase(std::remove(list.begin(), list.end(), EMPTY_CARD), list.end());
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

CanastaSimTable::CanastaSimTable(CanastaState& state, SimTranscript& transcript)
    : CanastaHeadlessHost(state), m_transcript(transcript)
{
}

void CanastaSimTable::Violation(const char* what)
{
    ++counts.violations;
    const CanastaRecord& r = m_state.Current();
    std::fprintf(stderr, "violation: %s (game %d hand %d)\n", what, r.gameNumber, r.handNumber);
}

// Runs its checks and writes the hand's heading before the base class deals, so the heading
// precedes the lines the deal writes.
void CanastaSimTable::RunDealScript()
{
    const CanastaRecord& r = m_state.Current();
    // Play stops at 5,000, so a new hand must find both scores below it.
    if (r.score[0] >= 5000 || r.score[1] >= 5000)
        Violation("a hand dealt after the game was won");
    if (r.handNumber == 1)
        m_transcript.Print("game %d\n", ++counts.games);
    ++counts.hands;
    // EndOfHand adds its own count of the hand to these, so they must be taken before the hand
    // changes the score.
    m_scoreBefore[0] = r.score[0];
    m_scoreBefore[1] = r.score[1];
    m_stockOut = false;
    m_transcript.Print("hand %d dealer %d first %d scores %d %d minimum %d %d\n", r.handNumber, r.dealer,
                       r.currentSeat, r.score[0], r.score[1], r.initialMeldMinimum[0], r.initialMeldMinimum[1]);
    CanastaHeadlessHost::RunDealScript();
}

void CanastaSimTable::Dealt(const CardCode order[CANASTA_CARDS])
{
    // CheckCards measures every later position against this copy.
    std::copy(order, order + CANASTA_CARDS, m_deck);
    m_transcript.Print("deck%s\n", SimCardList(order, CANASTA_CARDS).c_str());
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        m_transcript.Print("deal %d%s\n", seat, SimCardList(m_state.Seat(seat).hand, 11).c_str());
    CheckCards();
}

void CanastaSimTable::Drew(int seat, CardCode card, bool replacement)
{
    m_transcript.Print("%s %d %s\n", replacement ? "replace" : "draw", seat, SimCardText(card).c_str());
}

void CanastaSimTable::TurnedUp(CardCode card) { m_transcript.Print("upcard %s\n", SimCardText(card).c_str()); }

void CanastaSimTable::WillTakePile(int seat, CardCode top)
{
    int code = 0;
    if (!m_state.CanTakePile(seat, top, code))
        Violation("a pile taken that the rules refuse");
    ++counts.pilesTaken;
    m_transcript.Print("take %d %s %d\n", seat, SimCardText(top).c_str(), GetRank(top));
}

void CanastaSimTable::WillMeld(int seat, CardCode card, int slot)
{
    // Red threes have a slot of their own and skip the meld tests, so this branch returns early.
    if (slot == CANASTA_RED_THREE_SLOT) {
        if (!IsRedThree(card))
            Violation("a card other than a red three laid into the red-three slot");
        m_transcript.Print("redthree %d %s\n", seat, SimCardText(card).c_str());
        return;
    }
    int code = 0;
    if (!m_state.CanPlayToMeld(seat, card, slot, code))
        Violation("a meld that the rules refuse");
    const bool natural = !IsWildCard(card);
    // A wild card may stand in another rank's slot; a natural card may not.
    if (natural && CanastaCardSlot(card) != slot)
        Violation("a natural card melded to another rank");
    // Whether black threes were allowed shows only when the turn's plays are done, so the meld is
    // just noted here.
    if (slot == CANASTA_BLACK_THREE_SLOT)
        m_blackThrees = true;
    m_transcript.Print("meld %d %s %d\n", seat, SimCardText(card).c_str(), slot);
}

void CanastaSimTable::PickedUp(int seat, int count)
{
    m_transcript.Print("pickup %d %d\n", seat, count);
    CheckCards();
}

void CanastaSimTable::WillDiscard(int seat, CardCode card)
{
    int code = 0;
    if (!m_state.CanDiscard(seat, card, code))
        Violation("a discard that the rules refuse");
    // A nonzero takingPile means the top card was taken but the rest of the pile has not yet been
    // picked up.
    if (m_state.Seat(seat).takingPile != 0)
        Violation("a discard before the pile was picked up");
    m_transcript.Print("discard %d %s\n", seat, SimCardText(card).c_str());
}

void CanastaSimTable::RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard)
{
    // Cleared before the base class plays the cards, because WillMeld sets it during that call and
    // the test below reads it afterwards.
    m_blackThrees = false;
    CanastaHeadlessHost::RunPlaySequenceScript(seat, plan, discard);
    if (m_blackThrees && m_state.CountHand(seat) > 0)
        Violation("black threes melded without going out");
    CheckCards();
}

void CanastaSimTable::TookBack(int seat) { m_transcript.Print("takeback %d\n", seat); }

// Called after every step, so it reports changes and not states: each value is compared with the
// one kept from the last call. A question that stays open for five steps is counted once.
void CanastaSimTable::AfterStep()
{
    const CanastaRecord& r = m_state.Current();
    if (r.askPartnerState == 1 && m_askState != 1) {
        ++counts.questions;
        m_transcript.Print("ask %d\n", r.currentSeat);
    }
    m_askState = r.askPartnerState;
    for (int seat = 0; seat < CANASTA_SEATS; ++seat) {
        const int answer = r.seats[seat].partnerAnswer;
        // The stored answer is updated even when it falls back to -1, so the same answer given to
        // a later question counts as new.
        if (answer != m_answers[seat] && answer != -1) {
            ++(answer == 1 ? counts.answersYes : counts.answersNo);
            // The answer is kept in the asking seat's record, and the line names the partner who
            // gave it.
            m_transcript.Print("answer %d %s\n", GetPartnerSeat(seat), answer == 1 ? "yes" : "no");
        }
        m_answers[seat] = answer;
    }
    // m_stockOut holds the report to one per hand; RunDealScript clears it.
    if (r.handEndedByStock != 0 && !m_stockOut) {
        m_stockOut = true;
        ++counts.stockOuts;
        m_transcript.Print("stockout\n");
    }
}

// Every card of the deal is in one place: hands, melds, stock and pile hold the deck exactly.
void CanastaSimTable::CheckCards()
{
    const CanastaRecord& r = m_state.Current();
    std::vector<CardCode> all;
    auto add = [&](const CardCode* cards, int n) {
        for (int i = 0; i < n; ++i)
            if (cards[i] != EMPTY_CARD)
                all.push_back(cards[i]);
    };
    for (const CanastaSeatRecord& seat : r.seats)
        add(seat.hand, CANASTA_CARDS);
    for (int p = 0; p < 2; ++p)
        for (int slot = 0; slot < CANASTA_SLOTS; ++slot)
            add(r.melds[p][slot], CANASTA_SLOT_SIZE);
    add(r.stock, CANASTA_CARDS);
    add(r.discardPile, CANASTA_CARDS);
    std::sort(all.begin(), all.end());
    if (all != Sorted(m_deck, CANASTA_CARDS))
        Violation("a card lost or doubled");
}

// The partnership with an empty hand (1 when both), -1 none.
int CanastaSimTable::WentOut() const
{
    int wentOut = -1;
    // Hands are filled from the front, so an empty first place means an empty hand.
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        if (m_state.Seat(seat).hand[0] == EMPTY_CARD)
            wentOut = std::max(wentOut, seat % 2);
    return wentOut;
}

// The hand's score by the table: melds, black threes, cards left in hand, canastas, red threes,
// going out. parts: melds, threes, in hand, mixed, natural, red, out.
int CanastaSimTable::ExpectedHandScore(int p, int parts[7]) const
{
    const CanastaRecord& r = m_state.Current();
    int melds = 0, mixed = 0, natural = 0;
    for (int slot = FOUR; slot <= ACEHIGH; ++slot) {
        const CardCode* meld = r.melds[p][slot];
        int n = 0, wild = 0;
        for (int i = 0; i < CANASTA_SLOT_SIZE && meld[i] != EMPTY_CARD; ++i, ++n) {
            melds += Value(meld[i]);
            wild += IsWildCard(meld[i]);
        }
        // Seven cards make a canasta, and a single wild card makes it mixed. A longer meld still
        // counts once.
        if (n >= 7)
            (wild > 0 ? mixed : natural) += 1;
    }
    int threes = 0;
    for (int i = 0; i < CANASTA_SLOT_SIZE && r.melds[p][CANASTA_BLACK_THREE_SLOT][i] != EMPTY_CARD; ++i)
        threes += 5;
    int inHand = 0;
    for (int seat = p; seat < CANASTA_SEATS; seat += 2)
        for (int i = 0; i < CANASTA_CARDS && r.seats[seat].hand[i] != EMPTY_CARD; ++i)
            inHand += Value(r.seats[seat].hand[i]);
    int reds = 0;
    for (int i = 0; i < CANASTA_SLOT_SIZE && r.melds[p][CANASTA_RED_THREE_SLOT][i] != EMPTY_CARD; ++i)
        ++reds;
    // Three red threes are worth 300, all four 800; without an initial meld the same amount is
    // lost.
    int red = reds == 4 ? 800 : 100 * reds;
    if (r.hasInitialMeld[p] == 0)
        red = -red;
    int out = 0;
    const int wentOut = WentOut();
    // Going out earns 200 when neither partner had melded in an earlier turn, otherwise 100. Seats
    // p and p + 2 are the partners.
    if (wentOut == p)
        out = r.seats[p].hasMeldedEarlier == 0 && r.seats[p + 2].hasMeldedEarlier == 0 ? 200 : 100;
    const int values[7] = {melds, threes, inHand, 300 * mixed, 500 * natural, red, out};
    std::copy(values, values + 7, parts);
    return melds + threes - inHand + 300 * mixed + 500 * natural + red + out;
}

bool CanastaSimTable::EndOfHand()
{
    const CanastaRecord& r = m_state.Current();
    CheckCards();
    const int wentOut = WentOut();
    if (wentOut != -1) {
        ++counts.goingsOut;
        if (r.seats[wentOut].hasMeldedEarlier == 0 && r.seats[wentOut + 2].hasMeldedEarlier == 0)
            ++counts.concealed;
    }
    for (int p = 0; p < 2; ++p) {
        int parts[7];
        const int hand = ExpectedHandScore(p, parts);
        const int total = m_scoreBefore[p] + hand;
        // Compares running totals, so an error in the game's scoring shows in the hand where it
        // happens.
        if (total != r.score[p])
            Violation("a hand not scored by the table");
        counts.handScoreSum[p] += hand;
        // The parts hold points, so they are divided back into numbers: 600 for mixed canastas is
        // two of them.
        counts.canastas += (parts[3] / 300) + (parts[4] / 500);
        m_transcript.Print("score %d melds %d threes %d inhand %d mixed %d natural %d red %d out %d hand %d total %d\n", p,
                           parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], hand, total);
    }
    // Worked out from the scores alone and then held against the game's own verdict.
    const bool over = r.score[0] >= 5000 || r.score[1] >= 5000;
    if (over != m_state.IsGameOver())
        Violation("the game's end not at 5,000");
    if (!over)
        return false;
    // Both sides can pass 5,000 in the same hand; the higher total wins and equal totals are a
    // tie.
    const int winner = r.score[0] == r.score[1] ? -1 : r.score[0] > r.score[1] ? 0 : 1;
    if (winner == -1)
        ++counts.ties;
    else
        ++counts.gamesWon[winner];
    if (winner == -1)
        m_transcript.Print("end winner tie totals %d %d\n", r.score[0], r.score[1]);
    else
        m_transcript.Print("end winner %d totals %d %d\n", winner, r.score[0], r.score[1]);
    return true;
}
