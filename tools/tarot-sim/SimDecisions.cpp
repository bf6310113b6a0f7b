#include "SimDecisions.h"

#include "SimRandomSeat.h"
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotState.h"

#include <string>
#include <vector>

namespace {

std::string CardList(const u16* cards, int n)
{
    std::string list;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        list += ' ' + GetTarotCardText(cards[i]);
    return list;
}

} // namespace

int SimDecisions::ChooseBid(int seat, int)
{
    const int highest = tarotState->GetHighestBid(nullptr);
    // Pass, or one of the contracts above the highest.
    const int choice = Below(TAROT_GARDE_CONTRE - highest + 1);
    const int bid = choice == 0 ? TAROT_PASS : highest + choice;
    m_transcript.Print("bid %d %d\n", seat, bid);
    return bid;
}

void SimDecisions::DiscardChien(int seat, int)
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
        if (card == EMPTY_CARD)
            return;
        tarotGame->TransferChienCard(card, false);
    }
}

void SimDecisions::MakeDeclarations(int seat, int)
{
    TarotState& s = *tarotState;
    const bool misere = s.CanDeclareMisere(seat) && Below(2) == 1;
    if (misere) {
        s.SetMisere(seat, true);
        ++declared.miseres;
    }
    const int level = Below(s.GetPoigneeLevelHeld(seat) + 1);
    s.SetPoigneeLevel(seat, level);
    std::string shown;
    if (level > 0) {
        s.ChoosePoigneeCards(seat, level);
        ++declared.poignees[level];
        shown = " shown" + CardList(s.GetRecord().players[seat].poigneeCards, TAROT_POIGNEE_CARDS);
    }
    m_transcript.Print("declare %d poignee %d misere %d%s\n", seat, level, misere ? 1 : 0, shown.c_str());
}

CardCode SimDecisions::ChooseCard(int seat, int)
{
    return SimRandomLegalCard(
        tarotState->GetRecord().players[seat].hand, TAROT_MAX_HAND,
        [seat](CardCode c) {
            int reason = 0;
            return tarotState->CanPlayCard(seat, c, &reason);
        },
        [this](int n) { return Below(n); });
}
