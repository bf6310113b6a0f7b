// The saved game: the table written into the record, and rebuilt from a checked one.
#include "games/cribbage/CribGame.h"

#include "card/TableContext.h"
#include "games/cribbage/CribSettings.h"

#include <algorithm>

namespace {

// Converts the running game to a flat record and back. Cards are stored as slots in the deck
// order, with CRIB_NO_CARD for an empty place, so the restore has to set the deck order before it
// looks up any card. It then rebuilds settings, players, hands and crib, and replays the pegged
// cards through the trick to regain the count. The bits in countStarts tell the replay where each
// new count began.
constexpr i32 kDealtTop = 39;  // twelve cards dealt
// The colour marker stands above everything near it; one byte holds only 255 of its 500.
constexpr u8 kMarkerPriority = 255;

// Pairs a setting with its byte in the record, so that saving and restoring walk the same table
// and cannot get out of step. The skill is handled apart from it.
struct OptionField {
    CribSettingsField field;
    u8 CribSaveRecord::*member;
};
constexpr OptionField kOptions[] = {
    {CRIB_MUGGINS, &CribSaveRecord::muggins},     {CRIB_FIRST_DEALER, &CribSaveRecord::firstDealer},
    {CRIB_HAND_ORDER, &CribSaveRecord::handOrder}, {CRIB_PEG_COLOUR, &CribSaveRecord::pegColour},
    {CRIB_TRACK_SIDE, &CribSaveRecord::trackSide}, {CRIB_MATCH, &CribSaveRecord::match},
    {CRIB_QUICK_COUNT, &CribSaveRecord::quickCount},
};

// A null starter never gets here; a card that the deck does not find is saved as an empty place.
u8 SlotOf(const CribDeck& deck, const CribCard* card)
{
    const i32 index = deck.IndexOf(card);
    return index < 0 ? CRIB_NO_CARD : static_cast<u8>(index);
}

// Packs the cards from the front and leaves the rest empty, which lets the restore stop at the
// first empty place. Cards beyond N are dropped.
template <size_t N>
void FillSlots(std::array<u8, N>& slots, const CribDeck& deck, const std::vector<const CribCard*>& cards)
{
    slots.fill(CRIB_NO_CARD);
    for (size_t i = 0; i < cards.size() && i < N; ++i)
        slots[i] = SlotOf(deck, cards[i]);
}

std::vector<const CribCard*> CardsOf(const CribHand& hand)
{
    std::vector<const CribCard*> cards;
    for (i32 i = 0; i < hand.Size(); ++i)
        cards.push_back(hand.At(i));
    return cards;
}

} // namespace

// Writes the table without changing it. The fields are narrowed to bytes, so a value has to fit
// its field to come back the same.
void CribGame::FillSaveRecord(CribSaveRecord* record) const
{
    CribSaveRecord& r = *record;
    r.gameNumber = m_gameNumber;
    r.dealNumber = m_dealNumber;
    r.dealer = static_cast<i8>(GetDealerIndex());
    r.turn = static_cast<u8>(m_turn);
    r.starter = m_starter ? SlotOf(m_deck, m_starter) : CRIB_NO_CARD;
    r.goEnabled = m_goEnabled ? 1 : 0;
    // The cast is needed only to call GetCard; the loops below just read the cards.
    CribDeck& deck = const_cast<CribDeck&>(m_deck);
    for (i32 i = 0; i < CribDeck::kSize; ++i)
        r.deck[static_cast<size_t>(i)] = CribPackCard(*deck.GetCard(i));
    // The tray is found by the flag on each card, so its cards are saved in deck order, and no
    // more than two of them.
    std::vector<u8> tray;
    for (i32 i = 0; i < CribDeck::kSize; ++i)
        if (deck.GetCard(i)->inTray)
            tray.push_back(static_cast<u8>(i));
    r.tray.fill(CRIB_NO_CARD);
    std::copy_n(tray.begin(), std::min<size_t>(tray.size(), 2), r.tray.begin());
    FillSlots(r.pegged, m_deck, {m_pegged.begin(), m_pegged.end()});
    FillSlots(r.crib, m_deck, CardsOf(m_crib));
    for (size_t p = 0; p < 2; ++p) {
        const CribPlayer& player = m_players[p];
        FillSlots(r.hands[p], m_deck, CardsOf(player.Hand()));
        CribSavePlayer& s = r.players[p];
        s.saidGo = player.saidGo;
        s.cribDone = player.cribDone;
        // Counted from the hand: the player's own count is refreshed only when the pegging asks
        // for it, and a restore counts again, so the save must hold the hand's true count.
        i32 unplayed = 0;
        for (i32 i = 0; i < player.Hand().Size(); ++i)
            unplayed += player.Hand().At(i)->played ? 0 : 1;
        s.unplayed = static_cast<u8>(unplayed);
        s.curPeg = static_cast<u8>(player.GetCurPeg());
        s.pass1 = static_cast<i8>(player.cribPassCard1);
        s.pass2 = static_cast<i8>(player.cribPassCard2);
        s.trackSide = static_cast<u8>(player.GetTrackSide());
        s.seat = static_cast<u8>(player.GetSeat());
        s.score = static_cast<u8>(player.GetScore());
        s.rank1 = static_cast<u8>(player.cribPassRank1);
        s.rank2 = static_cast<u8>(player.cribPassRank2);
        s.gamesWon = static_cast<u8>(player.gamesWon);
        for (i32 i = 0; i < CribPlayer::kNumPegs; ++i) {
            s.pegValues[static_cast<size_t>(i)] = static_cast<u8>(player.Peg(i).value);
            s.pegPriorities[static_cast<size_t>(i)] = static_cast<u8>(player.Peg(i).priority);
        }
        // The fourth entry is not read from the player: it is the colour marker, with a fixed
        // value and priority.
        s.pegValues[3] = 0;
        s.pegPriorities[3] = kMarkerPriority;
        s.goLimit = static_cast<u8>(player.Hand().GetGoLimit());
        s.handScore = static_cast<u8>(player.Hand().GetScore());
        s.lastCardPoint = static_cast<u8>(player.Hand().GetLastCardPoint());
    }
    const i32 total = m_trick.GetTotal();
    r.countStarts = m_countStarts;
    // A new count may have begun with no card in it yet, and ApplyPlay sets the bit only when that
    // card comes. The save sets it early: after four cards with an empty count, bit 4 adds 16.
    // With all cards pegged there is no next card to mark.
    if (total > 0 && total < CribTrick::kMaxCards && m_trick.GetInCount() == 0)
        r.countStarts = static_cast<u8>(r.countStarts | 1 << total);
    const u8* block = Settings();
    r.skill = GetCribSetting(block, CRIB_SKILL);
    for (const OptionField& option : kOptions)
        r.*option.member = static_cast<u8>(GetCribSetting(block, option.field));
}

// Rebuilds the game in place from a record that has already been checked; slots are used here
// without a range test.
void CribGame::RestoreFromSaveRecord(const CribSaveRecord& r)
{
    // Moves in progress are not part of the record, so their flags are cleared first and the game
    // resumes between two steps.
    m_pegMove.active = false;
    m_cribMover = -1;
    m_moveRunning = m_dealFinished = m_showStage = m_inputOpen = false;
    m_wonGame = m_matchWon = m_lastCardPending = false;
    m_starter = nullptr;
    HidePegBubble();
    ClearScoreEvents();
    m_peg = {};

    u8* block = Settings();
    // The saved options replace the current settings, and the call after the loop stores them for
    // the logged-in player too.
    SetCribSetting(block, CRIB_SKILL, r.skill);
    for (const OptionField& option : kOptions)
        SetCribSetting(block, option.field, r.*option.member);
    GetTableContext().SaveLoggedInPlayer();

    // Every slot in the record refers to this order. The reset comes before the owner, crib and
    // face flags are set below, so that it cannot undo them.
    m_deck.SetOrder(r.deck.data());
    m_deck.ResetCards();
    m_deck.SetTop(kDealtTop);
    m_gameNumber = r.gameNumber;
    m_dealNumber = r.dealNumber;
    m_firstDealOfGame = false;
    // A first deal whose fourth crib place is still empty counts as the start of the game.
    m_atStartOfGame = r.dealNumber == 1 && r.crib[3] == CRIB_NO_CARD;
    for (i32 i = 0; i < 2; ++i) {
        CribPlayer& player = Player(i);
        const CribSavePlayer& s = r.players[static_cast<size_t>(i)];
        // Init goes first, so that the saved values are laid over a fresh player.
        player.Init(i, GetTrackSide());
        player.gamesWon = s.gamesWon;
        player.SetScore(s.score);
        player.saidGo = s.saidGo;
        player.cribDone = s.cribDone;
        player.cribPassRank1 = s.rank1;
        player.cribPassRank2 = s.rank2;
        player.RestorePegs(s.curPeg, GetTrackSide(), s.pegValues, s.pegPriorities);
        player.Hand().SetGoLimit(s.goLimit);
        player.Hand().SetScore(s.handScore);
        player.Hand().SetLastCardPoint(s.lastCardPoint);
        player.isDealer = r.dealer == i;
    }
    m_playersMade = true;
    if (r.starter != CRIB_NO_CARD) {
        m_starter = m_deck.GetCard(r.starter);
        m_starter->faceUp = true;
    }
    m_goEnabled = m_goShown = m_countShown = false;
    m_trayShown = false;
    m_trayCount = 0;
    SetTurn(r.turn);
    for (i32 i = 0; i < 2; ++i)
        for (u8 slot : r.hands[static_cast<size_t>(i)]) {
            if (slot == CRIB_NO_CARD)
                break;
            CribCard* card = m_deck.GetCard(slot);
            card->owner = i;
            // With two human players both hands start face down, so neither sees the other's
            // cards; StartPegTurn shows the hand of the player on turn.
            card->faceUp = IsHuman(i) && !AreBothHuman();
            Player(i).Hand().Append(card);
        }
    for (u8 slot : r.tray)
        if (slot != CRIB_NO_CARD)
            AddToTray(*m_deck.GetCard(slot));
    m_crib.Setup(CribHand::kCribNumber);
    m_crib.Reset();
    for (u8 slot : r.crib) {
        if (slot == CRIB_NO_CARD)
            break;
        CribCard* card = m_deck.GetCard(slot);
        card->inCrib = true;
        card->faceUp = false;
        // A crib card belongs to neither player, unlike the hand cards above.
        card->owner = -1;
        m_crib.Append(card);
    }
    m_trick.Reset();
    m_pegged.clear();
    m_countStarts = r.countStarts;
    i32 played = 0;
    for (u8 slot : r.pegged) {
        if (slot == CRIB_NO_CARD)
            break;
        CribCard* card = m_deck.GetCard(slot);
        // A set bit closes the count before its card is played. With countStarts at 17, bits 0 and
        // 4, cards 0 to 3 form the first count and card 4 opens the second. Bit 0 needs no call,
        // because the trick has just been reset.
        if ((r.countStarts >> played & 1) && played > 0)
            m_trick.NewCount();
        m_trick.PlayCard(*card, false);
        m_pegged.push_back(card);
        ++played;
    }
    // Restores a count that was begun but still empty: after four replayed cards, a set bit 4
    // means that the next card starts from zero.
    if (played > 0 && played < CribTrick::kMaxCards && (r.countStarts >> played & 1))
        m_trick.NewCount();
    for (i32 i = 0; i < 2; ++i) {
        Player(i).cribPassCard1 = r.players[static_cast<size_t>(i)].pass1;
        Player(i).cribPassCard2 = r.players[static_cast<size_t>(i)].pass2;
        // Has to follow the replay, which decides the cards that are still unplayed. The saved
        // number is not used.
        Player(i).CountUnplayedCards();
    }
    m_state = kCribHub;
    // A full crib and at least one pegged card mean that the pegging was under way, so the game
    // returns straight to the peg turn with the saved go button. In other cases it goes on from
    // the hub.
    if (m_crib.Size() == 4 && played > 0) {
        m_goShown = true;
        m_goEnabled = r.goEnabled != 0;
        m_countShown = true;
        m_state = kCribPegTurn;
    }
    m_host.Refresh();
    Wait(0);
}
