/*
 * Runs the table's card animations as small state machines and can write a prepared deal into the
 * deck. The deal script applies the presets, lets the table deal all the cards at once and hides
 * them; its states 1 and 2 then alternate, flying one card and uncovering it, until the up card
 * ends the run. The flight script does the same for a single card. The game state is settled
 * before a card starts to move, so these scripts change only what the display shows.
 */
#include "games/gin/GinScripts.h"

#include "base/DebugOutput.h"
#include "card/CardCodes.h"
#include "games/gin/GinDisplay.h"
#include "games/gin/GinResources.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr i32 DEALT = 20;
constexpr i32 START_TICKS = 10;

// A delay of 0 for play step 4 switches the deal's flights off, whatever step 1 says.
i32 Speed() { return TablePlayDelay(4) > 0 ? TablePlayDelay(1) : 0; }

// The deck position the deal takes its i-th card from.
i32 DealPosition(i32 i) { return GinDeck::SIZE - 1 - i; }

}  // namespace

void GinDealScript::HandleState()
{
    switch (GetState()) {
    case 0:
        // Has to come before Deal, which takes the cards as they lie and starts from the seat
        // opposite the dealer.
        ApplyGinPresets();
        ginTable->Deal();
        // The cards are in the hands already, so each is hidden until its turn: i = 0 is deck
        // position 51, i = 19 is position 32.
        for (i32 i = 0; i < DEALT; ++i)
            ginDisplay->HoldBack(ginTable->Deck().At(DealPosition(i)));
        ginDisplay->HoldBack(ginTable->UpCard());
        ginDisplay->SetTableShown(true);
        ginDisplay->Refresh();
        GoOn(1, START_TICKS);
        break;
    case 1:
        DealNext();
        break;
    case 2: {
        // DealNext has already raised m_dealt, so the card that just landed is one back.
        GinCard* card = ginTable->Deck().At(DealPosition(m_dealt - 1));
        ginDisplay->LetGo(card);
        if (m_dealt < DEALT) {
            ginDisplay->Refresh();
            GoOn(1, 0);
            break;
        }
        ginDisplay->LetGo(ginTable->UpCard());
        ginDisplay->Refresh();
        EndScript();
        break;
    }
    default:
        break;
    }
}

void GinDealScript::DealNext()
{
    GinCard* card = ginTable->Deck().At(DealPosition(m_dealt));
    const i32 seat = card->owner;
    ++m_dealt;
    if (seat == 0)
        PlayTableSound(GIN_SOUND_TAKE);
    GinCardView* view = ginDisplay->View(card);
    const i32 speed = Speed();
    // With no view or no delay the card skips the flight, but still passes through state 2 to be
    // uncovered.
    if (!view || speed == 0) {
        GoOn(2, 0);
        return;
    }
    const i32 dealer = ginTable->Dealer();
    Character* character = shell ? shell->GetCharacter(dealer) : nullptr;
    view->SetPosition(character ? character->GetPlaqueX() : GinDisplay::STOCK_X,
                      character ? character->GetPlaqueY() : GinDisplay::STOCK_Y);
    view->SetPriority(100);
    view->ShowCard(seat == 0);
    i32 x = 0, y = 0;
    // Seat 0's slot comes from the display, which keeps its own order for that hand; seat 1's is
    // the place in the hand itself.
    const i32 k = seat == 0 ? ginDisplay->SouthSlot(card) : ginTable->Player(1).hand.Cards().IndexOf(card);
    ginDisplay->HandSlot(seat, k, &x, &y);
    // The next state is set before the move starts, since the script itself is handed to MoveCard.
    SetValue(2);
    MoveCard(view, x, y, speed, this);
}

void GinFlyScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        GinCardView* view = ginDisplay->View(m_card);
        const i32 speed = TablePlayDelay(4);
        // The display remembers which discard lies face down; a face-up discard clears that note.
        if (m_seat < 0)
            ginDisplay->SetFaceDownDiscard(m_faceUp ? nullptr : m_card);
        if (!view || speed == 0) {
            GoOn(1, 0);
            break;
        }
        ginDisplay->HoldBack(m_card);
        i32 x = GinDisplay::PILE_X, y = GinDisplay::PILE_Y;
        if (m_seat >= 0) {
            const i32 k = m_seat == 0 ? ginDisplay->SouthSlot(m_card) : ginTable->Player(1).hand.Cards().IndexOf(m_card);
            ginDisplay->HandSlot(m_seat, k, &x, &y);
        } else {
            PlayTableSound(GIN_SOUND_FLY);
        }
        view->SetPriority(100);
        // Seat 1's draws and a knock discard fly with their backs showing.
        view->ShowCard(m_seat == 0 || (m_seat < 0 && m_faceUp));
        SetValue(1);
        MoveCard(view, x, y, speed, this);
        break;
    }
    case 1:
        ginDisplay->LetGo(m_card);
        if (m_seat < 0)
            PlayTableSound(GIN_SOUND_LAND);
        ginDisplay->Refresh();
        EndScript();
        break;
    default:
        break;
    }
}

// Presets.

namespace {

std::string IniString(const char* key, size_t size)
{
    std::vector<char> buffer(size + 1, '\0');
    // The buffer is one byte longer than the size passed and filled with zeros, so the text stays
    // terminated; with no ini it is empty.
    if (VIniFile* ini = application ? application->GetIniFile() : nullptr)
        ini->GetString(key, "", buffer.data(), static_cast<i32>(size));
    return buffer.data();
}

// The key's cards (at most max), or none when a word is no card or a card comes twice.
std::vector<u8> PresetCards(const char* key, size_t size, i32 max)
{
    const std::string text = IniString(key, size);
    std::vector<u8> cards;
    std::set<u8> seen;
    for (i32 word = 0; word < max; ++word) {
        int rank = 0, suit = 0;
        if (!ParseCard(text.c_str(), word, &rank, &suit)) {
            // Rank and suit both still 0 mean the text has ended: the cards read so far count.
            if (rank == 0 && suit == 0)
                break;
            return {};
        }
        static constexpr int oldSuits[] = {-1, 1, 2, 3, 0};
        if (rank == ACEHIGH)
            rank = 1;
        if (suit < CLUBS || suit > SPADES || rank < 1 || rank > 13)
            return {};
        // The rank fills the low four bits and the deck's own suit number the bits above: rank 13
        // of suit 1 gives 13 + 16 = 29.
        const u8 packed = static_cast<u8>(rank | oldSuits[suit] << 4);
        if (!seen.insert(packed).second)
            return {};
        cards.push_back(packed);
    }
    return cards;
}

// The named cards go to the deck positions in order, each swapped with the card that lay there.
void PlaceCards(const std::vector<u8>& cards, const std::vector<i32>& positions)
{
    GinDeck& deck = ginTable->Deck();
    for (size_t i = 0; i < cards.size() && i < positions.size(); ++i) {
        GinCard* target = deck.At(positions[i]);
        // Looked up afresh for each card, because an earlier swap may have moved it. Only the
        // packed values change places, so pointers to the deck's cards stay good.
        GinCard* holder = deck.FindByPackedValue(cards[i]);
        if (!target || !holder || target == holder)
            continue;
        const u8 old = target->GetPackedValue();
        target->SetPackedValue(cards[i]);
        holder->SetPackedValue(old);
    }
}

}  // namespace

void ApplyGinPresets()
{
    if (!ginTable)
        return;
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    // A missing key reads as -1 and leaves the dealer as it was.
    const i32 dealer = ini ? ini->GetInt("GinDealer", -1) : -1;
    if (dealer == 0 || dealer == 1)
        ginTable->SetDealer(dealer);
    // The deal takes position 51 down: the non-dealer's cards first, alternately.
    const i32 first = 1 - ginTable->Dealer();
    const char* keys[2] = {"GinSouthHand", "GinNorthHand"};
    for (i32 seat = 0; seat < 2; ++seat) {
        std::vector<i32> positions;
        // With dealer 0, seat 1 gets positions 51, 49 down to 33 and seat 0 gets 50, 48 down to
        // 32, as Deal hands them out.
        for (i32 i = 0; i < 10; ++i)
            positions.push_back(DealPosition(2 * i + (seat == first ? 0 : 1)));
        PlaceCards(PresetCards(keys[seat], 255, 10), positions);
    }
    std::vector<i32> stock;
    // Positions 31 down to 0; the first card named becomes the up card, which Deal turns right
    // after the twentieth card.
    for (i32 i = 0; i < GinDeck::SIZE - DEALT; ++i)
        stock.push_back(DealPosition(DEALT + i));
    PlaceCards(PresetCards("GinDrawPile", 512, GinDeck::SIZE - DEALT), stock);
}
