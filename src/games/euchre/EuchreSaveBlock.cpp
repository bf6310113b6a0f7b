/*
 * Turns a Euchre game into a flat block of bytes and back. Packing writes the fields strictly in
 * offset order and names each card outside the deck by its place in the deck. Checking reads only
 * the raw bytes and stops at the first broken rule. Restoring relies on that check: it rebuilds
 * the deck first, then whatever refers to it, and ends by resuming play. A change to the layout
 * has to be made in the offsets and in all three functions together.
 */
#include "games/euchre/EuchreSaveBlock.h"

#include "base/LittleEndian.h"
#include "card/TableContext.h"
#include "games/euchre/EuchreGame.h"

#include <algorithm>

EuchreSaveImage* euchreSaveImage = nullptr;

namespace {

namespace O = EuchreSaveOffset;

// These widths must agree with the offsets: four hands of 5 fill bytes 25 to 44, the 21 played
// slots 73 to 93 and the trick 94 to 96. Three trick slots are enough because the player to move
// has not added a card yet.
constexpr int kHandSlots = 5;
constexpr int kPlayedSlots = 21;
constexpr int kTrickSlots = 3;

// Gives the card's place in the deck, 0 to 23, or -1 both for no card and for a card the deck does
// not hold.
i8 IndexIn(const EuchreGame& game, CardCode card)
{
    if (card == EMPTY_CARD)
        return -1;
    const CardCode* at = std::find(std::begin(game.deck), std::end(game.deck), card);
    return at == std::end(game.deck) ? i8{-1} : static_cast<i8>(at - std::begin(game.deck));
}

// The block is made of unsigned bytes, so a stored -1 reads as 255 until it is cast back.
i8 Signed(const u8* block, u32 offset) { return static_cast<i8>(block[offset]); }

// The block holds the number of the choice, not the points: 7 becomes 1, 10 becomes 2 and any
// other target 0.
int TargetChoice(int target) { return target == 7 ? 1 : target == 10 ? 2 : 0; }

}  // namespace

void PackEuchreSaveBlock(const EuchreGame& game, u8* out)
{
    // The writer moves on byte by byte, so the order of the calls below is the layout. A call
    // added, dropped or moved shifts the fields after it away from their offsets.
    LittleEndianWriter w(out, EUCHRE_SAVE_BLOCK_SIZE);
    for (CardCode card : game.deck)
        w.U8(PackEuchreCard(card));
    // The tray is empty whenever a save is allowed.
    w.I8(-1);
    for (const EuchrePlayer& player : game.players)
        for (int i = 0; i < kHandSlots; ++i)
            w.I8(IndexIn(game, player.hand.GetCard(i)));
    for (const EuchrePlayer& player : game.players)
        w.I8(static_cast<i8>(player.tricks));
    for (const EuchrePlayer& player : game.players)
        w.I8(static_cast<i8>(player.lastPoints));
    const int target = game.GetTargetScore();
    for (const EuchrePlayer& player : game.players)
        w.I8(static_cast<i8>(player.GetScore(target)));
    // The suit is the outer loop, so the flag of seat 1 for suit 2 lands at 57 + 4 * 2 + 1 = 66.
    // The check and the restore count on this order.
    for (int suit = 0; suit < 4; ++suit)
        for (const EuchrePlayer& player : game.players)
            w.U8(player.voids[suit] ? 1 : 0);
    for (int i = 0; i < kPlayedSlots; ++i)
        w.I8(i < static_cast<int>(game.playedCards.size()) ? IndexIn(game, game.playedCards[static_cast<size_t>(i)]) : -1);
    const std::vector<EuchreTrickCard>& trick = game.trick.Cards();
    for (int i = 0; i < kTrickSlots; ++i)
        w.I8(i < static_cast<int>(trick.size()) ? IndexIn(game, trick[static_cast<size_t>(i)].card) : -1);
    // The order is that of kFlags. The third flag is written as set, and neither it nor the second
    // is read back, since restoring sets humanMayAct itself.
    for (bool flag : {game.freshGame, game.humanMayAct, true, game.alone, game.newGamePending, game.gameOver})
        w.U8(flag ? 1 : 0);
    w.I8(static_cast<i8>(game.round));
    w.I8(static_cast<i8>(game.bid));
    const EuchreTrick& t = game.trick;
    // The trick record takes ten bytes from here, and the check insists that this first one is 0.
    w.I8(0);
    w.I8(static_cast<i8>(t.tricksPlayed));
    w.I8(static_cast<i8>(t.ledSuit));
    w.I8(IndexIn(game, t.winningCard));
    w.I8(static_cast<i8>(t.bestLedRank));
    w.I8(static_cast<i8>(t.winnerSeat));
    w.I8(static_cast<i8>(t.trump));
    w.I8(static_cast<i8>(t.bestTrumpRank));
    w.I8(static_cast<i8>(t.lastWinnerSeat));
    w.I8(static_cast<i8>(t.numPlayers));
    // Only a computer dealer's discard has its suit recorded; with a human dealer or no discard
    // the byte is -1. Restoring does not read it, because the card itself is saved further on.
    const bool computerDealer = game.dealer >= 0 && !game.IsHuman(game.dealer);
    w.I8(static_cast<i8>(computerDealer && game.discarded != EMPTY_CARD ? EuchreEffectiveSuit(game.discarded, game.trump)
                                                                        : -1));
    w.I8(static_cast<i8>(game.current));
    w.I8(static_cast<i8>(game.maker));
    w.I8(static_cast<i8>(game.dealer));
    const int leftSuit = EuchreSameColorSuit(game.trump);
    // The right bower is the jack of trumps and the left bower the jack of the other suit of the
    // same colour. Both follow from the trump, so restoring leaves these two bytes alone.
    w.I8(game.trump >= 0 ? IndexIn(game, MakeEuchreCard(JACK, game.trump)) : i8{-1});
    w.I8(game.trump >= 0 ? IndexIn(game, MakeEuchreCard(JACK, leftSuit)) : i8{-1});
    w.I8(IndexIn(game, game.turnedUp));
    w.I8(IndexIn(game, game.discarded));
    // This filler byte, number 123, keeps the four-byte skill at offset 124.
    w.U8(0);
    const EuchreOptions options = game.Options();
    w.I32(options.skill);
    w.U8(static_cast<u8>(TargetChoice(options.target)));
    w.U8(static_cast<u8>(options.sortOrder));
    w.U8(options.stickTheDealer ? 1 : 0);
    w.U8(options.loneLeadFromDealerLeft ? 1 : 0);
}

// The tests build on each other: the trick record is bounded before its counts are compared with
// the cards, and the cards are counted before the hand sizes are judged. A caller that does not
// need the reason may pass a null error.
bool CheckEuchreSaveBlock(const u8* block, const char** error)
{
    auto fail = [error](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    if (!block)
        return fail("no block");
    CardCode deck[EUCHRE_DECK_SIZE];
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
        const u8 packed = block[O::kDeck + i];
        // The low four bits are the rank and the high four the suit. Both are tested before the
        // byte is unpacked.
        const int rank = packed & 15, suit = packed >> 4;
        if (rank < NINE || rank > ACEHIGH || suit > 3)
            return fail("a deck card out of range");
        deck[i] = UnpackEuchreCard(packed);
        // Only the cards before this one are searched. With six ranks in four suits and no card
        // twice, the 24 slots must hold the whole deck.
        if (std::find(deck, deck + i, deck[i]) != deck + i)
            return fail("a deck card twice");
    }
    auto isIndex = [](i8 v) { return v >= -1 && v < EUCHRE_DECK_SIZE; };
    for (u32 offset : {O::kMarked, O::kRightBower, O::kLeftBower, O::kUpcard, O::kDiscarded})
        if (!isIndex(Signed(block, offset)))
            return fail("a card index out of range");
    // A save is made only with an empty tray, so a marked card cannot come from one.
    if (Signed(block, O::kMarked) != -1)
        return fail("a card in the tray");
    // Every card of the hands, the finished tricks and the trick in one place only.
    bool placed[EUCHRE_DECK_SIZE] = {};
    auto place = [&](i8 index) {
        if (index < 0)
            return true;
        if (index >= EUCHRE_DECK_SIZE || placed[index])
            return false;
        placed[index] = true;
        return true;
    };
    // Counts the filled slots at the front of a row. After the first -1 the rest must be -1 too,
    // so 4, 9, -1, -1, -1 counts two cards while 4, -1, 9 fails. The marks in placed are shared by
    // all rows, so a card in a hand and also among the played ones fails as well.
    auto countRun = [&](u32 offset, int slots, int* count) {
        *count = 0;
        bool ended = false;
        for (int i = 0; i < slots; ++i) {
            const i8 index = Signed(block, offset + static_cast<u32>(i));
            if (index == -1) {
                ended = true;
                continue;
            }
            if (ended || !place(index))
                return false;
            ++*count;
        }
        return true;
    };
    int handCounts[EUCHRE_SEATS] = {};
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
        if (!countRun(O::kHands + 5 * static_cast<u32>(seat), kHandSlots, &handCounts[seat]))
            return fail("a hand's cards");
    int played = 0, inTrick = 0;
    // There is one slot more than a hand can use: five tricks of four cards make 20.
    if (!countRun(O::kPlayed, kPlayedSlots, &played) || played > 20)
        return fail("the played cards");
    if (!countRun(O::kTrick, kTrickSlots, &inTrick))
        return fail("the trick's cards");
    for (u32 offset = O::kVoids; offset < O::kPlayed; ++offset)
        if (!IsRecordFlag(block[offset]))
            return fail("a void flag");
    for (u32 offset = O::kFlags; offset < O::kRound; ++offset)
        if (!IsRecordFlag(block[offset]))
            return fail("a flag");
    const bool alone = block[O::kFlags + 3] != 0;
    const int round = Signed(block, O::kRound), bid = Signed(block, O::kBid);
    if (round < 1 || round > 2 || bid < 0 || bid > EUCHRE_ORDER_UP)
        return fail("the bidding");
    const int current = Signed(block, O::kCurrent), maker = Signed(block, O::kMaker), dealer = Signed(block, O::kDealer);
    if (!IsRecordSeat(current, EUCHRE_SEATS) || !IsRecordSeat(maker, EUCHRE_SEATS) || !IsRecordSeat(dealer, EUCHRE_SEATS))
        return fail("a seat");
    // When the maker plays alone the partner never gets a turn, so that seat cannot be the one to
    // play.
    if (alone && current == EuchrePartnerSeat(maker))
        return fail("the sitting-out partner to play");
    const u32 t = O::kTrickRecord;
    const int tricksPlayed = Signed(block, t + 1), ledSuit = Signed(block, t + 2), winning = Signed(block, t + 3);
    const int bestLed = Signed(block, t + 4), winner = Signed(block, t + 5), trump = Signed(block, t + 6);
    const int bestTrump = Signed(block, t + 7), lastWinner = Signed(block, t + 8), players = Signed(block, t + 9);
    // At most 4 tricks can be finished, since after the fifth nobody is left to play a card. A
    // trump suit is required because bidding is over by the time a save is possible.
    if (Signed(block, t) != 0 || tricksPlayed < 0 || tricksPlayed > 4 || ledSuit < -1 || ledSuit > 3 || trump < 0 ||
        trump > 3 || bestLed < 0 || bestLed > 16 || bestTrump < 0 || bestTrump > 16 ||
        !IsRecordSeat(winner, EUCHRE_SEATS) || !IsRecordSeat(lastWinner, EUCHRE_SEATS) || (players != 3 && players != 4))
        return fail("the trick record");
    // Three play when the maker is alone, otherwise four. Alone with 2 tricks finished there must
    // be 6 played cards, and the trick in play may hold 0 to 2; a third card would have completed
    // it.
    if (players != (alone ? 3 : 4) || inTrick >= players || played != tricksPlayed * players)
        return fail("the trick count");
    // A suit is led exactly when a card lies in the trick.
    if ((inTrick == 0) != (ledSuit == -1) || (winning != -1 && !isIndex(static_cast<i8>(winning))))
        return fail("the trick in play");
    int tricks = 0;
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        const int won = Signed(block, O::kTricks + static_cast<u32>(seat));
        const int points = Signed(block, O::kLastPoints + static_cast<u32>(seat));
        const int score = Signed(block, O::kScores + static_cast<u32>(seat));
        if (won < 0 || won > 5 || points < 0 || points > 4 || score < 0 || score > 10)
            return fail("a player's tricks or score");
        tricks += won;
        const bool sitsOut = alone && seat == EuchrePartnerSeat(maker);
        // After 2 finished tricks a seat holds 3 cards, or 2 if it has already played to the
        // current trick. The partner who sits out plays nothing, so that hand is measured against
        // the full 5.
        const int expected = sitsOut ? 5 : 5 - tricksPlayed;
        if (handCounts[seat] != expected && handCounts[seat] != expected - 1)
            return fail("a hand's size");
    }
    // Each finished trick was won by one seat, so the seats' tricks must add up to the count in
    // the trick record.
    if (tricks != tricksPlayed)
        return fail("the tricks won");
    const int discardSuit = Signed(block, O::kDiscardSuit);
    // The top byte is widened to unsigned before the shift, so that a value of 128 or more does
    // not overflow a signed int.
    const i32 skill = static_cast<i32>(block[O::kSkill] | block[O::kSkill + 1] << 8 | block[O::kSkill + 2] << 16 |
                                       static_cast<u32>(block[O::kSkill + 3]) << 24);
    if (discardSuit < -1 || discardSuit > 3 || skill < 0 || skill > 3 || block[O::kTarget] > 2 || block[O::kSort] > 2 ||
        !IsRecordFlag(block[O::kStick]) || !IsRecordFlag(block[O::kLoneLead]))
        return fail("an option");
    return true;
}

void RestoreEuchreSaveBlock(EuchreGame& game, const u8* block)
{
    TableContext& context = GetTableContext();
    // The saved options replace the player's own and are stored at once. This comes before
    // game.Options() is asked for the sort order below. Without a settings block the game is
    // restored all the same.
    if (u8* settings = context.GetGameSpecificSettings(EUCHRE_GAME_ID)) {
        LittleEndianReader r(block + O::kSkill, 4);
        SetEuchreSetting(settings, EUCHRE_SKILL, r.I32());
        SetEuchreSetting(settings, EUCHRE_TARGET, block[O::kTarget]);
        SetEuchreSetting(settings, EUCHRE_SORT, block[O::kSort]);
        SetEuchreSetting(settings, EUCHRE_STICK_DEALER, block[O::kStick]);
        SetEuchreSetting(settings, EUCHRE_LONE_LEAD, block[O::kLoneLead]);
        context.SaveLoggedInPlayer();
    }
    // The deck has to come first, because the card lookup below turns every saved index into a
    // card through it.
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
        game.deck[i] = UnpackEuchreCard(block[O::kDeck + i]);
    auto card = [&](u32 offset) {
        const i8 index = Signed(block, offset);
        return index < 0 ? EMPTY_CARD : game.deck[index];
    };
    const int sortOrder = game.Options().sortOrder;
    // The trump is read early because the hands are filled with it, long before the rest of the
    // trick record is restored.
    const int trump = Signed(block, O::kTrickRecord + 6);
    game.trump = trump;
    for (int seat = 0; seat < EUCHRE_SEATS; ++seat) {
        EuchrePlayer& player = game.players[seat];
        player.seat = seat;
        // The player is cleared first, so that no card from the game in progress remains in the
        // hand.
        player.ResetForHand(false);
        for (u32 i = 0; i < 5; ++i)
            if (const CardCode c = card(O::kHands + 5 * static_cast<u32>(seat) + i); c != EMPTY_CARD)
                player.hand.AddCard(c, trump, false, sortOrder);
        const u32 s = static_cast<u32>(seat);
        player.tricks = Signed(block, O::kTricks + s);
        player.lastPoints = Signed(block, O::kLastPoints + s);
        player.score = Signed(block, O::kScores + s);
        for (u32 suit = 0; suit < 4; ++suit)
            player.voids[suit] = block[O::kVoids + 4 * suit + s] != 0;
    }
    game.playedCards.clear();
    for (u32 i = 0; i < 21; ++i)
        if (const CardCode c = card(O::kPlayed + i); c != EMPTY_CARD)
            game.playedCards.push_back(c);
    // These seats and the alone flag must be in place before the trick is rebuilt, which starts
    // from current and asks who sits out.
    game.current = Signed(block, O::kCurrent);
    game.maker = Signed(block, O::kMaker);
    game.dealer = Signed(block, O::kDealer);
    game.freshGame = block[O::kFlags] != 0;
    game.alone = block[O::kFlags + 3] != 0;
    game.newGamePending = block[O::kFlags + 4] != 0;
    game.gameOver = block[O::kFlags + 5] != 0;
    // Nobody may act and no card is moving until ResumePlay at the end takes over.
    game.humanMayAct = game.cardInFlight = false;
    game.round = Signed(block, O::kRound);
    game.bid = Signed(block, O::kBid);
    game.upcard = game.playedCard = EMPTY_CARD;
    game.turnedUp = card(O::kUpcard);
    game.discarded = card(O::kDiscarded);

    EuchreTrick& t = game.trick;
    t.Reset();
    t.ClearCards();
    const u32 r = O::kTrickRecord;
    // The trump and the number of players are set before any card is added, so the replay runs
    // under the saved hand's conditions.
    t.tricksPlayed = Signed(block, r + 1);
    t.trump = trump;
    t.numPlayers = Signed(block, r + 9);
    // The trick's cards lie backwards from the player before the current one, skipping the
    // partner who sits out.
    std::vector<CardCode> trickCards;
    for (u32 i = 0; i < 3; ++i)
        if (const CardCode c = card(O::kTrick + i); c != EMPTY_CARD)
            trickCards.push_back(c);
    std::vector<int> seats(trickCards.size());
    // The block does not save who played which card, so the seats are worked out from the last
    // card to the first. With current 2 and two cards, they belong to seats 1 and 0. If seat 2
    // sits out and current is 3, a single card belongs to seat 1.
    int seat = game.current;
    for (size_t i = trickCards.size(); i-- > 0;) {
        seat = (seat + 3) % 4;
        if (seat == game.SitterOut())
            seat = (seat + 3) % 4;
        seats[i] = seat;
    }
    // The cards go in again in the order they were played, which gives each one its seat.
    for (size_t i = 0; i < trickCards.size(); ++i)
        t.AddCard(trickCards[i], seats[i], game.players, 1);
    // The saved record stands over what replaying the cards rebuilt.
    t.ledSuit = Signed(block, r + 2);
    t.winningCard = card(r + 3);
    t.bestLedRank = Signed(block, r + 4);
    t.winnerSeat = Signed(block, r + 5);
    t.bestTrumpRank = Signed(block, r + 7);
    t.lastWinnerSeat = Signed(block, r + 8);
    // AddCard was handed the players, so the void flags are written a second time to make the
    // saved ones final.
    for (int s2 = 0; s2 < EUCHRE_SEATS; ++s2)
        for (u32 suit = 0; suit < 4; ++suit)
            game.players[s2].voids[suit] = block[O::kVoids + 4 * suit + static_cast<u32>(s2)] != 0;
    // This comes last, when every field that play depends on has its saved value.
    game.ResumePlay();
}
