// The table set up once, a game started with every seat's starting money, each hand begun, the
// hands line, and the end of a game with the player's statistics.
#include "games/poker/table/PokerGame.h"

#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/poker/table/PokerGameSource.h"
#include "games/poker/table/PokerHost.h"
#include "games/poker/table/PokerResources.h"

#include <algorithm>

namespace {
constexpr const char* kHintPlaceholder = "..Holdem Tutorial Hint Text goes here..";
}

void PokerGame::SetupTable()
{
    // Set before the rest of the setup, because the table talk (PokerCharacter::Say) reaches the
    // game through this pointer.
    pokerGame = this;
    SetGameChoice(FIVE_CARD_DRAW);
    deck = std::make_unique<PokerDeck>();
    discardPile.clear();
    potText = "$0";
    bPotTextShown = false;
    bPotPanelShown = false;
    handsText.clear();
    bHandsTextShown = false;
    hintText = kHintPlaceholder;
    bHintsShown = false;
    bWidowMarkerShown = false;
    CreatePlayers();
    host.RefreshPot();
}

// Keeps the count between 2 and MAX_POKER_PLAYERS whatever the table context answers: a count of 1
// fails the first assertion and becomes 2.
int PokerGame::GetPokerPlayerCount() const
{
    int n = GetTableContext().GetChosenPlayerCount(POKER_GAME_ID);
    if (!GAME_ASSERT(n >= 2))
        n = 2;
    if (!GAME_ASSERT(n <= PokerPlayer::MAX_POKER_PLAYERS))
        n = PokerPlayer::MAX_POKER_PLAYERS;
    return n;
}

// Reads the player's block afresh at each call, so a changed game length is seen by the next
// HandsLineText or IsGameOver without any cached copy to update.
PokerSettings PokerGame::ReadSettings() const
{
    return ReadPokerSettings(GetTableContext().GetGameSpecificSettings(POKER_GAME_ID), POKER_SETTINGS_SIZE);
}

int PokerGame::GetGameLength() const { return ReadSettings().nGameLength; }

void PokerGame::StartGame()
{
    const int n = GetPokerPlayerCount();
    // The deal origin moves with the first hand's dealer.
    nDealer = RandomBelow(n);
    SetMultiplier(1);
    ClearTable(true);
    nHandsPlayed = 0;
    SetNumberOfPlayers(static_cast<i16>(n));
    ResetChips();
    ShowPlayers();
    host.OpenAnteDialog();
    host.SetRoomScriptValue(1);
    // Must follow ClearTable(true), which hides the hands line, and the zeroing of nHandsPlayed,
    // which the line's text is made from.
    ShowHandsText();
}

void PokerGame::NewGame()
{
    host.StopAll();
    StartGame();
}

// The stakes are adjusted before the deal script runs. Only game type 0 reaches the deal; another
// type asserts and starts nothing.
void PokerGame::StartHand()
{
    AdjustStakes();
    if (nGameType != 0) {
        Assert("0", kPokerGameSource, __LINE__);
        return;
    }
    host.RunDealScript();
}

// Takes markers, hand names, plaques and cards off the table, then redraws it. With clearPot false
// the pot display and the hands line stay as they are.
void PokerGame::ClearTable(bool clearPot)
{
    for (const auto& player : players) {
        player->HideShowdownMarker();
        player->HideLowWinMarker();
        player->HideHighWinMarker();
        player->HideHandName();
        player->HideSecondHandName();
        player->HidePlaque();
    }
    HideWidowMarker();
    if (clearPot) {
        ClearPotDisplay();
        HideHandsText();
    }
    theWidow->HideCards(7);
    theWidow->ClearCards();
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (IsOccupied(seat)) {
            players[seat]->HideCards(7);
            players[seat]->ClearCards();
        }
    }
    ClearDiscardPile();
    host.CloseDialogs();
    // The count starts at -1 because that index stands for the widow, as in
    // PokerTableDisplay::RefreshSeat.
    for (int seat = -1; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        host.RefreshSeat(seat);
    host.RefreshPot();
    host.Refresh();
}

// The count is raised to at least 1, so a line made before a hand has been counted still names the
// first: with a limit of 25 and nHandsPlayed 0, the numbers are 1 and 25.
std::string PokerGame::HandsLineText() const
{
    if (GetGameLength() == 0)
        return GetText(POKER_TEXT_HANDS_NO_LIMIT);
    return FormatTableText(GetText(POKER_TEXT_HANDS_OF),
                           {std::to_string(std::max(nHandsPlayed, 1)), std::to_string(GetHandLimit())});
}

void PokerGame::ShowHandsText()
{
    handsText = HandsLineText();
    bHandsTextShown = true;
    bPotPanelShown = true;
    host.RefreshPot();
}

// The panel goes with the hands line, while the pot's own text has a separate flag and is not
// touched here.
void PokerGame::HideHandsText()
{
    bHandsTextShown = false;
    bPotPanelShown = false;
    host.RefreshPot();
}

// A lowered length or a restored count past the limit still ends the game.
bool PokerGame::IsGameOver(std::string* message, bool* humanWon) const
{
    // Both outputs are optional and are reset first, so a game still running leaves an empty
    // message and humanWon false.
    if (message)
        message->clear();
    if (humanWon)
        *humanWon = false;
    const auto over = [&](i32 text, bool won) {
        if (message)
            *message = GetText(text);
        if (humanWon)
            *humanWon = won;
        return true;
    };
    // The order of the tests matters: a human with no chips has lost before the computer seats or
    // the hand limit are looked at.
    const i32 humanChips = players[0]->GetChips();
    if (humanChips == 0)
        return over(POKER_TEXT_HUMAN_BROKE, false);
    bool bComputerLeft = false;
    for (int seat = 1; seat < PokerPlayer::MAX_POKER_PLAYERS && !bComputerLeft; ++seat)
        bComputerLeft = IsOccupied(seat) && players[seat]->GetChips() >= 1;
    if (!bComputerLeft)
        return over(POKER_TEXT_HUMAN_WON, true);
    // At the limit the human loses only to a strictly larger stack: with 1200 chips against a best
    // computer seat of 1200 the human wins, against 1201 the game is merely over.
    if (GetGameLength() != 0 && nHandsPlayed >= GetHandLimit()) {
        for (int seat = 1; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
            if (IsOccupied(seat) && players[seat]->GetChips() > humanChips)
                return over(POKER_TEXT_GAME_OVER, false);
        return over(POKER_TEXT_HUMAN_WON, true);
    }
    return false;
}

// A true answer also records the result, so asking again about the same finished game would count
// it twice. IsGameOver gives the answer without that effect.
bool PokerGame::CheckGameOver()
{
    bool humanWon = false;
    if (!IsGameOver(nullptr, &humanWon))
        return false;
    RecordGameStatistics(humanWon);
    return true;
}

void PokerGame::RecordGameStatistics(bool humanWon)
{
    TableContext& context = GetTableContext();
    u8* block = context.GetGameSpecificSettings(POKER_GAME_ID);
    if (!block)
        return;
    // The block is read whole, changed and written back whole, which keeps the game-length choice
    // stored beside the statistics.
    PokerSettings settings = ReadPokerSettings(block, POKER_SETTINGS_SIZE);
    ++settings.nGamesPlayed;
    if (humanWon)
        ++settings.nGamesWon;
    // Adds the change over this game, not the final stack: a human who ends broke adds minus
    // STARTING_CHIPS.
    settings.lNetWinnings += players[0]->GetChips() - STARTING_CHIPS;
    WritePokerSettings(settings, block, POKER_SETTINGS_SIZE);
    context.SaveLoggedInPlayer();
}

// The richest seat's character speaks of its win; when the human is richest, a computer seat
// found from a random start speaks of the human's.
void PokerGame::TalkAtGameEnd()
{
    vekScript* caller = host.GetRoomScript();
    int leader = -1;
    int occupied = 0;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (!IsOccupied(seat))
            continue;
        ++occupied;
        // The strict comparison leaves a tie with the lowest seat, so a human at seat 0 who shares
        // the top counts as the leader.
        if (leader < 0 || players[seat]->GetChips() > players[leader]->GetChips())
            leader = seat;
    }
    if (leader < 0) {
        PokerCharacter::CueAtOnce(caller);
        return;
    }
    const i32 top = players[leader]->GetChips();
    // The margin grows with the table: four occupied seats give 1200, so under a top stack of 5000
    // a seat with 3801 makes the game close and one with 3800 does not.
    const i32 margin = 300 * occupied;
    bool bClose = false;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (IsOccupied(seat) && players[seat]->GetChips() != top && players[seat]->GetChips() > top - margin)
            bClose = true;
    if (leader != 0) {
        players[leader]->character.TalkIWonGame(caller, bClose);
        return;
    }
    int seat = RandomBelow(8);
    // The walk is bounded to eight steps because no computer seat may be left; the test after it
    // then cues the caller instead of making a seat speak.
    for (int step = 0; step < 8 && (seat == 0 || !IsOccupied(seat)); ++step)
        seat = NextSeat(seat);
    if (seat != 0 && IsOccupied(seat))
        players[seat]->character.TalkYouWonGame(caller, bClose);
    else
        PokerCharacter::CueAtOnce(caller);
}

// Fills out with seat numbers, richest first, and with -1 for the empty seats at the end.
void PokerGame::GetStandingsOrder(short out[PokerPlayer::MAX_POKER_PLAYERS]) const
{
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        out[seat] = static_cast<short>(IsOccupied(seat) ? seat : -1);
    // Neighbours swap when the right one is richer or the left one is empty. With 500 chips at
    // seat 0, seat 1 empty and 900 at seat 2, the first three entries go from 0, -1, 2 to 0, 2, -1
    // and on the next pass to 2, 0, -1. Equal stacks are not swapped and stay in seat order.
    for (int pass = 0; pass < PokerPlayer::MAX_POKER_PLAYERS; ++pass) {
        for (int j = 0; j + 1 < PokerPlayer::MAX_POKER_PLAYERS; ++j) {
            if (out[j + 1] == -1)
                continue;
            if (out[j] == -1 || players[out[j]]->GetChips() < players[out[j + 1]]->GetChips()) {
                const short swap = out[j];
                out[j] = out[j + 1];
                out[j + 1] = swap;
            }
        }
    }
}
