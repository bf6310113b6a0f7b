// Every deal, bid, trump choice, meld and card played is one move, applied completely inside
// the send. Processing bounds what it indexes: a bad hand index, meld count or meld kind is
// reported and changes nothing (the game's own senders never send one).
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/GameSettings.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\pinochlegame";

}  // namespace

// The payload must be a full 128 bytes, because all of them are copied whatever the kind uses. The
// local move is processed before this returns, so by then the hand, the bid or the trick has
// already changed. The kind is narrowed to a signed byte, and ProcessMove does the range check on
// that.
void PinochleGame::SendMove128(int kind, const u8* payload)
{
    DebugPrintf("SendMove128(%s):\n", GetMoveName(kind));
    awaitingHuman = false;
    host.EnableSaveCommand(false);
    PinochleMove move;
    move.kind = static_cast<i8>(kind);
    std::memcpy(move.values, payload, PIN_MOVE_PAYLOAD);
    ProcessMove(move);
}

// The value goes in byte 0 and the other 127 bytes are zero. That suits a trump choice, which
// reads byte 0 alone, and a small bid, since the high byte in byte 1 is then zero.
void PinochleGame::SendMove(int kind, u8 value)
{
    DebugPrintf("SendMove(%s):\n", GetMoveName(kind));
    u8 values[PIN_MOVE_PAYLOAD] = {value};
    SendMove128(kind, values);
}

void PinochleGame::SendPlay(u8 cardByte, u8 handIndex)
{
    DebugPrintf("SendPlay():\n");
    u8 values[PIN_MOVE_PAYLOAD] = {};
    values[PIN_PLAY_CARD_AT] = cardByte;
    values[PIN_PLAY_INDEX_AT] = handIndex;
    SendMove128(GMPI_PLAY, values);
}

// Packs the meld already worked out on the player into one move, which ProcessMeld writes back to
// the same player. The two must agree on every offset and on the order of the hand.
void PinochleGame::SendMeld(PinochlePlayer* player)
{
    player->SetPlaqueText("");
    u8 values[PIN_MOVE_PAYLOAD] = {};
    values[PIN_MELD_COUNT_AT] = static_cast<u8>(player->iMeldsInList);
    // All twelve entries go out, used or not, because ProcessMeld checks and copies all twelve.
    // Entry 2 fills bytes 9 to 12.
    for (int i = 0; i < MELD_TILES; ++i) {
        const PinMeldEntry& entry = player->meldList[i];
        u8* out = values + PIN_MELD_ENTRIES_AT + 4 * i;
        out[0] = static_cast<u8>(entry.zero);
        out[1] = static_cast<u8>(entry.count);
        out[2] = static_cast<u8>(entry.suit);
        out[3] = static_cast<u8>(entry.meldType);
    }
    // The points share the bid's two-byte form: 300 is 0x012C, so byte 49 holds 44 and byte 50
    // holds 1.
    PinWriteBid(values + PIN_MELD_POINTS_AT, player->meldPoints);
    values[PIN_MELD_GROUPS_AT] = static_cast<u8>(player->hand.meldGroupCount);
    // A triplet sits at its card's index, so an empty place is written as zeros and not skipped.
    // Card 3 takes bytes 61 to 63. Closing the gap would put later meld marks on the wrong cards.
    for (int i = 0; i < GetCardsPerHand(); ++i) {
        const PinochleCard* card = player->hand.CardAt(i);
        u8* out = values + PIN_MELD_CARDS_AT + PIN_MELD_CARD_BYTES * i;
        out[0] = card != nullptr ? card->GetCardByte() : 0;
        out[1] = card != nullptr ? static_cast<u8>(card->meldGroup) : 0;
        out[2] = card != nullptr ? static_cast<u8>(card->GetMeldByte() & 7) : 0;
    }
    SendMove128(GMPI_MELD, values);
}

// A kind out of range, or a pass, is dropped after messages are turned off and with no next state
// set. Deals and trump choices are handled before the current player is looked up, as neither
// needs a mover.
void PinochleGame::ProcessMove(const PinochleMove& move)
{
    SetReadyForMessages(false);
    const int kind = move.kind;
    if (kind < GMPI_DEAL || kind > GMPI_PLAY || kind == GMPI_PASS)
        return;
    if (kind == GMPI_DEAL) {
        ProcessDeal(move);
        return;
    }
    if (kind == GMPI_CHOOSETRUMP) {
        ProcessTrump(move.values);
        return;
    }
    PinochlePlayer* mover = CurrentPlayer();
    if (!VEK_ASSERT(mover, kSource))
        return;
    if (kind == GMPI_BID)
        ProcessBid(*mover, move.values);
    else if (kind == GMPI_MELD)
        ProcessMeld(*mover, move.values);
    else
        ProcessPlay(*mover, move.values);
}

void PinochleGame::ProcessDeal(const PinochleMove& move)
{
    UpdateScoreDisplays();
    trickNumber = 1;
    // Only the first hand draws the dealer at random; later hands use the value already in dealer.
    // A two-hand table seats its players at positions 0 and 2, so the draw picks one of those two.
    if (handNumber == 1) {
        const int position = GetGameType() == PGT_TWOHANDPINOCHLE ? (RandomBelow(2) == 1 ? 0 : 2)
                                                                   : RandomBelow(GetNumberOfPlayers());
        dealer = GetPlayerAtPosition(position);
    }
    leader = GetNextPlayer(dealer);
    // The deck's card objects stay in place and only take a new rank and suit, in payload order.
    // ClearMeld takes off marks left on them by the hand before.
    for (i32 i = 0; i < GetDeckSize() && i < deck->Size(); ++i) {
        const PinochleMove* nextMove = &move;
        VEK_ASSERT(nextMove->values[i], kSource);
        int rank = 0;
        int suit = 0;
        PinDecodeCardByte(move.values[i], &rank, &suit);
        PinochleCard* card = deck->CardAt(i);
        card->rank = static_cast<i16>(rank);
        card->suit = static_cast<i16>(suit);
        card->ClearMeld();
    }
    host.SetNextState(PIN_STATE_SHUFFLE_SOUND);
    host.Wait(0);
}

void PinochleGame::ProcessBid(PinochlePlayer& mover, const u8* values)
{
    const i16 bid = PinReadBid(values);
    // Zero stands for a pass. It leaves highBid, highBidder and the mover's earlier bid value
    // alone, so hasBid has to be read before bid means anything.
    if (bid == 0) {
        mover.passed = true;
        mover.hasBid = false;
    } else {
        mover.passed = false;
        mover.hasBid = true;
        highBidder = currentPlayer;
        highBid = bid;
        mover.bid = highBid;
    }
    if (mover.IsHuman())
        humanMoved = true;
    Watch().Bid(mover, bid, dealerForced);
    SetBidPlaque(mover.hasBid);
    // A forced bid goes straight to the next action. Otherwise the remark is given that state to
    // move on to.
    if (dealerForced) {
        host.SetNextState(PIN_STATE_NEXT_ACTION);
        host.Wait(0);
    } else {
        Say(PSL_BID, PIN_STATE_NEXT_ACTION, 0, -1);
    }
}

void PinochleGame::ProcessTrump(const u8* values)
{
    // Read as signed, so a byte of 255 becomes -1 and fails the range check. A rejected suit
    // leaves trumpSuit and trumpChosen as they were.
    const int suit = static_cast<i8>(values[0]);
    if (!VEK_ASSERT(suit >= CLUBS && suit <= SPADES, kSource))
        return;
    trumpSuit = static_cast<i16>(suit);
    trumpChosen = true;
    ShowTrumpIcon();
    if (PinIsPartnership(GetGameType()))
        ShowScorePanel();
    else
        HideScorePanel();
    SetTrumpPlaque();
    Watch().TrumpKnown();
    Say(PSL_CHOOSETRUMP, PIN_STATE_NEXT_ACTION, GetTableContext().GetPlayDelay(2) + 60, -1);
}

// The list, points and card marks are untouched until the count and all twelve kinds have passed,
// so a rejected meld can't leave half a list behind. A second meld from the same player is
// ignored.
void PinochleGame::ProcessMeld(PinochlePlayer& mover, const u8* values)
{
    PinochlePlayer* player = &mover;
    VEK_ASSERT(!player->didMeld, kSource);
    if (mover.IsHuman())
        humanMoved = true;
    if (mover.didMeld)
        return;
    const int count = values[PIN_MELD_COUNT_AT];
    bool kindsInRange = true;
    for (int i = 0; i < MELD_TILES; ++i)
        kindsInRange &= static_cast<i8>(values[PIN_MELD_ENTRIES_AT + 4 * i + 3]) >= mtNone &&
                        static_cast<i8>(values[PIN_MELD_ENTRIES_AT + 4 * i + 3]) < mtLast;
    if (!VEK_ASSERT(count <= MELD_TILES && kindsInRange, kSource))
        return;
    mover.iMeldsInList = static_cast<i8>(count);
    for (int i = 0; i < MELD_TILES; ++i) {
        const u8* in = values + PIN_MELD_ENTRIES_AT + 4 * i;
        mover.meldList[i] = {static_cast<i8>(in[0]), static_cast<i8>(in[1]), static_cast<i8>(in[2]),
                             static_cast<i8>(in[3])};
    }
    mover.meldPoints = PinReadBid(values + PIN_MELD_POINTS_AT);
    mover.hand.meldGroupCount = static_cast<i8>(values[PIN_MELD_GROUPS_AT]);
    for (int i = 0; i < GetCardsPerHand(); ++i) {
        const u8* in = values + PIN_MELD_CARDS_AT + PIN_MELD_CARD_BYTES * i;
        int rank = 0;
        int suit = 0;
        PinDecodeCardByte(in[0], &rank, &suit);
        PinochleCard* card = mover.hand.CardAt(i);
        if (card == nullptr)
            continue;
        // The card byte only confirms that the sender's hand order matches this one. A mismatch is
        // reported, and the marks still go on the card at that index.
        VEK_ASSERT(card->rank == rank, kSource);
        VEK_ASSERT(card->suit == suit, kSource);
        card->SetMeldByte(static_cast<u8>(in[2] & 7));
        card->meldGroup = static_cast<i8>(in[1]);
    }
    // The table shows the others' melds alone; a human keeps his whole hand in view while he
    // reviews them, his own melds listed in the box.
    if (mover.IsHuman())
        mover.hand.Layout(true);
    else
        mover.hand.LayoutMeldsOnly();
    host.RedrawWindow();
    mover.didMeld = true;
    Watch().Melded(mover);
    if (PinIsPartnership(GetGameType()))
        mover.SetPlaqueText("");
    else if (GetGameType() == PGT_FOURHANDPINOCHLE)
        UpdateScoreDisplays();
    Say(PSL_MELD, PIN_STATE_NEXT_ACTION, GetTableContext().GetPlayDelay(2), -1);
}

// The hand index picks the card, and the card byte is only compared with it. An index outside the
// hand is refused before anything is played.
void PinochleGame::ProcessPlay(PinochlePlayer& mover, const u8* values)
{
    if (mover.IsHuman()) {
        if (trickNumber == 1) {
            if (PinIsPartnership(GetGameType()))
                mover.SetPlaqueText("");
            else
                UpdateScoreDisplays();
        }
        humanMoved = true;
    }
    int rank = 0;
    int suit = 0;
    PinDecodeCardByte(values[PIN_PLAY_CARD_AT], &rank, &suit);
    const PinochlePlayer* player = &mover;
    VEK_ASSERT(player->cardPlayed == NULL, kSource);
    const int index = static_cast<i8>(values[PIN_PLAY_INDEX_AT]);
    if (!VEK_ASSERT(index >= 0 && index < mover.hand.Size(), kSource))
        return;
    PinochleCard* card = mover.hand.CardAt(index);
    VEK_ASSERT(card->rank == rank && card->suit == suit, kSource);
    // This has to come before PlayCard, which puts the mover's own card into the trick and could
    // change the winner. In games without partners GetPartner returns the mover himself, whose
    // cardPlayed is normally still null here, so nothing is noted.
    const PinochlePlayer* partner = mover.GetPartner();
    if (mover.IsHuman() && partner != nullptr && TrickWinner() == partner && partner->cardPlayed != nullptr &&
        partner->cardPlayed->Is(card->rank, card->suit) && card->suit >= 0 && card->suit <= 4)
        mover.sameCardAsPartner[card->suit] = 1;
    // A player with a card already in the trick keeps it; the new one is not played.
    if (mover.cardPlayed == nullptr)
        mover.PlayCard(card);
}

// In partnership games each team's score is read from one player, at position 0 or position 3, so
// partners must carry the same gameScore. In the other games each player's own plaque shows his
// score, replacing whatever text was there.
void PinochleGame::UpdateScoreDisplays()
{
    if (PinIsPartnership(GetGameType())) {
        TableContext& context = GetTableContext();
        // A name from a player file is copied no further than the file's field holds.
        const auto name = [&](int seat) {
            const char* text = context.GetPlayerName(seat);
            return text != nullptr ? std::string(text, strnlen(text, PLAYER_NAME_SIZE - 1)) : std::string();
        };
        scorePanel.teamNames[0] = name(0) + "\n" + name(2);
        scorePanel.teamNames[1] = name(1) + "\n" + name(3);
        scorePanel.teamScores[0] = std::to_string(players[GetPlayerAtPosition(0)]->gameScore);
        scorePanel.teamScores[1] = std::to_string(players[GetPlayerAtPosition(3)]->gameScore);
        return;
    }
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        players[i]->SetPlaqueText(
            FormatTableText(GetText(PIN_TEXT_TEAM_SCORE_PLAQUE), {std::to_string(players[i]->gameScore)}).c_str());
}
