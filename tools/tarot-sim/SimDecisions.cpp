/*
 * Answers the game's requests for bids, discards, declarations and cards by comparing the seat
 * with m_randomSeat: that seat draws from m_random among the choices tarotState allows, and other
 * seats go to m_ai. Bids and declarations from both routes then meet in the same transcript lines,
 * while discards and played cards are not written here.
 */
#include "SimDecisions.h"

#include "SimRandomSeat.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotState.h"

#include <string>
#include <vector>

namespace {

// Stops at the first EMPTY_CARD, so cards after a gap would not be listed. The leading space lets
// callers join the list straight to a label.
std::string CardList(const u16* cards, int n)
{
    std::string list;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        list += ' ' + GetTarotCardText(cards[i]);
    return list;
}

} // namespace

int SimDecisions::RandomBid()
{
    const int highest = tarotState->GetHighestBid(nullptr);
    // Pass, or one of the contracts above the highest.
    const int choice = Below(TAROT_GARDE_CONTRE - highest + 1);
    // With a highest bid of 2, Below(3) gives 0, 1 or 2, meaning a pass, 3 or 4. At garde contre
    // only 0 can be drawn, so the seat passes.
    return choice == 0 ? TAROT_PASS : highest + choice;
}

int SimDecisions::ChooseBid(int seat, int level)
{
    int bid = 0;
    if (seat == m_randomSeat) {
        bid = RandomBid();
    } else {
        bid = m_ai.ChooseBid(seat, level);
        // Counted in this branch only, so the random seat's bids stay out of the statistics.
        ++declared.bids[bid];
    }
    m_transcript.Print("bid %d %d\n", seat, bid);
    return bid;
}

void SimDecisions::RandomDiscard(int seat)
{
    const TarotRecord& r = tarotState->GetRecord();
    for (int placed = 0; placed < TAROT_CHIEN_SIZE; ++placed) {
        const CardCode card = SimRandomLegalCard(
            r.players[seat].hand, TAROT_MAX_HAND,
            [&](CardCode c) {
                int reason = 0;
                return tarotState->CanDiscardCard(c, r.chien, r.players[seat].hand, &reason, false);
            },
            [this](int n) { return Below(n); });
        // With no card allowed, the discard ends with fewer than six placed.
        if (card == EMPTY_CARD)
            return;
        tarotGame->TransferChienCard(card, false);
    }
}

void SimDecisions::DiscardChien(int seat, int level)
{
    if (seat == m_randomSeat)
        RandomDiscard(seat);
    else
        m_ai.DiscardChien(seat, level);
}

int SimDecisions::RandomDeclarations(int seat, bool* misere)
{
    // Below(2) is drawn only when a misère is allowed, so the hand decides how many numbers this
    // seat takes from its generator.
    TarotState& s = *tarotState;
    *misere = s.CanDeclareMisere(seat) && Below(2) == 1;
    if (*misere)
        s.SetMisere(seat, true);
    // A seat holding level 2 draws 0, 1 or 2; one holding none can only draw 0.
    const int level = Below(s.GetPoigneeLevelHeld(seat) + 1);
    s.SetPoigneeLevel(seat, level);
    if (level > 0)
        s.ChoosePoigneeCards(seat, level);
    return level;
}

void SimDecisions::MakeDeclarations(int seat, int level)
{
    const TarotRecord& r = tarotState->GetRecord();
    bool misere = false;
    int poignee = 0;
    if (seat == m_randomSeat) {
        poignee = RandomDeclarations(seat, &misere);
    } else {
        m_ai.MakeDeclarations(seat, level);
        // The computer player returns nothing, so its choices are read back from the record.
        misere = r.players[seat].misere != 0;
        poignee = r.players[seat].poigneeLevel;
    }
    if (misere)
        ++declared.miseres;
    std::string shown;
    if (poignee > 0) {
        ++declared.poignees[poignee];
        shown = " shown" + CardList(r.players[seat].poigneeCards, TAROT_POIGNEE_CARDS);
    }
    m_transcript.Print("declare %d poignee %d misere %d%s\n", seat, poignee, misere ? 1 : 0, shown.c_str());
}

CardCode SimDecisions::ChooseCard(int seat, int level)
{
    if (seat != m_randomSeat)
        return m_ai.ChooseCard(seat, level);
    return SimRandomLegalCard(
        tarotState->GetRecord().players[seat].hand, TAROT_MAX_HAND,
        [seat](CardCode c) {
            int reason = 0;
            return tarotState->CanPlayCard(seat, c, &reason);
        },
        [this](int n) { return Below(n); });
}
