/*
 * Runs the life cycle of a Tarot game on three copies of one record: the live one, the start of
 * the hand, and a backup held during a replay. NewGame resets the scores and calls NewHand, which
 * clears the hand's data, shuffles a deck and saves the result before any card is dealt.
 * ReplayToTrick goes back to that saved start and carries over what the backup knows up to the
 * chosen trick; EndReplay puts the backup back. The setters also change the leader, the talk event
 * or the sound, so their order matters.
 */
#include "games/tarot/TarotState.h"

#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotSettings.h"
#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "card/LogicalDeck.h"
#include "card/TableContext.h"

#include <cstring>

TarotState* tarotState = nullptr;

namespace {

constexpr const char* kSource = "card\\tarotstate";
// Four packets of three cards and one card for the chien.
constexpr int kCardsPerCircuit = 13;

// Taking the array by reference keeps its size, so sizeof covers the whole of it; a plain pointer
// would not compile.
template <size_t N>
void Clear(u16 (&cards)[N])
{
    std::memset(cards, 0, sizeof cards);
}

} // namespace

int GetTarotDealTarget(int dealer, int deckIndex)
{
    // Each circuit: three cards to each seat from the one after the dealer, and one to the chien
    // right after the first packet.
    const int k = deckIndex % kCardsPerCircuit;
    if (k == 3)
        return TAROT_NUM_PLAYERS;
    // Index 3 is the chien's, so later packets are counted from one card less. With dealer 2 and
    // deck index 20, k is 7 and the packet (7 - 1) / 3 = 2; seats run downwards, from 1 to 0 to 3,
    // so seat 3 gets the card.
    const int packet = k < 3 ? 0 : (k - 1) / 3;
    int seat = TarotState::GetNextSeat(dealer);
    for (int i = 0; i < packet; ++i)
        seat = TarotState::GetNextSeat(seat);
    return seat;
}

TarotState::TarotState()
{
    std::memset(&m_current, 0, sizeof m_current);
    m_handStart = m_current;
    m_replayBackup = m_current;
}

void TarotState::SetRecords(const TarotRecord& current, const TarotRecord& handStart)
{
    m_current = current;
    m_handStart = handStart;
}

bool TarotState::CheckSeat(int seat) const
{
    if (seat >= 0 && seat < TAROT_NUM_PLAYERS)
        return true;
    Assert("false", kSource, __LINE__);
    return false;
}

void TarotState::PlaySound(i32 sound) const
{
    // Calling an empty std::function would throw, so a table without sound may leave it unset.
    if (playSound)
        playSound(sound);
}

void TarotState::Init() { m_current.gamesStarted = 0; }

void TarotState::NewGame()
{
    TarotRecord& r = m_current;
    r.gamesStarted += 1;
    // NewHand adds one and moves the dealer on, so the first hand is number 1 and is dealt by the
    // seat after the one drawn here.
    r.handNumber = 0;
    r.dealer = RandomBelow(TAROT_NUM_PLAYERS);
    for (TarotPlayerRecord& p : r.players)
        p.score = 0;
    r.gameEndHandled = 0;
    NewHand();
}

void TarotState::NewHand()
{
    TarotRecord& r = m_current;
    r.handNumber += 1;
    r.trickNumber = 0;
    SetTaker(-1);
    // The dealer must move before the leader is taken from it: dealer 0 becomes 3, and seat 2
    // leads.
    r.dealer = GetNextSeat(r.dealer);
    r.leader = GetNextSeat(r.dealer);
    r.handScored = TAROT_HAND_NOT_SCORED;
    r.claimOffered = 0;
    r.trickCollected = 0;
    r.computerPaused = 0;
    r.talkEvent = TAROT_TALK_NONE;
    r.talkSeat = -1;
    r.promptSeat = -1;
    r.excuseKept = 0;
    r.phase = TAROT_PHASE_DEAL;
    r.poigneeShownSeat = -1;
    r.poigneeShownLevel = 0;
    r.coin = RandomBelow(2) != 0;
    Clear(r.chien);
    Clear(r.originalChien);
    Clear(r.takerHandAtContract);
    FillDeck();
    for (TarotTrickRecord& t : r.tricks) {
        t.leader = -1;
        Clear(t.cards);
    }
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        TarotPlayerRecord& p = r.players[seat];
        p.bid = TAROT_NO_BID;
        Clear(p.hand);
        Clear(p.poigneeCards);
        Clear(p.won);
        // With these values the three setters only store: no sound, no talk event, and the leader
        // set above stays.
        SetPoigneeLevel(seat, -1);
        SetMisere(seat, false);
        SetSlamAnnounced(seat, false);
    }
    ClearCardsPlayed();
    // Saved with the deck shuffled but the hands still empty, so a replay can repeat the same deal
    // from the start.
    m_handStart = m_current;
}

void TarotState::ClearCardsPlayed()
{
    for (TarotPlayerRecord& p : m_current.players)
        p.cardPlayed = EMPTY_CARD;
}

void TarotState::FillDeck()
{
    LogicalDeck deck;
    deck.Create(DECK_TAROT);
    deck.Shuffle(true, nullptr);
    for (u16& card : m_current.deck)
        card = deck.DealCard();
}

void TarotState::DistributeDeck()
{
    TarotRecord& r = m_current;
    for (int i = 0; i < TAROT_DECK_SIZE; ++i) {
        const int target = GetTarotDealTarget(r.dealer, i);
        if (target == TAROT_NUM_PLAYERS)
            AddCardToArray(r.chien, TAROT_CHIEN_SIZE, r.deck[i]);
        else
            AddCardToArray(r.players[target].hand, TAROT_MAX_HAND, r.deck[i]);
    }
}

void TarotState::SortHand(int seat)
{
    if (CheckSeat(seat))
        SortCardsBySuitOrder(m_current.players[seat].hand, TAROT_MAX_HAND, TAROT_SUIT_ORDER);
}

bool TarotState::CanDiscard()
{
    TableContext& table = GetTableContext();
    if (table.IsReplaying())
        return false;
    if (m_current.handNumber != 1)
        return false;
    // Bids of computer players do not count; the first human bid ends the chance to discard.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (table.IsPlayerHuman(seat) && m_current.players[seat].bid != TAROT_NO_BID)
            return false;
    return true;
}

int TarotState::GetTeam(int seat) const
{
    if (!CheckSeat(seat))
        return TAROT_TEAM_NONE;
    if (m_current.taker == -1)
        return TAROT_TEAM_NONE;
    return seat == m_current.taker ? TAROT_TEAM_TAKER : TAROT_TEAM_DEFENCE;
}

bool TarotState::IsTeamHuman(int team) const
{
    if (m_current.taker == -1) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        if (GetTeam(seat) == team && GetTableContext().IsPlayerHuman(seat))
            return true;
    return false;
}

CardCode TarotState::GetPlayerCardPlayed(int seat) const
{
    return CheckSeat(seat) ? m_current.players[seat].cardPlayed : EMPTY_CARD;
}

// Stops at the first empty slot, so the cards must stand at the front of the array without gaps.
int TarotState::CountHand(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    int n = 0;
    while (n < TAROT_MAX_HAND && m_current.players[seat].hand[n] != EMPTY_CARD)
        ++n;
    return n;
}

void TarotState::SetTaker(int seat)
{
    TarotRecord& r = m_current;
    r.taker = seat;
    if (seat == -1)
        return;
    if (!CheckSeat(seat)) {
        r.taker = -1;
        return;
    }
    if (TarotSettings::GetTakerLeads())
        r.leader = seat;
    // Keeps the chien and the taker's hand as they are at this moment, so cards must not move
    // between them before the call.
    std::memcpy(r.originalChien, r.chien, sizeof r.chien);
    std::memcpy(r.takerHandAtContract, r.players[seat].hand, sizeof r.takerHandAtContract);
    if (GetHighestBid(nullptr) < TAROT_GARDE_SANS) {
        r.talkEvent = TAROT_TALK_TAKER;
        r.talkSeat = seat;
    }
}

void TarotState::SetSlamAnnounced(int seat, bool on)
{
    if (!CheckSeat(seat))
        return;
    TarotRecord& r = m_current;
    r.players[seat].slamAnnounced = on;
    // The announcer takes the lead, whoever had it; switching the slam off does not give it back.
    if (on) {
        r.leader = seat;
        PlaySound(TAROT_SOUND_DECLARATION);
        r.talkEvent = TAROT_TALK_SLAM;
        r.talkSeat = seat;
    }
}

void TarotState::SetPoigneeLevel(int seat, int level)
{
    if (!CheckSeat(seat))
        return;
    TarotRecord& r = m_current;
    r.players[seat].poigneeLevel = level;
    if (level > 0) {
        PlaySound(TAROT_SOUND_DECLARATION);
        r.talkEvent = TAROT_TALK_POIGNEE;
        r.talkSeat = seat;
    }
}

void TarotState::SetMisere(int seat, bool on)
{
    if (!CheckSeat(seat))
        return;
    TarotRecord& r = m_current;
    r.players[seat].misere = on;
    // A poignee already announced keeps the talk event, and no second sound is played; the misère
    // itself is stored either way.
    if (on && r.talkEvent != TAROT_TALK_POIGNEE) {
        PlaySound(TAROT_SOUND_DECLARATION);
        r.talkEvent = TAROT_TALK_MISERE;
        r.talkSeat = seat;
    }
}

void TarotState::ReplayToTrick(int trick, bool fromBidding)
{
    if (trick < 1 || trick > TAROT_NUM_TRICKS) {
        Assert("false", kSource, __LINE__);
        return;
    }
    m_replayBackup = m_current;
    m_current = m_handStart;
    const TarotRecord& b = m_replayBackup;
    TarotRecord& r = m_current;
    // A replay of trick 1 from the bidding keeps the bare start of the hand, with no taker and no
    // bids, so the auction can run again.
    if (!(trick == 1 && fromBidding)) {
        SetTaker(b.taker);
        // SetTaker has just copied a chien and a hand that are still empty at the saved start, so
        // the real ones are brought over from the backup.
        std::memcpy(r.chien, b.chien, sizeof r.chien);
        std::memcpy(r.originalChien, b.originalChien, sizeof r.originalChien);
        std::memcpy(r.takerHandAtContract, b.takerHandAtContract, sizeof r.takerHandAtContract);
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            TarotPlayerRecord& p = r.players[seat];
            const TarotPlayerRecord& q = b.players[seat];
            p.bid = q.bid;
            SetPoigneeLevel(seat, q.poigneeLevel);
            SetMisere(seat, q.misere != 0);
            SetSlamAnnounced(seat, q.slamAnnounced != 0);
            std::memcpy(p.poigneeCards, q.poigneeCards, sizeof p.poigneeCards);
            // Rebuilt from the cards the seat played, which gives the taker's hand as it was after
            // the discard, not as dealt.
            Clear(p.hand);
            for (int t = 0; t < TAROT_NUM_TRICKS; ++t)
                p.hand[t] = b.tricks[t].cards[seat];
            SortHand(seat);
        }
    }
    // Tricks count from 1 but their array from 0: a replay to trick 5 restores entries 0 to 3 and
    // takes their cards out of the hands.
    for (int t = 1; t < trick; ++t) {
        const TarotTrickRecord& tr = b.tricks[t - 1];
        r.tricks[t - 1] = tr;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            const CardCode card = tr.cards[seat];
            RemoveCardFromArray(r.players[seat].hand, TAROT_MAX_HAND, card);
            if (card == TAROT_EXCUSE_CARD)
                r.excuseKept = b.excuseKept;
            // The card goes to whoever holds it in the backup rather than to the trick's winner,
            // since the Excuse can stay with the side that played it.
            for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
                if (ContainsCard(b.players[s].won, TAROT_DECK_SIZE, card))
                    AddCardToArray(r.players[s].won, TAROT_DECK_SIZE, card);
        }
    }
    r.trickNumber = trick;
    // A trick not played yet in the real game keeps the leader the position has.
    if (b.tricks[trick - 1].leader != -1)
        r.leader = b.tricks[trick - 1].leader;
}

// Drops whatever the replay changed, scores included.
void TarotState::EndReplay() { m_current = m_replayBackup; }
