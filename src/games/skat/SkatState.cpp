/*
 * Keeps a Skat table's data in one current record and guards each write to it. Starting a game
 * leads into a new hand, the hand into its first trick, and the deal then fills the hands and
 * opens the auction. Copies of the whole record are taken on the way, at the start of the hand and
 * of each trick, and reviewing and saving work from those copies. Settings and statistics live
 * outside the record, in a block owned by the table context, so they are looked up afresh at each
 * call. Bad indexes are reported through SKAT_ASSERT, whose answer most callers use to back out.
 */
#include "games/skat/SkatState.h"

#include "games/skat/SkatResources.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/LogicalDeck.h"
#include "card/TableContext.h"
#include "card/TableText.h"

#include <algorithm>
#include <cstring>

SkatState* skatState = nullptr;

namespace {

// A hand has room for ten cards plus the two of the skat, so slots run from 0 to 11.
bool ValidSlot(int slot) { return SKAT_ASSERT(slot >= 0 && slot < SKAT_HAND_SIZE + 2); }

// Trumps count as a suit of their own here, so a player can be recorded as void in trumps as well
// as in a plain suit.
bool ValidSuit(int suit) { return SKAT_ASSERT(suit >= CLUBS && suit <= TRUMPS); }

// The defaults, for a table without a logged-in player's block.
const u8* DefaultSettings()
{
    // One block shared by all callers, handed out as const so that nobody changes the defaults
    // through it.
    static u8 block[SKAT_SETTINGS_SIZE] = {};
    // The initialiser of a static runs once, so the block is filled on the first call and merely
    // returned afterwards. The comma expression gives the call a value to store.
    static const bool made = (InitSkatSettings(block), true);
    (void)made;
    return block;
}

// Takes the first match out and moves the later cards down one slot, so the empty slots stay
// together at the end. GetPlayerHandSize stops at the first empty slot and would count short if a
// gap were left. A card that is not in the hand changes nothing.
void RemoveCard(CardCode* hand, CardCode card)
{
    CardCode* end = hand + SKAT_HAND_SLOTS;
    CardCode* at = std::find(hand, end, card);
    if (at == end)
        return;
    std::copy(at + 1, end, at);
    end[-1] = EMPTY_CARD;
}

// Puts the card in the first empty slot. With all twelve slots taken the fault is reported and the
// card is not stored.
void AddCard(CardCode* hand, CardCode card)
{
    CardCode* end = hand + SKAT_HAND_SLOTS;
    CardCode* at = std::find(hand, end, EMPTY_CARD);
    if (SKAT_ASSERT(at != end))
        *at = card;
}

}  // namespace

// --- Settings.

const u8* SkatState::Settings() const
{
    // Reading falls back to the defaults when the context has no block, so the getters work
    // without a player logged in.
    const u8* block = GetTableContext().GetGameSpecificSettings(SKAT_GAME_ID);
    return block ? block : DefaultSettings();
}

// May answer null, and has no fallback on purpose of the callers: each setter tests it and stores
// nothing then, which keeps the shared defaults unchanged.
u8* SkatState::WritableSettings() { return GetTableContext().GetGameSpecificSettings(SKAT_GAME_ID); }

bool SkatState::IsReplaying() const { return GetTableContext().IsReplaying(); }

i32 SkatState::GetSkillLevel() const { return GetSkatSetting(Settings(), SKAT_SKILL_LEVEL); }

void SkatState::SetSkillLevel(i32 level)
{
    SKAT_ASSERT(level >= SKILL_POOR && level <= SKILL_EXPERT);
    if (u8* block = WritableSettings())
        SetSkatSetting(block, SKAT_SKILL_LEVEL, level);
}

i32 SkatState::GetGameType() const { return GetSkatSetting(Settings(), SKAT_GAME_TYPE); }

void SkatState::SetGameType(i32 type)
{
    SKAT_ASSERT(type == SKAT_GAMETYPE_HANDS || type == SKAT_GAMETYPE_POINTS);
    if (u8* block = WritableSettings())
        SetSkatSetting(block, SKAT_GAME_TYPE, type);
}

i32 SkatState::GetNumHands() const
{
    // The number of hands has a meaning only while the game is played by hands; GetPointsToWin has
    // the opposite condition.
    SKAT_ASSERT(GetGameType() == SKAT_GAMETYPE_HANDS);
    return GetSkatSetting(Settings(), SKAT_NUM_HANDS);
}

void SkatState::SetNumHands(i32 hands)
{
    // The check reads the stored game type, so when both change, SetGameType has to be called
    // first.
    SKAT_ASSERT(GetGameType() == SKAT_GAMETYPE_HANDS);
    if (u8* block = WritableSettings())
        SetSkatSetting(block, SKAT_NUM_HANDS, hands);
}

i32 SkatState::GetPointsToWin() const
{
    SKAT_ASSERT(GetGameType() == SKAT_GAMETYPE_POINTS);
    return GetSkatSetting(Settings(), SKAT_POINTS_TO_WIN);
}

void SkatState::SetPointsToWin(i32 points)
{
    SKAT_ASSERT(GetGameType() == SKAT_GAMETYPE_POINTS);
    if (u8* block = WritableSettings())
        SetSkatSetting(block, SKAT_POINTS_TO_WIN, points);
}

i32 SkatState::GetRamschVersion() const { return GetSkatSetting(Settings(), SKAT_RAMSCH_VERSION); }

void SkatState::SetRamschVersion(i32 version)
{
    SKAT_ASSERT(version >= SKATR_NONE && version <= SKATR_SCHIEBERAMSCH);
    if (u8* block = WritableSettings())
        SetSkatSetting(block, SKAT_RAMSCH_VERSION, version);
}

bool SkatState::GetOption(SkatSettingsField option) const
{
    // The test relies on the option fields standing next to each other in the enum, between these
    // two. A new option must go inside that range to be reachable here and in SetOption.
    if (!SKAT_ASSERT(option >= SKAT_RAMSCH_SKAT_TO_LAST_TRICK && option <= SKAT_SHOW_PLAYING_HINTS))
        return false;
    return GetSkatSetting(Settings(), option) != 0;
}

void SkatState::SetOption(SkatSettingsField option, bool on)
{
    if (!SKAT_ASSERT(option >= SKAT_RAMSCH_SKAT_TO_LAST_TRICK && option <= SKAT_SHOW_PLAYING_HINTS))
        return;
    if (u8* block = WritableSettings())
        SetSkatSetting(block, option, on ? 1 : 0);
}

i32 SkatState::GetStatistic(SkatSettingsField counter) const
{
    // Counters are likewise one unbroken run of the enum; a field outside it answers 0 and cannot
    // be read by this way.
    if (!SKAT_ASSERT(counter >= SKAT_STAT_GAMES_PLAYED && counter <= SKAT_STAT_DURCHMARSCH))
        return 0;
    return GetSkatSetting(Settings(), counter);
}

void SkatState::SetStatistic(SkatSettingsField counter, i32 value)
{
    if (!SKAT_ASSERT(counter >= SKAT_STAT_GAMES_PLAYED && counter <= SKAT_STAT_DURCHMARSCH))
        return;
    if (u8* block = WritableSettings())
        SetSkatSetting(block, counter, value);
}

// --- Set-up.

void SkatState::ResetGames()
{
    // NewGame adds one before anything else, so the first game gets number 1.
    m_record.gameNumber = 0;
    NewGame();
}

// Scores are cleared here because NewHand carries them over. The hand number must be 0 before
// NewHand runs, as that is how it recognises the first hand of a game.
void SkatState::NewGame()
{
    ++m_record.gameNumber;
    m_record.handNumber = 0;
    m_record.freshGame = 1;
    // This is not yet the dealer of the first hand: NewHand moves the deal on by one player, which
    // leaves the choice just as random.
    m_record.dealer = static_cast<i8>(RandomBelow(SKAT_NUM_PLAYERS));
    for (SkatPlayerRecord& p : m_record.players)
        p.score = 0;
    NewHand();
}

// Resets all that belongs to one hand and keeps what belongs to the game: the scores, the game
// number, and the dealer and hand number it counts on from. The cards are shuffled here but not
// dealt; DealCard and EndDeal do that afterwards.
void SkatState::NewHand()
{
    // Not part of the record, so resetting the record's fields would not clear it.
    m_lastRaiser = -1;
    SkatStateRecord& r = m_record;
    for (SkatPlayerRecord& p : r.players) {
        const i32 score = p.score;
        // Blanking the whole player record also clears fields added to it later; only the score is
        // saved across.
        p = SkatPlayerRecord{};
        p.score = score;
        // Starts as taken, because false means that the player pushed the skat on unseen.
        p.tookRamschSkat = 1;
    }
    r.trickNumber = 0;
    r.currentPlayer = 0;
    // A stage left from the previous game could be SKAT_GS_NO_BIDS_YET and make the test below
    // skip the first hand's count and change of dealer.
    if (r.handNumber == 0)
        r.gameStage = SKAT_GS_DEAL_CARDS;
    std::fill(std::begin(r.trickWinner), std::end(r.trickWinner), -1);
    for (auto& player : r.voids)
        for (SkatVoid& v : player)
            v = SkatVoid{};
    std::fill(std::begin(r.skat), std::end(r.skat), EMPTY_CARD);
    std::fill(std::begin(r.originalSkat), std::end(r.originalSkat), EMPTY_CARD);
    std::fill(std::begin(r.receivedSkat), std::end(r.receivedSkat), EMPTY_CARD);
    ShuffleDeck();
    r.requestedFinishHandEarly = 0;
    r.concededPlayer = -1;
    r.skatLowersMatadors = 0;
    r.lastEvent = SkatLastEvent{};
    // A hand in which nobody bid, with Ramsch switched off, is dealt again by the same dealer
    // under the same number: hand 4 stays hand 4. After any other hand the count goes to 5 and the
    // deal moves on.
    if (!(r.gameStage == SKAT_GS_NO_BIDS_YET && GetRamschVersion() == SKATR_NONE)) {
        ++r.handNumber;
        r.dealer = static_cast<i8>(GetNextPlayer(r.dealer));
    }
    // Set only now, since the test above needs the stage in which the last hand ended.
    r.gameStage = SKAT_GS_DEAL_CARDS;
    r.declarer = 0;
    r.handGame = 0;
    r.multiplier = 1;
    r.ramschStage = RAMSCH_GS_NONE;
    r.bid = 0;
    r.contract = SKATCT_NONE;
    r.announcements = 0;
    // Raises the trick number from 0 to 1 and takes the first snapshot, so the fields above must
    // be in their final state by now.
    NextTrick();
    m_handStartRecord = r;
}

// Each snapshot shows the table before the trick's first card. After the tenth trick the number
// becomes 11, which has no snapshot. During a replay the stored snapshots are left alone, as they
// belong to the hand being replayed.
void SkatState::NextTrick()
{
    ++m_record.trickNumber;
    if (m_record.trickNumber <= SKAT_HAND_SIZE && !IsReplaying())
        m_trickRecords[m_record.trickNumber - 1] = m_record;
}

void SkatState::ShuffleDeck()
{
    LogicalDeck deck;
    deck.Create(DECK_SKAT);
    deck.Shuffle(true, nullptr);
    for (CardCode& card : m_record.deck)
        card = deck.DealCard();
}

// The answer counts from forehand and is not a player index. Card 17 gives (17 - 11) / 4 = 1,
// middlehand; card 31 gives (31 - 23) / 3 = 2, rearhand; cards 9 and 10 give -1.
int SkatState::GetDealRecipient(int k)
{
    // Packets of 3, the skat's 2, then 4 and 3 each: forehand, middlehand, rearhand.
    if (k < 9)
        return k / 3;
    if (k < 11)
        return -1;
    if (k < 23)
        return (k - 11) / 4;
    return (k - 23) / 3;
}

// With dealer 1, forehand is player 2, so a card for recipient 1 goes to player (2 + 1) % 3 = 0.
// Cards 9 and 10 land in skat slots 0 and 1. Each call adds a card, so a given k should be dealt
// once per hand.
void SkatState::DealCard(int k)
{
    if (!SKAT_ASSERT(k >= 0 && k < SKAT_DECK_SIZE))
        return;
    const int recipient = GetDealRecipient(k);
    if (recipient < 0)
        m_record.skat[k - 9] = m_record.deck[k];
    else
        AddCard(m_record.players[(GetForehand() + recipient) % SKAT_NUM_PLAYERS].hand, m_record.deck[k]);
}

// The hand-start copy made by NewHand has empty hands; it is replaced here by one with the cards
// dealt and the auction about to begin. The hands, the stage and the player to move must therefore
// be set before the copy.
void SkatState::EndDeal()
{
    RecordDealtHands();
    m_record.gameStage = SKAT_GS_AUCTION_FM;
    m_record.currentPlayer = static_cast<i8>(GetNextPlayer(GetForehand()));
    m_record.playerToMove = m_record.currentPlayer;
    m_handStartRecord = m_record;
}

void SkatState::DealAll()
{
    for (int k = 0; k < SKAT_DECK_SIZE; ++k)
        DealCard(k);
    EndDeal();
}

// Has to run before the skat is picked up or a card is played, because the hand then no longer
// holds the ten cards dealt.
void SkatState::RecordDealtHands()
{
    for (SkatPlayerRecord& p : m_record.players)
        std::copy(p.hand, p.hand + SKAT_HAND_SIZE, p.dealtHand);
}

bool SkatState::IsCurrentPlayerHuman() const
{
    // A negative current player is sorted out first and answers false without the report that
    // PlayerToSeat would make.
    return m_record.currentPlayer >= 0 && GetTableContext().IsPlayerHuman(PlayerToSeat(m_record.currentPlayer));
}

// The three players sit at seats 0, 1 and 3; seat 2 stays free.
int SkatState::PlayerToSeat(int p)
{
    if (!IsSkatPlayer(p))
        return -1;
    return p == 2 ? 3 : p;
}

// The reverse of PlayerToSeat. Any seat other than 0, 1 and 3 is reported and still answers player
// 2, so the result can always be used as an index.
int SkatState::SeatToPlayer(int seat)
{
    if (seat == 3)
        return 2;
    SKAT_ASSERT(seat == 0 || seat == 1);
    return seat == 0 || seat == 1 ? seat : 2;
}

// --- Records.

const SkatStateRecord& SkatState::GetTrickRecord(int trick) const
{
    // A reference has to refer to something, so a bad trick number answers the first snapshot.
    if (!SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE))
        return m_trickRecords[0];
    return m_trickRecords[trick - 1];
}

// Puts the current record aside and replaces it by a snapshot, so every getter then describes the
// reviewed trick. Trick 1 can start either from the dealt hand before the auction or from the
// beginning of play. EndReview must come before the next load, since a second load would put the
// reviewed record aside in place of the live one.
void SkatState::LoadTrickRecord(int trick, bool fromHandStart)
{
    if (!SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE))
        return;
    m_reviewSavedRecord = m_record;
    m_record = trick == 1 && fromHandStart ? m_handStartRecord : m_trickRecords[trick - 1];
}

void SkatState::EndReview() { m_record = m_reviewSavedRecord; }

// Lays twelve records end to end: the current one, the hand start, then the tricks. Trick 3 has
// index 2 and so begins at (2 + 2) = 4 record sizes. The caller's block must have room for all
// twelve, and RestoreSaveBlock must read the same order.
void SkatState::WriteSaveBlock(u8* block) const
{
    WriteSkatStateRecord(m_record, block);
    WriteSkatStateRecord(m_handStartRecord, block + SKAT_STATE_RECORD_SIZE);
    for (int i = 0; i < SKAT_HAND_SIZE; ++i)
        WriteSkatStateRecord(m_trickRecords[i], block + (2 + i) * SKAT_STATE_RECORD_SIZE);
}

bool SkatState::RestoreSaveBlock(const u8* block, size_t size)
{
    // Checked before the first assignment, so a refused block cannot leave the state half
    // replaced.
    if (!IsSkatSaveBlockSound(block, size))
        return false;
    m_record = ReadSkatStateRecord(block);
    m_handStartRecord = ReadSkatStateRecord(block + SKAT_STATE_RECORD_SIZE);
    for (int i = 0; i < SKAT_HAND_SIZE; ++i)
        m_trickRecords[i] = ReadSkatStateRecord(block + (2 + i) * SKAT_STATE_RECORD_SIZE);
    return true;
}

// --- Record accessors.

void SkatState::SetGameStage(i32 stage)
{
    if (!SKAT_ASSERT(stage >= SKAT_GS_DEAL_CARDS && stage <= SKAT_GS_GAME_OVER))
        return;
    m_record.gameStage = stage;
    // The first snapshot was taken by NewHand, before the deal. It is taken again as play begins,
    // so that a review of trick 1 shows the hands, the contract and the declarer.
    if (stage == SKAT_GS_PLAYING && !IsReplaying())
        m_trickRecords[0] = m_record;
}

// With Ramsch switched off the stored stage is hidden and the answer is always RAMSCH_GS_NONE.
i32 SkatState::GetRamschStage() const { return GetRamschVersion() == SKATR_NONE ? RAMSCH_GS_NONE : m_record.ramschStage; }

// Moves the general game stage along with the Ramsch stage, so callers need not set both.
// RAMSCH_GS_NONE leaves the game stage as it is, and an unknown stage changes neither.
void SkatState::SetRamschStage(i32 stage)
{
    switch (stage) {
    case RAMSCH_GS_NONE:
        break;
    case RAMSCH_GS_GRAND_BID:
        SetGameStage(SKAT_GS_RAMSCH_GRAND_BID);
        break;
    case RAMSCH_GS_EXCHANGE_SKAT:
        // Depends on the current player, who must be set beforehand: a human first gets the
        // pick-up stage, a computer player goes straight to the exchange.
        SetGameStage(IsCurrentPlayerHuman() ? SKAT_GS_PICKUP_SKAT : SKAT_GS_EXCHANGE_SKAT);
        break;
    case RAMSCH_GS_GRAND:
        SetGameStage(SKAT_GS_CHOOSE_CONTRACT);
        break;
    case RAMSCH_GS_PLAYING:
        SetGameStage(SKAT_GS_PLAYING);
        break;
    case RAMSCH_GS_SCORING:
        SetGameStage(SKAT_GS_SCORING);
        break;
    default:
        SKAT_ASSERT(false);
        return;
    }
    m_record.ramschStage = stage;
}

void SkatState::SetDealer(int p)
{
    if (IsSkatPlayer(p))
        m_record.dealer = static_cast<i8>(p);
}

void SkatState::SetDeclarer(int p)
{
    if (IsSkatPlayer(p))
        m_record.declarer = static_cast<i8>(p);
}

void SkatState::SetCurrentPlayer(int p)
{
    if (IsSkatPlayer(p))
        m_record.currentPlayer = static_cast<i8>(p);
}

void SkatState::SetPlayerToMove(int p)
{
    if (IsSkatPlayer(p))
        m_record.playerToMove = static_cast<i8>(p);
}

void SkatState::SetContract(i32 newContract)
{
    if (SKAT_ASSERT(newContract >= SKATCT_NONE && newContract <= SKATCT_RAMSCH))
        m_record.contract = newContract;
}

void SkatState::SetAnnouncements(i32 newAnnouncement)
{
    if (SKAT_ASSERT(newAnnouncement >= 0 && newAnnouncement <= SKATA_OPEN))
        m_record.announcements = static_cast<u8>(newAnnouncement);
}

bool SkatState::IsAnnounced(i32 announcementToCheck) const
{
    if (!SKAT_ASSERT(announcementToCheck > 0 && announcementToCheck <= SKATA_OPEN))
        return false;
    // Every bit asked for must be set. With 1 stored, asking for 3 answers false; with 3 stored,
    // asking for 1 answers true.
    return (m_record.announcements & announcementToCheck) == announcementToCheck;
}

i32 SkatState::GetMultiplier() const
{
    // With Kontra switched off the stored factor counts only in Ramsch, where pushing the skat on
    // also raises it.
    return GetOption(SKAT_ALLOW_KONTRA) || m_record.contract == SKATCT_RAMSCH ? m_record.multiplier : 1;
}

// Multiplies and does not assign: two calls with 2 take the factor from 1 to 2 to 4. A value of 1
// or less sets it back to 1.
void SkatState::SetMultiplier(i32 n) { m_record.multiplier = n > 1 ? m_record.multiplier * n : 1; }

void SkatState::SetBid(i32 bid)
{
    SKAT_ASSERT(GetGameStage() < SKAT_GS_PICKUP_SKAT);
    if (!SKAT_ASSERT(IsLegalBid(bid)))
        return;
    m_record.bid = bid;
    // The bid is credited to the current player, so the turn must not move on before this call. A
    // bid of 0 is stored but marks nobody as having bid.
    if (bid > 0 && m_record.currentPlayer >= 0 && m_record.currentPlayer < SKAT_NUM_PLAYERS)
        m_record.players[m_record.currentPlayer].hasBid = 1;
}

bool SkatState::HasPassed(int p) const { return IsSkatPlayer(p) && m_record.players[p].passed; }

void SkatState::SetPassed(int p, bool passed)
{
    if (IsSkatPlayer(p))
        m_record.players[p].passed = passed ? 1 : 0;
}

int SkatState::GetNumPassed() const
{
    return static_cast<int>(std::count_if(std::begin(m_record.players), std::end(m_record.players),
                                          [](const SkatPlayerRecord& p) { return p.passed != 0; }));
}

i32 SkatState::GetScore(int p) const { return IsSkatPlayer(p) ? m_record.players[p].score : 0; }

void SkatState::SetScore(int p, i32 score)
{
    if (IsSkatPlayer(p))
        m_record.players[p].score = score;
}

// Goes up to 11, the number reached after the tenth trick. Unlike NextTrick it takes no snapshot.
void SkatState::SetTrickNumber(int trick)
{
    if (SKAT_ASSERT(trick >= 0 && trick <= SKAT_HAND_SIZE + 1))
        m_record.trickNumber = static_cast<i8>(trick);
}

void SkatState::SetConcededPlayer(int p)
{
    // -1 stands for nobody having conceded.
    if (SKAT_ASSERT(p >= -1 && p < SKAT_NUM_PLAYERS))
        m_record.concededPlayer = p;
}

SkatLastEvent SkatState::GetLastEvent() const
{
    // With no event pending a blank one is answered, so that a player or flags left in the record
    // are not taken for news.
    return m_record.lastEvent.situation == SKAT_LE_NONE ? SkatLastEvent{} : m_record.lastEvent;
}

void SkatState::SetLastEvent(i32 situation, i32 player, bool updatePlaques, bool auctionOver)
{
    if (!SKAT_ASSERT(situation >= SKAT_LE_NONE && situation <= SKAT_LE_GAME_OVER))
        return;
    m_record.lastEvent = {situation, player, static_cast<u8>(updatePlaques ? 1 : 0), static_cast<u8>(auctionOver ? 1 : 0)};
}

void SkatState::SetSkat(CardCode c1, CardCode c2)
{
    m_record.skat[0] = c1;
    m_record.skat[1] = c2;
}

void SkatState::SetOriginalSkat(CardCode c1, CardCode c2)
{
    m_record.originalSkat[0] = c1;
    m_record.originalSkat[1] = c2;
    // Both start out equal. A different received skat must be set after this call, or it is
    // overwritten.
    SetReceivedSkat(c1, c2);
}

void SkatState::SetReceivedSkat(CardCode c1, CardCode c2)
{
    m_record.receivedSkat[0] = c1;
    m_record.receivedSkat[1] = c2;
}

const CardCode* SkatState::GetPlayerHand(int p) const
{
    static const CardCode kEmpty[SKAT_HAND_SLOTS] = {};
    return IsSkatPlayer(p) ? m_record.players[p].hand : kEmpty;
}

// Counts up to the first empty slot, so it is right only while the hand has no gaps; RemoveCard
// and AddCard keep it that way.
int SkatState::GetPlayerHandSize(int p) const
{
    const CardCode* hand = GetPlayerHand(p);
    return static_cast<int>(std::find(hand, hand + SKAT_HAND_SLOTS, EMPTY_CARD) - hand);
}

CardCode SkatState::GetHandCard(int p, int slot) const
{
    return IsSkatPlayer(p) && ValidSlot(slot) ? m_record.players[p].hand[slot] : EMPTY_CARD;
}

void SkatState::SetHandCard(int p, int slot, CardCode card)
{
    if (IsSkatPlayer(p) && ValidSlot(slot))
        m_record.players[p].hand[slot] = card;
}

CardCode SkatState::GetDealtCard(int p, int index) const
{
    if (!IsSkatPlayer(p) || !SKAT_ASSERT(index >= 0 && index < SKAT_HAND_SIZE))
        return EMPTY_CARD;
    return m_record.players[p].dealtHand[index];
}

// The current trick number can itself be out of range, 11 after the last trick for instance; that
// is reported and answers EMPTY_CARD.
CardCode SkatState::GetTrickCard(int p, int trick) const
{
    if (trick == 0)
        trick = m_record.trickNumber;
    if (!IsSkatPlayer(p) || !SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE))
        return EMPTY_CARD;
    return m_record.players[p].playedCards[trick - 1];
}

// Playing a card also takes it out of the hand. Storing EMPTY_CARD just clears the entry and gives
// no card back to the hand.
void SkatState::SetTrickCard(int p, CardCode card, int trick)
{
    if (!IsSkatPlayer(p) || !SKAT_ASSERT(trick >= 0 && trick <= SKAT_HAND_SIZE))
        return;
    if (trick == 0)
        trick = m_record.trickNumber;
    // The first check covers the argument, this one the current trick number put in its place,
    // which may be 11 and would index past the played cards.
    if (!SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE))
        return;
    SkatPlayerRecord& player = m_record.players[p];
    if (card != EMPTY_CARD) {
        SKAT_ASSERT(HasCard(player.hand, SKAT_HAND_SIZE + 2, GetRank(card), GetSuit(card)));
        RemoveCard(player.hand, card);
    }
    player.playedCards[trick - 1] = card;
}

int SkatState::GetTrickWinner(int trick) const
{
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING);
    // After the tenth trick the current number is 11, so trick 11 passes the first test; it has no
    // entry and quietly answers -1.
    if (!SKAT_ASSERT(trick > 0 && trick <= GetTrickNumber()) || trick > SKAT_HAND_SIZE)
        return -1;
    return m_record.trickWinner[trick - 1];
}

void SkatState::SetTrickWinner(int p, int trick)
{
    if (trick == -1)
        trick = m_record.trickNumber;
    // A winner of -1 is allowed and marks the trick as not won yet, the value NewHand fills in.
    if (SKAT_ASSERT(trick > 0 && trick <= SKAT_HAND_SIZE) && SKAT_ASSERT(p >= -1 && p < SKAT_NUM_PLAYERS))
        m_record.trickWinner[trick - 1] = p;
}

i32 SkatState::GetPlayerSortContract(int p) const { return IsSkatPlayer(p) ? m_record.players[p].sortContract : 0; }

void SkatState::SetPlayerSortContract(int p, i32 contract)
{
    // Ramsch is left out of the range, so it cannot be chosen as a sort order.
    if (IsSkatPlayer(p) && SKAT_ASSERT(contract >= SKATCT_NONE && contract < SKATCT_RAMSCH))
        m_record.players[p].sortContract = contract;
}

i32 SkatState::GetSortOrder() const
{
    // Until play begins the order is the one kept for player 0; from then on the contract decides,
    // because it settles which cards are trumps.
    return GetGameStage() < SKAT_GS_PLAYING ? m_record.players[0].sortContract : m_record.contract;
}

bool SkatState::HasTakenSkat(int p) const { return IsSkatPlayer(p) && m_record.players[p].tookSkat; }

void SkatState::SetTakenSkat(int p, bool taken)
{
    if (IsSkatPlayer(p))
        m_record.players[p].tookSkat = taken ? 1 : 0;
}

bool SkatState::GetTookRamschSkat(int p) const { return IsSkatPlayer(p) && m_record.players[p].tookRamschSkat; }

void SkatState::SetTookRamschSkat(int p, bool took)
{
    if (!IsSkatPlayer(p))
        return;
    m_record.players[p].tookRamschSkat = took ? 1 : 0;
    // Each call with false doubles again, so it must be made once per push: two players pushing
    // bring the factor from 1 to 4.
    if (!took)
        SetMultiplier(2);
}

bool SkatState::GetDeclinedToTrump(int p) const { return IsSkatPlayer(p) && m_record.players[p].declinedToTrump; }

void SkatState::SetDeclinedToTrump(int p, bool declined)
{
    if (IsSkatPlayer(p))
        m_record.players[p].declinedToTrump = declined ? 1 : 0;
}

u8 SkatState::GetPlayerFlag(int p) const { return IsSkatPlayer(p) ? m_record.players[p].playerFlag : 0; }

void SkatState::SetPlayerFlag(int p, u8 flag)
{
    if (IsSkatPlayer(p))
        m_record.players[p].playerFlag = flag;
}

bool SkatState::HasBid() const { return HasBid(m_record.currentPlayer); }

bool SkatState::HasBid(int p) const { return IsSkatPlayer(p) && m_record.players[p].hasBid; }

void SkatState::SetHasBid(int p, bool bid)
{
    if (IsSkatPlayer(p))
        m_record.players[p].hasBid = bid ? 1 : 0;
}

i32 SkatState::GetDoubledInTrick(int p) const { return IsSkatPlayer(p) ? m_record.players[p].doubledInTrick : 0; }

void SkatState::SetDoubledInTrick(int p, i32 trick)
{
    if (IsSkatPlayer(p))
        m_record.players[p].doubledInTrick = trick;
}

bool SkatState::IsVoid(int p, int suit) const
{
    // Suits are numbered from 1 and the table from 0, hence the shift, here and in the two methods
    // below.
    return IsSkatPlayer(p) && ValidSuit(suit) && m_record.voids[p][suit - 1].known;
}

void SkatState::SetVoid(int p, int suit, int trick)
{
    if (IsSkatPlayer(p) && ValidSuit(suit))
        m_record.voids[p][suit - 1] = {1, trick};
}

i32 SkatState::GetVoidTrick(int p, int suit) const
{
    return IsSkatPlayer(p) && ValidSuit(suit) ? m_record.voids[p][suit - 1].trick : 0;
}

bool SkatState::IsFreshGame() const { return !IsReplaying() && m_record.freshGame; }

// --- Texts.

const char* SkatState::GetContractName(i32 contract)
{
    // Indexed by the contract number, so the order must follow the contract constants from
    // SKATCT_NONE to SKATCT_RAMSCH.
    static const i32 kNames[] = {SKAT_TEXT_NO_CONTRACT, SKAT_TEXT_NULL,     SKAT_TEXT_CLUBS, SKAT_TEXT_SPADES,
                                 SKAT_TEXT_HEARTS,      SKAT_TEXT_DIAMONDS, SKAT_TEXT_GRAND, SKAT_TEXT_RAMSCH};
    if (!SKAT_ASSERT(contract >= SKATCT_NONE && contract <= SKATCT_RAMSCH))
        return "";
    return GetText(kNames[contract]);
}

// Builds the text for a contract in play, which is why Ramsch, having no declarer's bid, is
// refused. Of several announcements only the highest is named: open before Schwarz before
// Schneider.
std::string SkatState::GetContractString(bool longForm) const
{
    SKAT_ASSERT(GetGameStage() >= SKAT_GS_PLAYING && GetContract() != SKATCT_RAMSCH);
    const char* announcement = IsOpenAnnounced()       ? GetText(SKAT_TEXT_OPEN)
                               : IsSchwarzAnnounced()   ? GetText(SKAT_TEXT_SCHWARZ)
                               : IsSchneiderAnnounced() ? GetText(SKAT_TEXT_SCHNEIDER)
                                                        : nullptr;
    // A Grand that came out of the Ramsch was not reached by bidding, so its text leaves the bid
    // out.
    if (GetRamschStage() >= RAMSCH_GS_GRAND && m_record.contract == SKATCT_GRAND) {
        std::string text = GetText(SKAT_TEXT_GRAND_FROM_RAMSCH);
        if (longForm && announcement)
            text += std::string(" ") + announcement;
        return text;
    }
    const std::string bid = std::to_string(m_record.bid);
    std::string text;
    if (longForm) {
        text = FormatTableText(GetText(SKAT_TEXT_CONTRACT_LONG), {bid, GetContractName(m_record.contract)});
        if (IsHandGame())
            text += GetText(SKAT_TEXT_HAND);
        if (IsSchneiderAnnounced() && announcement)
            text += std::string(" ") + announcement;
        return text;
    }
    const char* letters = GetText(SKAT_TEXT_CONTRACT_LETTERS);
    const int index = m_record.contract - 1;
    // Contract 1 takes the first letter, contract 2 the second. No contract gives index -1, and a
    // translated text may be too short; both show a question mark.
    const char letter = index >= 0 && index < static_cast<int>(std::strlen(letters)) ? letters[index] : '?';
    text = bid + " " + letter;
    if (IsHandGame())
        text += GetText(SKAT_TEXT_HAND);
    return text;
}

std::string SkatState::PlayerName(int p, const char* humanName) const
{
    // Tested without IsSkatPlayer, so -1 for nobody gives an empty name and no report.
    if (p < 0 || p >= SKAT_NUM_PLAYERS)
        return "";
    if (humanName && GetTableContext().IsPlayerHuman(PlayerToSeat(p)))
        return humanName;
    const char* name = GetTableContext().GetPlayerName(PlayerToSeat(p));
    // A null pointer must not reach the std::string constructor.
    return name ? name : "";
}
