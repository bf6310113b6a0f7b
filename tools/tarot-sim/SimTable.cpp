/*
 * Follows each hand through the host's script callbacks, keeping its own copy of the hands and its
 * own counts of tricks and points beside the game's record. RunDealScript resets that copy, the
 * chien, play and sweep callbacks update it, and AfterStep completes it when a claim cuts the hand
 * short. EndOfHand then turns the counts into an expected score and compares it with the recorded
 * one. The overrides that replace a script or a message box also call the base host, so the flow
 * goes on. A failed check is counted and reported without stopping the run.
 */
#include "SimTable.h"

#include "SimRules.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotSettings.h"
#include "games/tarot/TarotState.h"
#include "base/LittleEndian.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

TarotRecord& Rec() { return tarotState->Record(); }

// Hands shrink and leave EMPTY_CARD in the array, so the list ends there rather than at n.
std::string CardList(const u16* cards, int n)
{
    std::string list;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        list += ' ' + GetTarotCardText(cards[i]);
    return list;
}

int Side(int seat) { return tarotState->GetTeam(seat); }

} // namespace

// Only acceptance by the reader is tested; the two restored records are dropped without being
// compared with the live one. It runs halfway through the tricks, after an exchange and at the end
// of a hand.
void SimTable::CheckSaveBlock()
{
    // The position as the room would save it must restore.
    std::vector<u8> block(TAROT_SAVE_BLOCK_SIZE);
    WriteTarotSaveBlock(Rec(), tarotState->GetHandStart(), block.data());
    TarotRecord current, start;
    const char* error = nullptr;
    // The reader may refuse without setting a message, hence the fallback text.
    if (!ReadTarotSaveBlock(block.data(), &current, &start, &error))
        Violation(error ? error : "a saved block refused");
}

void SimTable::Violation(const char* what)
{
    ++counts.violations;
    std::fprintf(stderr, "violation: %s (game %d hand %d trick %d)\n", what, Rec().gamesStarted, Rec().handNumber,
                 Rec().trickNumber);
}

// The count restarts here and not in RunDealScript because it spans the whole game; EndOfHand
// compares it with the configured number of hands.
void SimTable::StartGame(const char* header)
{
    m_transcript.Print("%s\n", header);
    m_handsThisGame = 0;
}

void SimTable::Refresh()
{
    // Four passes: the flow shows the chien and deals again.
    const TarotRecord& r = Rec();
    if (r.phase == TAROT_PHASE_CHIEN_SHOWN && r.taker == -1 && tarotState->GetNextBidder() == -1) {
        m_transcript.Print("allpass\n");
        ++counts.allPasses;
    }
}

void SimTable::RunDealScript()
{
    TarotHeadlessHost::RunDealScript();
    const TarotRecord& r = Rec();
    m_transcript.Print("hand %d dealer %d\n", r.handNumber, r.dealer);
    m_transcript.Print("deck%s\n", CardList(r.deck, TAROT_DECK_SIZE).c_str());
    // One tally runs over the four hands and the chien, so a card repeated between two of them is
    // caught as well as one repeated within a hand.
    RecordCardTally tally(IsTarotCard);
    for (int seat = 0; seat < 4; ++seat) {
        // Copies the first CountHand entries, which relies on the dealt cards standing at the
        // front of the hand array.
        m_held[seat].assign(r.players[seat].hand, r.players[seat].hand + tarotState->CountHand(seat));
        m_transcript.Print("deal %d%s\n", seat, CardList(r.players[seat].hand, TAROT_MAX_HAND).c_str());
        if (m_held[seat].size() != TAROT_HAND_SIZE || !tally.AddAll(r.players[seat].hand, TAROT_MAX_HAND))
            Violation("a hand is not 18 cards of the deck");
    }
    m_transcript.Print("chien%s\n", CardList(r.chien, TAROT_CHIEN_SIZE).c_str());
    if (!tally.AddAll(r.chien, TAROT_CHIEN_SIZE))
        Violation("the chien repeats a card");
    for (int& t : m_sideTenths)
        t = 0;
    for (int& t : m_sideTricks)
        t = 0;
    m_petitSide = 0;
    m_petitLast = false;
    m_tricksSeen = 0;
    // Lets AfterStep write the taker and contract once for the new hand.
    m_takerLogged = false;
}

// Any box that comes up while no seat has a petit sec is logged as a claim. The answer itself
// comes from the base host.
int SimTable::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    const TarotRecord& r = Rec();
    const int petitSec = tarotState->FindPetitSec();
    if (petitSec != -1) {
        m_transcript.Print("petitsec %d\n", petitSec);
        ++counts.petitSecs;
        // The holder may have got the petit alone only through the chien.
        if (r.taker != petitSec && m_held[petitSec].size() == TAROT_HAND_SIZE) {
            // This copy still has the 18 dealt cards, so it must show the petit as its one trump.
            // The Excuse is looked for separately because IsTrump does not count it.
            const auto& held = m_held[petitSec];
            const int trumps = static_cast<int>(std::count_if(held.begin(), held.end(), sim::IsTrump));
            if (trumps != 1 || std::find(held.begin(), held.end(), TAROT_PETIT) == held.end() ||
                std::find(held.begin(), held.end(), TAROT_EXCUSE_CARD) != held.end())
                Violation("a redeal without a petit sec");
        }
    } else {
        m_transcript.Print("claim %d from %d\n", r.promptSeat, r.trickNumber);
        ++counts.claims;
    }
    return TarotHeadlessHost::DoMessageBox(text, caption, flags);
}

void SimTable::RunPlayCardScript(int seat, CardCode card)
{
    const TarotRecord& r = Rec();
    std::vector<CardCode> played;
    // Walking from the leader past the cards on the table collects them in play order and stops at
    // the seat whose turn it is.
    int expected = r.leader;
    for (int i = 0; i < 4 && r.players[expected].cardPlayed != EMPTY_CARD; ++i) {
        played.push_back(r.players[expected].cardPlayed);
        expected = TarotState::GetNextSeat(expected);
    }
    if (seat != expected)
        Violation("a seat played out of turn");
    // Must come before the card is erased below, since IsLegal refuses a card that is not in the
    // hand.
    if (!sim::IsLegal(m_held[seat], played, card))
        Violation("an illegal card");
    auto& held = m_held[seat];
    held.erase(std::remove(held.begin(), held.end(), card), held.end());
    TarotHeadlessHost::RunPlayCardScript(seat, card);
}

// Tricks are numbered from 1 but stored from 0. The cards are stored by seat, so the walk starts
// at the leader to print them in play order.
void SimTable::Trick(int t, const char* suffix)
{
    const TarotTrickRecord& tr = Rec().tricks[t - 1];
    std::string line = "trick " + std::to_string(t);
    for (int i = 0, seat = tr.leader; i < 4; ++i, seat = TarotState::GetNextSeat(seat))
        line += ' ' + std::to_string(seat) + ':' + GetTarotCardText(tr.cards[seat]);
    m_transcript.Print("%s won %d%s\n", line.c_str(), tarotState->GetTrickResult(t, nullptr), suffix);
}

void SimTable::RunSweepCardsScript(int winner)
{
    const TarotRecord& r = Rec();
    const int t = r.trickNumber;
    const TarotTrickRecord& tr = r.tricks[t - 1];
    // Winner returns a position in play order, and seats turns that position back into a seat.
    std::vector<CardCode> played;
    std::vector<int> seats;
    for (int i = 0, seat = tr.leader; i < 4; ++i, seat = TarotState::GetNextSeat(seat)) {
        played.push_back(tr.cards[seat]);
        seats.push_back(seat);
    }
    // Read before this trick is added to m_sideTricks: the leader's side must already have the 17
    // others for a led Excuse to win the last one.
    const bool slamLead = t == TAROT_NUM_TRICKS && m_sideTricks[Side(tr.leader)] == TAROT_NUM_TRICKS - 1;
    const int expected = seats[sim::Winner(played, slamLead)];
    if (expected != winner)
        Violation("the wrong trick winner");
    // The counts follow the winner worked out here, not the one passed in, so they stay
    // independent of the game's result.
    const int side = Side(expected);
    ++m_sideTricks[side];
    for (int i = 0; i < 4; ++i) {
        const CardCode c = played[i];
        // Overwritten only by the trick that holds the petit, so both fields keep their value
        // until EndOfHand settles the bonus.
        if (c == TAROT_PETIT) {
            m_petitSide = side;
            m_petitLast = t == TAROT_NUM_TRICKS;
        }
        // The split is 40 tenths to the owner's side and 5 to the winner's, so the card still adds
        // 45 in all. In the last trick, or when the owner's side wins, the whole 45 goes with the
        // trick.
        if (sim::IsExcuse(c) && t < TAROT_NUM_TRICKS && Side(seats[i]) != side) {
            // Its owner keeps it and gives half a point.
            m_sideTenths[Side(seats[i])] += sim::Tenths(c) - 5;
            m_sideTenths[side] += 5;
        } else {
            m_sideTenths[side] += sim::Tenths(c);
        }
    }
    Trick(t, "");
    // AfterStep compares this count with 18 to tell a claim from a hand played out.
    ++m_tricksSeen;
    // Saved in the middle of the sweep: the trick collected, its cards still on the table.
    if (t == TAROT_NUM_TRICKS / 2)
        CheckSaveBlock();
    TarotHeadlessHost::RunSweepCardsScript(winner);
}

// The chien joins the taker's copy before the base script runs, making the 24 cards from which
// CheckDiscard expects the discard to come.
void SimTable::RunInputChienScript()
{
    const TarotRecord& r = Rec();
    for (u16 c : r.chien)
        if (c != EMPTY_CARD)
            m_held[r.taker].push_back(c);
    TarotHeadlessHost::RunInputChienScript();
}

// By now r.chien holds the discard, while the taker's copy still has those cards as well. They are
// removed only at the end, because the count of small cards has to include them.
void SimTable::CheckDiscard()
{
    const TarotRecord& r = Rec();
    auto& held = m_held[r.taker];
    int discarded = 0, trumps = 0;
    for (u16 c : r.chien) {
        if (c == EMPTY_CARD)
            continue;
        ++discarded;
        if (std::find(held.begin(), held.end(), c) == held.end())
            Violation("a discard the taker did not hold");
        if (sim::IsOudler(c) || (!sim::IsTrump(c) && GetRank(c) == TAROT_KING))
            Violation("an oudler or a king discarded");
        trumps += sim::IsTrump(c);
    }
    const int small = static_cast<int>(std::count_if(held.begin(), held.end(), [](CardCode c) {
        return !sim::IsTrump(c) && !sim::IsExcuse(c) && GetRank(c) != TAROT_KING;
    }));
    if (discarded != TAROT_CHIEN_SIZE)
        Violation("a discard of other than six cards");
    // Four small cards and two trumps make exactly six, so both trumps were needed. With five
    // small cards, two discarded trumps give seven and one of them was avoidable.
    if (trumps > 0 && small + trumps > TAROT_CHIEN_SIZE)
        Violation("a trump discarded while other cards sufficed");
    for (u16 c : r.chien)
        held.erase(std::remove(held.begin(), held.end(), c), held.end());
}

void SimTable::RunOutputChienScript()
{
    // Has to run once per exchange, as it also takes the discard out of the taker's copy.
    CheckDiscard();
    TarotHeadlessHost::RunOutputChienScript();
    m_transcript.Print("exchange%s\n", CardList(Rec().chien, TAROT_CHIEN_SIZE).c_str());
    CheckSaveBlock();
}

// Compares the cards shown with the table's copy of the hand, not with the hand in the record.
void SimTable::CheckPoignee()
{
    const TarotRecord& r = Rec();
    const int seat = r.poigneeShownSeat;
    const u16* shown = r.players[seat].poigneeCards;
    int n = 0, trumps = 0;
    bool excuse = false;
    for (int i = 0; i < TAROT_POIGNEE_CARDS && shown[i] != EMPTY_CARD; ++i) {
        ++n;
        trumps += sim::IsTrump(shown[i]);
        excuse = excuse || sim::IsExcuse(shown[i]);
        if (std::find(m_held[seat].begin(), m_held[seat].end(), shown[i]) == m_held[seat].end())
            Violation("a poignee card not held");
    }
    const int held = static_cast<int>(std::count_if(m_held[seat].begin(), m_held[seat].end(), sim::IsTrump));
    static const int kSize[] = {0, 10, 13, 15};
    // Levels 1, 2 and 3 need 10, 13 and 15 cards, all trumps or the Excuse. The Excuse may only
    // fill a gap: at level 1 it is accepted with nine trumps held, but not with ten.
    if (n != kSize[r.poigneeShownLevel] || trumps + excuse != n || (excuse && held >= n))
        Violation("a poignee of the wrong cards");
}

void SimTable::AfterStep()
{
    const TarotRecord& r = Rec();
    if (r.taker != -1 && !m_takerLogged) {
        m_takerLogged = true;
        m_transcript.Print("taker %d contract %d\n", r.taker, r.players[r.taker].bid);
        for (int seat = 0; seat < 4; ++seat)
            if (r.players[seat].slamAnnounced)
                m_transcript.Print("slam %d\n", seat);
    }
    // The hand is over although fewer than 18 tricks were swept, so the rest never went through
    // RunSweepCardsScript and must be added here.
    if (r.trickNumber == TAROT_HAND_OVER && m_tricksSeen < TAROT_NUM_TRICKS && r.taker != -1) {
        // A claim: the claimer's side takes every card still held.
        const int claimer = r.tricks[m_tricksSeen].leader;
        for (int t = m_tricksSeen + 1; t <= TAROT_NUM_TRICKS; ++t) {
            Trick(t, " claimed");
            ++m_sideTricks[Side(claimer)];
        }
        // Claimed cards never passed through RunPlayCardScript, so they are still in the table's
        // hands and can be counted from there.
        for (auto& held : m_held)
            for (CardCode c : held)
                m_sideTenths[Side(claimer)] += sim::Tenths(c);
        // Keeps later steps from adding the same claim again while the hand is still over.
        m_tricksSeen = TAROT_NUM_TRICKS;
    }
    // The button is pressed only with nothing pending and the standings closed. The poignee is
    // checked first, while its phase still lasts.
    if (!pending && !standingsOpen) {
        if (r.phase == TAROT_PHASE_POIGNEE_SHOWN)
            CheckPoignee();
        if (r.phase == TAROT_PHASE_CHIEN_SHOWN || r.phase == TAROT_PHASE_TRUMPS_SHOWN ||
            r.phase == TAROT_PHASE_POIGNEE_SHOWN)
            tarotGame->PressContinue();
    }
}

// Call once per hand, while the standings are open: it adds the chien to the side totals and
// raises the run's counts, so a second call would count twice.
bool SimTable::EndOfHand()
{
    TarotState& s = *tarotState;
    const TarotRecord& r = s.GetRecord();
    ++counts.hands;
    ++m_handsThisGame;
    CheckSaveBlock();
    int piles = 0;
    for (int seat = 0; seat < 4; ++seat)
        piles += s.GetWonPoints(seat);
    if (piles != 910)
        Violation("the piles do not hold 910 tenths");
    const int takerPoints = s.GetTakerPoints(), defence = s.GetDefenderPoints();
    // Half points are dropped on each side: 45.5 and 45.5 give 45 + 45 = 90, while 50 and 41 give
    // 91.
    if (takerPoints + defence != 90 && takerPoints + defence != 91)
        Violation("the sides' points are not 90 or 91");

    const int bid = r.players[r.taker].bid;
    // The chien counts for the taker but at garde contre.
    int chien = 0;
    for (u16 c : r.chien)
        chien += c != EMPTY_CARD ? sim::Tenths(c) : 0;
    // Must precede the filling of facts, which reads the taker's total. After an exchange these
    // cards are the taker's discard.
    m_sideTenths[bid == TAROT_GARDE_CONTRE ? TAROT_TEAM_DEFENCE : TAROT_TEAM_TAKER] += chien;
    int oudlers = 0;
    for (CardCode c : {TAROT_PETIT, TAROT_21, TAROT_EXCUSE_CARD})
        oudlers += s.GetCardWinnerTeam(c) == TAROT_TEAM_TAKER;
    sim::HandFacts facts{};
    facts.bid = bid;
    facts.takerTenths = m_sideTenths[TAROT_TEAM_TAKER];
    facts.oudlers = oudlers;
    facts.slamAnnounced = r.players[r.taker].slamAnnounced != 0;
    // Claimed tricks are included, because AfterStep has added them to the claimer's side.
    facts.slam = m_sideTricks[TAROT_TEAM_TAKER] == TAROT_NUM_TRICKS;
    // Apart from the last trick, the petit also counts in a slam when GetTrickOfPetit gives 17 and
    // excuseKept is not set. The side that won it decides the sign.
    const bool petitCounts = m_petitLast || (facts.slam && s.GetTrickOfPetit() == TAROT_NUM_TRICKS - 1 && !r.excuseKept);
    facts.petitAuBout = petitCounts ? (m_petitSide == TAROT_TEAM_TAKER ? 1 : -1) : 0;
    facts.taker = r.taker;
    for (int seat = 0; seat < 4; ++seat) {
        const int level = r.players[seat].poigneeLevel;
        // Levels 1, 2 and 3 add 20, 30 and 40, and poignees from several seats add up.
        facts.poigneeBonus += level > 0 ? 10 + 10 * level : 0;
        facts.misere[seat] = r.players[seat].misere;
    }
    // Checked before the scores, so a wrong point count is reported by itself and not only through
    // the score differences it causes.
    if (facts.takerTenths / 10 != takerPoints)
        Violation("the taker's points differ from the table's count");
    const std::vector<int> expected = sim::Score(facts);
    int sum = 0;
    for (int seat = 0; seat < 4; ++seat) {
        sum += r.handScores[seat];
        if (expected[seat] != r.handScores[seat])
            Violation("a hand score differs from the rules");
    }
    if (sum != 0)
        Violation("the hand scores do not sum to 0");

    static const int kTarget[] = {56, 51, 41, 36};
    const int target = kTarget[oudlers];
    // The statistics below use the game's own points, not the table's count.
    const bool made = takerPoints >= target;
    ++counts.contracts[bid];
    ++(made ? counts.made : counts.failed);
    counts.madeBy[bid] += made;
    counts.slams += facts.slam;
    for (int seat = 0; seat < 4; ++seat)
        counts.handTotals[seat] += r.handScores[seat];
    m_transcript.Print("points taker %d target %d oudlers %d made %d diff %d\n", takerPoints, target, oudlers,
                       made ? 1 : 0, made ? takerPoints - target : target - takerPoints);
    m_transcript.Print("score %d %d %d %d totals %d %d %d %d\n", r.handScores[0], r.handScores[1], r.handScores[2],
                       r.handScores[3], r.players[0].score, r.players[1].score, r.players[2].score,
                       r.players[3].score);
    // Read before CloseStandings lets the game move on, then kept for the caller.
    const bool over = s.IsGameOver();
    if (over) {
        ++counts.games;
        const int winner = s.GetLeadingPlayer();
        const bool tie = s.IsLeadTied();
        m_transcript.Print("end winner %d tie %d\n", winner, tie ? 1 : 0);
        if (tie)
            ++counts.ties;
        else
            ++counts.wins[winner];
        for (int seat = 0; seat < 4; ++seat)
            counts.totals[seat] += r.players[seat].score;
        // The number of hands is fixed only in this end mode, so games that end another way skip
        // the check.
        if (TarotSettings::GetGameEndMode() == TAROT_END_BY_HANDS && m_handsThisGame != TarotSettings::GetNumberOfHands())
            Violation("a game of the wrong number of hands");
    }
    tarotGame->CloseStandings();
    return over;
}
