/*
 * Packs a pinochle game into a fixed 690-byte block and tests such a block before it is used.
 * GetCurrentState clears the block, then fills in the table's bytes, a record for each player, and
 * a tail with trump, the auction and the deck. IsSoundPinochleSaveBlock walks the same layout with
 * readers, so a field moved in a writer has to move in its reader too. Both sides rely on card
 * byte 0 meaning no card.
 */
#include "games/pinochle/PinochleSaveBlock.h"

#include "base/DebugOutput.h"
#include "base/LittleEndian.h"
#include "games/pinochle/PinochleGame.h"

#include <array>
#include <cstring>

namespace {

constexpr u8 kNoWinner = 255;
// The group number sits in the upper five bits of a meld byte, so 31 is the largest it can name.
constexpr int kMaxGroups = 31;
constexpr int kMaxTrick = 25;

// Counts of each card byte.
using CardCounts = std::array<int, 256>;

// The null test keeps a null player from matching a seat where Player(i) is null as well. The
// result is then -1, which GetCurrentState stores as 255.
int PlayerIndex(const PinochleGame& game, const PinochlePlayer* player)
{
    for (int i = 0; i < 4; ++i)
        if (game.Player(i) == player && player != nullptr)
            return i;
    return -1;
}

void WritePlayer(const PinochleGame& game, const PinochlePlayer& p, u8* out)
{
    LittleEndianWriter w(out, PIN_SAVE_PLAYER_SIZE);
    const int perHand = game.GetCardsPerHand();
    w.I8(static_cast<i8>(p.position));
    w.Zeros(1);
    w.I16(p.handScore);
    w.I16(p.gameScore);
    w.U8(p.cardPlayed != nullptr ? p.cardPlayed->GetCardByte() : 0);
    w.Zeros(1);
    w.I16(p.reserved);
    // Cards come first and zeros fill the rest: a hand of 3 gives 3 card bytes and 17 zeros.
    // SoundPlayer rejects a card that follows a zero, so the hand must be written without gaps.
    for (int i = 0; i < 20; ++i)
        w.U8(i < perHand && i < p.hand.Size() ? p.hand.CardAt(i)->GetCardByte() : 0);
    w.I16(p.meldPoints);
    w.I16(p.counters);
    w.Zeros(1);
    for (int suit = 1; suit <= 4; ++suit)
        w.U8(p.sameCardAsPartner[suit]);
    w.Zeros(1);
    for (int suit = 1; suit <= 4; ++suit)
        w.U8(p.voidIn[suit]);
    w.Zeros(2);
    for (int suit = 1; suit <= 4; ++suit)
        w.I16(p.maxStrength[suit]);
    w.U8(p.didMeld ? 1 : 0);
    w.U8(p.passed ? 1 : 0);
    w.U8(p.hasBid ? 1 : 0);
    w.U8(p.dixTurnTaken ? 1 : 0);
    w.I8(p.iMeldsInList);
    for (const PinMeldEntry& entry : p.meldList) {
        w.I8(entry.zero);
        w.I8(entry.count);
        w.I8(entry.suit);
        w.I8(entry.meldType);
    }
    w.I8(p.hand.meldGroupCount);
    for (int i = 0; i < 20; ++i)
        w.U8(i < perHand && i < p.hand.Size() ? PinochleGame::GetCardMeldByte(p.hand.CardAt(i)) : 0);
}

// The cards of the variant's deck, by card byte.
CardCounts DeckCounts(int gameType)
{
    CardCounts counts{};
    const bool doublePack = gameType == PGT_DOUBLEPACK;
    // The double pack has 5 ranks in 4 suits, 4 of each, for 80 cards; the other variants have 6
    // ranks in 4 suits, 2 of each, for 48.
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = doublePack ? TEN : NINE; rank <= ACEHIGH; ++rank)
            counts[PinCardByte(rank, suit)] = doublePack ? 4 : 2;
    return counts;
}

// Checks one record and adds its hand and played card to held, which the caller carries across the
// players so that the total can be set against the cards dealt. The skips must keep step with the
// fields in WritePlayer.
bool SoundPlayer(const u8* in, int index, int gameType, int cardsPerHand, CardCounts& held)
{
    LittleEndianReader r(in, PIN_SAVE_PLAYER_SIZE);
    const int position = r.I8();
    // Two-hand's seats 0 and 1 sit at table positions 0 and 2.
    const int expected = gameType == PGT_TWOHANDPINOCHLE ? index * 2 : index;
    r.Expect(position == expected);
    r.Skip(5);
    const u8 played = r.U8();
    if (played != 0)
        ++held[played];
    r.Skip(3);
    int cards = 0;
    bool ended = false;
    for (int i = 0; i < 20; ++i) {
        const u8 card = r.U8();
        if (card == 0) {
            ended = true;
            continue;
        }
        r.Expect(!ended && i < cardsPerHand);
        ++held[card];
        ++cards;
    }
    r.Skip(5);
    for (int i = 0; i < 4; ++i)
        r.Flag();
    r.Skip(1);
    for (int i = 0; i < 4; ++i)
        r.Flag();
    r.Skip(2);
    for (int suit = 1; suit <= 4; ++suit) {
        const i16 strength = r.I16();
        r.Expect(strength >= 0 && strength <= 6);
    }
    for (int i = 0; i < 4; ++i)
        r.Flag();
    const int melds = r.I8();
    r.Expect(melds >= 0 && melds <= MELD_TILES);
    for (int i = 0; i < MELD_TILES; ++i) {
        const int zero = r.I8();
        const int count = r.I8();
        const int suit = r.I8();
        const int kind = r.I8();
        r.Expect(zero == 0 && count >= 0 && count <= 4 && suit >= NOSUIT && suit <= SPADES && kind >= mtNone &&
                 kind < mtLast);
    }
    const int groups = r.I8();
    r.Expect(groups >= 0 && groups <= kMaxGroups);
    for (int i = 0; i < 20; ++i) {
        const u8 meld = r.U8();
        // A meld byte may not name a group beyond the stored count: 26 >> 3 is 3, so it needs at
        // least 3 groups. Slots past the last card must hold 0.
        r.Expect((meld >> 3) <= groups && (i < cards || meld == 0));
    }
    return r.Ok();
}

}  // namespace

void PinochleGame::GetCurrentState(u8* block) const
{
    const PinochleGame& game = *this;
    DebugPrintf("GetCurrentState():\n");
    // Clearing first gives zeros to what no writer reaches: the records of seats not in play and
    // the bytes after the deck's last card.
    std::memset(block, 0, PIN_SAVE_BLOCK_SIZE);
    LittleEndianWriter w(block, PIN_SAVE_BLOCK_SIZE);
    w.I8(static_cast<i8>(game.dealer));
    w.I8(static_cast<i8>(game.leader));
    w.I16(1);
    w.I16(game.handNumber);
    w.I8(static_cast<i8>(game.trickNumber));
    w.I8(static_cast<i8>(game.deck->GetTop()));
    for (int i = 0; i < game.GetNumberOfPlayers(); ++i)
        WritePlayer(game, *game.Player(i), block + PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE * i);
    LittleEndianWriter tail(block + PIN_SAVE_TRUMP_AT, PIN_SAVE_BLOCK_SIZE - PIN_SAVE_TRUMP_AT);
    tail.I16(game.trumpSuit);
    tail.I16(game.highBidder);
    tail.I16(game.highBid);
    tail.U8(game.trumpChosen ? 1 : 0);
    tail.U8(game.trumpCard != nullptr ? game.trumpCard->GetCardByte() : 0);
    const int winner = PlayerIndex(game, game.saveWinner);
    tail.U8(winner >= 0 ? static_cast<u8>(winner) : kNoWinner);
    for (i32 k = 0; k < game.GetDeckSize() && k < game.deck->Size(); ++k)
        tail.U8(game.deck->CardAt(k)->GetCardByte());
}

bool IsSoundPinochleSaveBlock(const u8* block, u32 size, int gameType)
{
    if (block == nullptr || size != PIN_SAVE_BLOCK_SIZE || gameType < PGT_TEAMAUCTION ||
        gameType > PGT_TWOHANDPINOCHLE)
        return false;
    const int players = PinNumberOfPlayers(gameType);
    const int deckSize = PinDeckSize(gameType);
    LittleEndianReader r(block, size);
    r.Expect(IsRecordSeat(r.I8(), players));
    r.Expect(IsRecordSeat(r.I8(), players));
    r.Skip(2);
    r.Expect(r.I16() >= 1);
    const int trick = r.I8();
    r.Expect(trick >= 0 && trick <= kMaxTrick);
    const int top = r.I8();
    r.Expect(top >= -1 && top < deckSize);
    if (!r.Ok())
        return false;

    LittleEndianReader t(block + PIN_SAVE_TRUMP_AT, size - PIN_SAVE_TRUMP_AT);
    const int trumpSuit = t.I16();
    t.Expect(trumpSuit >= NOSUIT && trumpSuit <= SPADES);
    t.Expect(IsRecordSeatOrNone(t.I16(), players));
    t.Skip(2);
    t.Flag();
    const u8 trumpByte = t.U8();
    const u8 winner = t.U8();
    t.Expect(winner == kNoWinner || winner < players);
    CardCounts deck{};
    CardCounts dealt{};
    for (int k = 0; k < deckSize; ++k) {
        const u8 card = t.U8();
        ++deck[card];
        // Cards above top have left the deck, and -1 means that all have. With 48 cards and top at
        // 40, indexes 41 to 47 are dealt.
        if (k > top)
            ++dealt[card];
    }
    // Comparing counts leaves the deck's order free but rejects a missing, surplus or foreign
    // card.
    if (!t.Ok() || deck != DeckCounts(gameType))
        return false;

    CardCounts held{};
    for (int i = 0; i < players; ++i)
        if (!SoundPlayer(block + PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE * i, i, gameType,
                         PinCardsPerHand(gameType), held))
            return false;
    if (trumpByte != 0) {
        // The turned card lies apart under the two-hand stock, or beside (or in the hand of) the
        // dealer of team and four-hand pinochle.
        const bool twoHandStock = gameType == PGT_TWOHANDPINOCHLE && top >= 0;
        const bool turnedUp = gameType == PGT_TEAMPINOCHLE || gameType == PGT_FOURHANDPINOCHLE;
        if (!twoHandStock && !turnedUp)
            return false;
        // The dealer's byte has already passed the seat check above, which has to come before it
        // picks a record.
        const int dealer = block[0];
        const u8* dealerHand = block + PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE * dealer + PIN_SAVE_HAND_AT;
        // A turned card found in the dealer's hand was counted there by SoundPlayer, so it is not
        // counted twice. Under a two-hand stock it is a card of its own, even if the dealer holds
        // its double.
        if (twoHandStock || std::memchr(dealerHand, trumpByte, 20) == nullptr)
            ++held[trumpByte];
    }
    // Held may be less than dealt, since cards from finished tricks appear in no hand; it may not
    // be more.
    for (int card = 1; card < 256; ++card)
        if (held[card] > dealt[card])
            return false;
    return true;
}
