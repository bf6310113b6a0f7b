/*
 * Converts the Skat game state to and from a fixed little-endian block and judges whether a state
 * read back can be played on. Writer and reader go through the same fields in the same order, with
 * padding bytes in between, so a change to one needs the same change in the other. Reading checks
 * nothing itself. IsSkatRecordSound then tests field ranges, the deck and the place of each card,
 * and IsSkatSaveBlockSound applies that to the records of a whole save block.
 */
#include "games/skat/SkatRecord.h"

#include "base/LittleEndian.h"

#include <algorithm>
#include <cstring>

// Must stay in ascending order, because IsSkatLadderBid searches it by halving.
const i32 kSkatBidLadder[SKAT_NUM_BIDS] = {
    18,  20,  22,  23,  24,  27,  30,  33,  35,  36,  40,  44,  45,  46,  48,  50,  54,  55,  59,  60,  63,
    66,  70,  72,  77,  80,  81,  84,  88,  90,  96,  99,  100, 108, 110, 117, 120, 121, 126, 130, 132, 135,
    140, 143, 144, 150, 153, 154, 156, 160, 162, 165, 168, 170, 176, 180, 187, 192, 198, 204, 216, 240, 264};

namespace {

void WriteCards(LittleEndianWriter& out, const CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        out.U16(cards[i]);
}

void ReadCards(LittleEndianReader& in, CardCode* cards, int n)
{
    for (int i = 0; i < n; ++i)
        cards[i] = in.U16();
}

// The six flag bytes and two zeros fill eight bytes, so the number after them starts on a multiple
// of four within the record. ReadPlayer skips the same two bytes.
void WritePlayer(LittleEndianWriter& out, const SkatPlayerRecord& p)
{
    WriteCards(out, p.hand, SKAT_HAND_SLOTS);
    WriteCards(out, p.dealtHand, SKAT_HAND_SIZE);
    WriteCards(out, p.playedCards, SKAT_HAND_SIZE);
    out.I32(p.score);
    out.I32(p.sortContract);
    for (u8 flag : {p.declinedToTrump, p.playerFlag, p.passed, p.hasBid, p.tookRamschSkat, p.tookSkat})
        out.U8(flag);
    out.Zeros(2);
    out.I32(p.doubledInTrick);
}

void ReadPlayer(LittleEndianReader& in, SkatPlayerRecord& p)
{
    ReadCards(in, p.hand, SKAT_HAND_SLOTS);
    ReadCards(in, p.dealtHand, SKAT_HAND_SIZE);
    ReadCards(in, p.playedCards, SKAT_HAND_SIZE);
    p.score = in.I32();
    p.sortContract = in.I32();
    for (u8* flag : {&p.declinedToTrump, &p.playerFlag, &p.passed, &p.hasBid, &p.tookRamschSkat, &p.tookSkat})
        *flag = in.U8();
    in.Skip(2);
    p.doubledInTrick = in.I32();
}

bool InRange(i32 v, i32 low, i32 high) { return v >= low && v <= high; }

// Gives IsSkatCard the u16 parameter under which the record helpers receive it as their card test.
bool IsSkatRecordCard(u16 code) { return IsSkatCard(code); }

// The hand must be packed, because AreCardsInOnePlace stops at its first empty slot. The dealt and
// played cards may have empty places.
bool ArePlayerFieldsSound(const SkatPlayerRecord& p)
{
    for (u8 flag : {p.declinedToTrump, p.passed, p.hasBid, p.tookRamschSkat, p.tookSkat})
        if (!IsRecordFlag(flag))
            return false;
    // The computer player's value flags: six bits.
    return p.playerFlag < 64 && InRange(p.sortContract, SKATCT_NONE, SKATCT_GRAND) &&
           InRange(p.doubledInTrick, 0, SKAT_HAND_SIZE) && AreRecordCardsPacked(p.hand, SKAT_HAND_SLOTS, IsSkatRecordCard) &&
           AreRecordCardsOrEmpty(p.dealtHand, SKAT_HAND_SIZE, IsSkatRecordCard) &&
           AreRecordCardsOrEmpty(p.playedCards, SKAT_HAND_SIZE, IsSkatRecordCard);
}

// Tests each field by itself against the values it may take; whether the cards agree with each
// other is left to the two checks after it. An announcement must equal one of the listed values,
// so a combination that isn't listed is refused.
bool AreFieldsSound(const SkatStateRecord& r)
{
    const bool announcementsKnown = r.announcements == 0 || r.announcements == SKATA_SCHNEIDER ||
                                    r.announcements == SKATA_SCHWARZ || r.announcements == SKATA_NULL_OPEN ||
                                    r.announcements == SKATA_OPEN;
    const bool multiplierKnown = r.multiplier == 1 || r.multiplier == 2 || r.multiplier == 4 || r.multiplier == 8;
    if (!IsRecordFlag(r.freshGame) || !IsRecordFlag(r.requestedFinishHandEarly) || !IsRecordFlag(r.handGame) ||
        !IsRecordFlag(r.skatLowersMatadors) || !IsRecordFlag(r.lastEvent.updatePlaques) ||
        !IsRecordFlag(r.lastEvent.auctionOver))
        return false;
    // The trick number may reach SKAT_HAND_SIZE + 1, the value after the last trick, which
    // AreCardsInOnePlace looks for. Dealer and declarer must be real seats, while the current
    // player, the player to move and the conceding player may be none.
    if (r.gameNumber < 0 || r.handNumber < 0 || !InRange(r.trickNumber, 1, SKAT_HAND_SIZE + 1) ||
        !IsRecordSeatOrNone(r.concededPlayer, SKAT_NUM_PLAYERS) || !IsRecordSeat(r.dealer, SKAT_NUM_PLAYERS) ||
        !IsRecordSeat(r.declarer, SKAT_NUM_PLAYERS) || !IsRecordSeatOrNone(r.currentPlayer, SKAT_NUM_PLAYERS) ||
        !IsRecordSeatOrNone(r.playerToMove, SKAT_NUM_PLAYERS) ||
        !InRange(r.lastEvent.situation, SKAT_LE_NONE, SKAT_LE_GAME_OVER) ||
        !IsRecordSeatOrNone(r.lastEvent.player, SKAT_NUM_PLAYERS) || !InRange(r.contract, SKATCT_NONE, SKATCT_RAMSCH) ||
        !announcementsKnown || !multiplierKnown || !IsSkatLadderBid(r.bid) ||
        !InRange(r.gameStage, SKAT_GS_DEAL_CARDS, SKAT_GS_GAME_OVER) ||
        !InRange(r.ramschStage, RAMSCH_GS_NONE, RAMSCH_GS_SCORING))
        return false;
    for (const auto& player : r.voids)
        for (const SkatVoid& v : player)
            if (!IsRecordFlag(v.known) || !InRange(v.trick, 0, SKAT_HAND_SIZE))
                return false;
    for (i32 winner : r.trickWinner)
        if (!IsRecordSeatOrNone(winner, SKAT_NUM_PLAYERS))
            return false;
    for (const SkatPlayerRecord& p : r.players)
        if (!ArePlayerFieldsSound(p))
            return false;
    for (const CardCode* pair : {r.skat, r.originalSkat, r.receivedSkat})
        if (!AreRecordCardsOrEmpty(pair, SKAT_SKAT_SIZE, IsSkatRecordCard))
            return false;
    return true;
}

// With no slot empty and no card twice, SKAT_DECK_SIZE valid cards can only be the complete deck.
// The search for an empty slot is needed because a deck with gaps could still hold no duplicates.
bool IsDeckWhole(const SkatStateRecord& r)
{
    RecordCardTally tally(IsSkatRecordCard);
    return std::find(r.deck, r.deck + SKAT_DECK_SIZE, EMPTY_CARD) == r.deck + SKAT_DECK_SIZE &&
           tally.AddAll(r.deck, SKAT_DECK_SIZE);
}

int CountCards(const CardCode* cards, int n)
{
    return static_cast<int>(std::count_if(cards, cards + n, [](CardCode c) { return c != EMPTY_CARD; }));
}

// Each card in one place among the hands, the skat and the played cards; all 32 of them once the
// deal has ended. A hand finished early at scoring holds its hands put back, so there the played
// cards and the skat make the deck and the hands are what was played after the claim.
bool AreCardsInOnePlace(const SkatStateRecord& r)
{
    // The tally catches a card that lies in two places, and count catches missing ones. After
    // three full tricks the skat has 2 cards, the played cards are 9 and the hands hold 21, which
    // makes 32.
    RecordCardTally tally(IsSkatRecordCard);
    int count = CountCards(r.skat, SKAT_SKAT_SIZE);
    if (!tally.AddAll(r.skat, SKAT_SKAT_SIZE))
        return false;
    for (const SkatPlayerRecord& p : r.players) {
        if (!tally.AddAll(p.playedCards, SKAT_HAND_SIZE))
            return false;
        count += CountCards(p.playedCards, SKAT_HAND_SIZE);
    }
    // All three conditions must hold; in any other state a card both in a hand and among the
    // played cards is a duplicate.
    const bool putBack = r.requestedFinishHandEarly && r.gameStage >= SKAT_GS_SCORING && r.trickNumber > SKAT_HAND_SIZE;
    RecordCardTally hands(IsSkatRecordCard);
    for (const SkatPlayerRecord& p : r.players) {
        for (int i = 0; i < SKAT_HAND_SLOTS && p.hand[i] != EMPTY_CARD; ++i) {
            if (putBack) {
                // A card put back may have been played by any seat, so all the players are
                // searched. It goes into a tally of its own and is not added to count, since the
                // 30 played cards and the 2 in the skat already make 32.
                const bool played = std::any_of(std::begin(r.players), std::end(r.players), [&](const SkatPlayerRecord& q) {
                    return std::find(q.playedCards, q.playedCards + SKAT_HAND_SIZE, p.hand[i]) != q.playedCards + SKAT_HAND_SIZE;
                });
                if (!played || !hands.Add(p.hand[i]))
                    return false;
            } else {
                if (!tally.Add(p.hand[i]))
                    return false;
                ++count;
            }
        }
    }
    // While cards are still being dealt the total may fall short, but a duplicate has been refused
    // above even then.
    return r.gameStage == SKAT_GS_DEAL_CARDS || count == SKAT_DECK_SIZE;
}

bool IsAllZeros(const u8* bytes, size_t n) { return std::all_of(bytes, bytes + n, [](u8 b) { return b == 0; }); }

}  // namespace

// Eight ranks, seven up to the high ace, in four suits make the 32 cards of the game.
bool IsSkatCard(CardCode card)
{
    const int rank = GetRank(card), suit = GetSuit(card);
    return rank >= SEVEN && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
}

// 0 is accepted although it is not on the ladder. Of the rest only exact steps pass: 18 and 20 do,
// 19 does not.
bool IsSkatLadderBid(i32 bid)
{
    return bid == 0 || std::binary_search(kSkatBidLadder, kSkatBidLadder + SKAT_NUM_BIDS, bid);
}

// The block must have room for SKAT_STATE_RECORD_SIZE bytes. Zeros after the single bytes keep
// each 32-bit number on a multiple of four: freshGame lies at 0, gameNumber at 4, handNumber at 8,
// trickNumber at 12 and concededPlayer at 16. The zeros also make equal states give equal bytes.
void WriteSkatStateRecord(const SkatStateRecord& r, u8* block)
{
    LittleEndianWriter out(block, SKAT_STATE_RECORD_SIZE);
    out.U8(r.freshGame);
    out.Zeros(3);
    out.I32(r.gameNumber);
    out.I32(r.handNumber);
    out.I8(r.trickNumber);
    out.U8(r.requestedFinishHandEarly);
    out.Zeros(2);
    out.I32(r.concededPlayer);
    // Four seats of one byte each fill a 32-bit place exactly, so no padding follows.
    for (i8 p : {r.dealer, r.declarer, r.currentPlayer, r.playerToMove})
        out.I8(p);
    out.I32(r.lastEvent.situation);
    out.I32(r.lastEvent.player);
    out.U8(r.lastEvent.updatePlaques);
    out.U8(r.lastEvent.auctionOver);
    out.Zeros(2);
    out.I32(r.contract);
    out.U8(r.announcements);
    out.U8(r.handGame);
    out.Zeros(2);
    out.I32(r.multiplier);
    out.U8(r.skatLowersMatadors);
    out.Zeros(3);
    out.I32(r.bid);
    for (const auto& player : r.voids) {
        for (const SkatVoid& v : player) {
            out.U8(v.known);
            out.Zeros(3);
            out.I32(v.trick);
        }
    }
    out.I32(r.gameStage);
    out.I32(r.ramschStage);
    WriteCards(out, r.skat, SKAT_SKAT_SIZE);
    WriteCards(out, r.originalSkat, SKAT_SKAT_SIZE);
    WriteCards(out, r.receivedSkat, SKAT_SKAT_SIZE);
    WriteCards(out, r.deck, SKAT_DECK_SIZE);
    for (i32 winner : r.trickWinner)
        out.I32(winner);
    for (const SkatPlayerRecord& p : r.players)
        WritePlayer(out, p);
}

// Mirrors WriteSkatStateRecord field by field, with a Skip for each run of Zeros. The values are
// taken as they come, so run IsSkatRecordSound on the result before using any of them as a seat,
// index or stage.
SkatStateRecord ReadSkatStateRecord(const u8* block)
{
    SkatStateRecord r;
    LittleEndianReader in(block, SKAT_STATE_RECORD_SIZE);
    r.freshGame = in.U8();
    in.Skip(3);
    r.gameNumber = in.I32();
    r.handNumber = in.I32();
    r.trickNumber = in.I8();
    r.requestedFinishHandEarly = in.U8();
    in.Skip(2);
    r.concededPlayer = in.I32();
    for (i8* p : {&r.dealer, &r.declarer, &r.currentPlayer, &r.playerToMove})
        *p = in.I8();
    r.lastEvent.situation = in.I32();
    r.lastEvent.player = in.I32();
    r.lastEvent.updatePlaques = in.U8();
    r.lastEvent.auctionOver = in.U8();
    in.Skip(2);
    r.contract = in.I32();
    r.announcements = in.U8();
    r.handGame = in.U8();
    in.Skip(2);
    r.multiplier = in.I32();
    r.skatLowersMatadors = in.U8();
    in.Skip(3);
    r.bid = in.I32();
    for (auto& player : r.voids) {
        for (SkatVoid& v : player) {
            v.known = in.U8();
            in.Skip(3);
            v.trick = in.I32();
        }
    }
    r.gameStage = in.I32();
    r.ramschStage = in.I32();
    ReadCards(in, r.skat, SKAT_SKAT_SIZE);
    ReadCards(in, r.originalSkat, SKAT_SKAT_SIZE);
    ReadCards(in, r.receivedSkat, SKAT_SKAT_SIZE);
    ReadCards(in, r.deck, SKAT_DECK_SIZE);
    for (i32& winner : r.trickWinner)
        winner = in.I32();
    for (SkatPlayerRecord& p : r.players)
        ReadPlayer(in, p);
    return r;
}

// The order matters: the card check relies on the packed hands and known stages that
// AreFieldsSound has established.
bool IsSkatRecordSound(const SkatStateRecord& r)
{
    return AreFieldsSound(r) && IsDeckWhole(r) && AreCardsInOnePlace(r);
}

// The size must match exactly before anything is read. One unsound record makes the whole block
// fail.
bool IsSkatSaveBlockSound(const u8* block, size_t size)
{
    if (block == nullptr || size != SKAT_SAVE_BLOCK_SIZE)
        return false;
    for (size_t i = 0; i < SKAT_SAVED_RECORDS; ++i) {
        const u8* bytes = block + i * SKAT_STATE_RECORD_SIZE;
        // The first two records must be present, while later ones may be blank. A blank one has to
        // be skipped before the check, because its multiplier of 0 is not among 1, 2, 4 and 8 and
        // would fail the block.
        const bool snapshot = i >= 2;
        if (snapshot && IsAllZeros(bytes, SKAT_STATE_RECORD_SIZE))
            continue;
        if (!IsSkatRecordSound(ReadSkatStateRecord(bytes)))
            return false;
    }
    return true;
}
