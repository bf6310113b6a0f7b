// A saved game put back on the table: the table cleared, the block's deck, hands, played cards,
// melds and scores applied, the views shown as they stood, and the hand picked up where it was.
// The block was checked whole before this runs; a card the deck cannot give asserts and is left
// out.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "games/pinochle/PinochleSaveBlock.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
// Read from the block's winner byte: 255 leaves saveWinner null, and other values go to Player()
// as a seat number.
constexpr u8 kNoWinner = 255;
constexpr i32 kTrickPriority = 100;

}  // namespace

// Setting the owner is what uses a card up: the deck holds each card more than once, so the same
// byte asked for again must find another copy. The owners therefore have to be cleared before the
// first call for a restored table. Null comes back when no free copy is left, so callers test the
// result.
PinochleCard* PinochleGame::TakeUnowned(u8 cardByte, PinochlePlayer* owner)
{
    int rank = 0;
    int suit = 0;
    PinDecodeCardByte(cardByte, &rank, &suit);
    PinochleCard* card = deck->FindUnowned(rank, suit);
    if (VEK_ASSERT(card, kSource))
        card->owner = owner;
    return card;
}

// Reads one player's record strictly in sequence, so each read and skip must keep its width and
// place or the fields after it shift. The owners set here are what later tells held cards from
// played ones.
void PinochleGame::RestorePlayer(PinochlePlayer& p, const u8* in)
{
    LittleEndianReader r(in, PIN_SAVE_PLAYER_SIZE);
    p.position = r.I8();
    r.Skip(1);
    p.handScore = r.I16();
    p.gameScore = r.I16();
    const u8 played = r.U8();
    r.Skip(1);
    p.reserved = r.I16();
    // A zero byte means no card is out. The played card gets its owner here but is not put in the
    // hand, so the layout in SetCurrentState places it separately.
    p.cardPlayed = played != 0 ? TakeUnowned(played, &p) : nullptr;
    p.hand.RemoveAll();
    // The 20 slots are read whatever the hand holds, which keeps the reader in step for
    // meldPoints. Empty slots add nothing, so the hand closes up over them.
    for (int i = 0; i < 20; ++i) {
        const u8 card = r.U8();
        if (card == 0)
            continue;
        if (PinochleCard* taken = TakeUnowned(card, &p))
            p.hand.AddToEnd(taken);
    }
    p.meldPoints = r.I16();
    p.counters = r.I16();
    // Each of the three suit loops follows a skip as wide as one entry, 1 byte for the u8 arrays
    // and 2 for the i16 one, and fills entries 1 to 4. Entry 0 is left as it was.
    r.Skip(1);
    for (int suit = 1; suit <= 4; ++suit)
        p.sameCardAsPartner[suit] = r.U8();
    r.Skip(1);
    for (int suit = 1; suit <= 4; ++suit)
        p.voidIn[suit] = r.U8();
    r.Skip(2);
    for (int suit = 1; suit <= 4; ++suit)
        p.maxStrength[suit] = r.I16();
    p.didMeld = r.U8() != 0;
    p.passed = r.U8() != 0;
    p.hasBid = r.U8() != 0;
    p.dixTurnTaken = r.U8() != 0;
    p.iMeldsInList = r.I8();
    for (PinMeldEntry& entry : p.meldList) {
        entry.zero = r.I8();
        entry.count = r.I8();
        entry.suit = r.I8();
        entry.meldType = r.I8();
    }
    p.hand.meldGroupCount = r.I8();
    // Meld bytes are matched to cards by position in the rebuilt hand, so this has to follow the
    // loop that fills it. With 12 cards in hand, bytes 0 to 11 are applied and bytes 12 to 19 are
    // read and dropped.
    for (int i = 0; i < 20; ++i) {
        const u8 meld = r.U8();
        if (i < p.hand.Size())
            SetCardMeldByte(meld, p.hand.CardAt(i));
    }
}

// The order matters: NewGame resets the game first, then the waits, flights and questions it may
// leave are dropped so that none acts on the restored table. The deck must exist before
// SetCurrentState, which writes into its cards.
void PinochleGame::RestoreSavedGame(const u8* block)
{
    NewGame();
    host.CancelWait();
    host.StopTable();
    CloseMeldBox();
    CreateDeck();
    // The old auction is over: seating must not end it again.
    for (auto& player : players)
        player->passed = player->hasBid = false;
    SeatPlayers(false);
    SetCurrentState(block);
    if (PinIsPartnership(GetGameType()))
        ShowScorePanel();
    else
        HideScorePanel();
}

// Works in stages that depend on each other: header and trump fields, deck order, owners, then the
// views. The variant comes from GetGameType and not from the block, so the settings must already
// match the save.
void PinochleGame::SetCurrentState(const u8* block)
{
    host.CancelWait();
    LittleEndianReader r(block, PIN_SAVE_BLOCK_SIZE);
    dealer = r.I8();
    leader = r.I8();
    r.Skip(2);
    handNumber = r.I16();
    trickNumber = r.I8();
    const int top = r.I8();
    // This second reader runs on past the winner byte straight into the deck order, so the trump
    // fields have to be read completely before the deck loop.
    LittleEndianReader t(block + PIN_SAVE_TRUMP_AT, PIN_SAVE_BLOCK_SIZE - PIN_SAVE_TRUMP_AT);
    trumpSuit = t.I16();
    highBidder = t.I16();
    highBid = t.I16();
    trumpChosen = t.U8() != 0;
    const u8 trumpByte = t.U8();
    const u8 winner = t.U8();
    deck->SetTop(top);
    // The card objects stay where they are and take on the saved rank and suit, so card k becomes
    // the k-th card of the saved order. Clearing the owner makes the whole deck available to
    // TakeUnowned again.
    for (i32 k = 0; k < GetDeckSize() && k < deck->Size(); ++k) {
        int rank = 0;
        int suit = 0;
        PinDecodeCardByte(t.U8(), &rank, &suit);
        PinochleCard* card = deck->CardAt(k);
        card->rank = static_cast<i16>(rank);
        card->suit = static_cast<i16>(suit);
        card->owner = nullptr;
        card->ClearMeld();
    }
    const int type = GetGameType();
    trumpCard = nullptr;
    // The turned card under the stock is kept from the hands until the draw gives it its owner.
    if (type == PGT_TWOHANDPINOCHLE && trumpByte != 0 && top >= 0)
        trumpCard = TakeUnowned(trumpByte, Player(1));
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        RestorePlayer(*players[i], block + PIN_SAVE_PLAYERS_AT + PIN_SAVE_PLAYER_SIZE * i);
    // Here the turned card may already be in the dealer's hand, so this runs after the players are
    // restored and looks there first. Taking it from the deck at once would claim a second copy.
    // Only a card missing from the hand is taken, and it is placed as still lying on the table.
    if (trumpByte != 0 && (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE)) {
        int rank = 0;
        int suit = 0;
        PinDecodeCardByte(trumpByte, &rank, &suit);
        PinochlePlayer* dealing = Player(dealer);
        trumpCard = dealing->hand.FindCard(rank, suit);
        if (trumpCard == nullptr) {
            trumpCard = TakeUnowned(trumpByte, dealing);
            if (trumpCard != nullptr)
                GetTurnedCardPlace(&trumpCard->x, &trumpCard->y);
        }
    }
    trumpIconShown = trumpFrameShown = false;
    if (trumpChosen || trumpCard != nullptr || trumpSuit != 0)
        ShowTrumpIcon();
    saveWinner = winner == kNoWinner ? nullptr : Player(winner);
    playedPile->RemoveAll();
    // With top at -1 no card is left undealt, so a card without an owner must have been played.
    // This relies on the hands, the cards on the table and the turned card having their owners by
    // now.
    for (i32 k = 0; k < deck->Size(); ++k) {
        PinochleCard* card = deck->CardAt(k);
        card->Hide();
        if (top == -1 && card->owner == nullptr)
            playedPile->AddToEnd(card);
    }
    if (type == PGT_TWOHANDPINOCHLE) {
        if (trumpCard != nullptr) {
            GetTurnedCardPlace(&trumpCard->x, &trumpCard->y);
            trumpCard->priority = 2;
            trumpCard->ShowFace();
        }
        ShowStock();
    } else {
        stockShown = false;
        // Owned by the dealer but not in the hand means the card still lies turned up on the
        // table. Once in the hand, it is shown by the hand's layout instead.
        if (trumpCard != nullptr && trumpCard->owner == Player(dealer) && Player(dealer)->hand.IndexOf(trumpCard) < 0)
            trumpCard->ShowFace();
    }
    const bool stock = TwoHandStockPhase();
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        PinochlePlayer& p = *players[i];
        if (stock)
            p.hand.LayoutWithMelds(true);
        else
            p.hand.Layout(true);
        // Cards were all hidden above, and the hand layout does not reach this one, so it is put
        // at its player's table place and shown here.
        if (PinochleCard* card = p.cardPlayed) {
            card->priority = kTrickPriority;
            card->x = p.tableX;
            card->y = p.tableY;
            card->ShowFace();
        }
    }
    UpdateScoreDisplays();
    // Has to stay last: play goes on from the state and views set above.
    NextAction();
}
