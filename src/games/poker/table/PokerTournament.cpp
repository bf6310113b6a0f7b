// A casino tournament: every seat starts with the prize money, the human's own money parked
// meanwhile, a fixed number of hands, the richest at the end winning; and the high-score tables
// the settings file keeps per game and prize.
#include "games/poker/table/PokerGame.h"

#include "games/poker/table/PokerGameSource.h"
#include "games/poker/table/PokerHost.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <climits>
#include <cstdio>

namespace {

// Sets how many places are read, compared, loaded and cleared; the text arrays that
// LoadHighScoreTable fills need at least this many entries.
constexpr int kHighScorePlaces = 5;
// The size includes the ending zero, so a name is read with at most 11 characters.
constexpr i32 kHighScoreNameSize = 12;
constexpr const char* kEmptyName = "Empty";

// Position matters: the index plus one is the tier number used in the settings keys, so 5000 is
// tier 2. Reordering the list would attach stored scores to other prizes.
constexpr int kPrizeTiers[] = {1000, 5000, 25000, 50000, 100000, 500000};
// Runs parallel to the names below, and its positions plus one go into the settings keys. Choice
// 20 is seventh, so it is game 7 and shows as Cincinnati. A new game belongs at the end of both
// lists, or the stored tables change games.
constexpr int kHighScoreChoices[] = {7, 8, 9, 10, 11, 12, 20, 21, 18, 23};
constexpr const char* kHighScoreGameNames[] = {
    "Texas Hold'em", "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7 Card Stud", "7 Card Stud Hi-Lo",
    "5 Card Draw",   "Cincinnati",    "Criss Cross",         "Murder",      "Dealer's Choice"};

// Must match the cases of ResetSeatBlock, 0 to 10. Its default branch serves block 10, so a larger
// count without a new case would repeat that reset.
constexpr int kSeatResetBlocks = 11;

// The per-variant statistics a player forgets of a seat, in the order they are forgotten.
void ResetSeatBlock(PokerPlayer& player, int block, i16 seat)
{
    switch (block) {
    case 0: player.ResetHoldemSeatStats(seat); break;
    case 1: player.ResetOmahaSeatStats(seat); break;
    case 2: player.ResetOmahaHiLoSeatStats(seat); break;
    case 3: player.ResetSevenStudSeatStats(seat); break;
    case 4: player.ResetJacksSeatStats(seat); break;
    case 5: player.ResetSevenStudHiLoSeatStats(seat); break;
    case 6: player.ResetDrawSeatStats(seat); break;
    case 7: player.ResetLowballSeatStats(seat); break;
    case 8: player.ResetFiveStudSeatStats(seat); break;
    case 9: player.ResetBaseballSeatStats(seat); break;
    default: player.ResetHighChicagoSeatStats(seat); break;
    }
}

// Gives null when there is no application, which the two readers below answer with 0 and the empty
// name.
VIniFile* SettingsFile() { return application ? application->GetIniFile() : nullptr; }

// Joins the stem and the three numbers, as in PokerHighScore_7_2_1 for first place in game 7 at
// tier 2. Three full-length integers still fit the 64 characters with either stem used here.
std::string HighScoreKey(const char* stem, int game, int prize, int place)
{
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d_%d_%d", stem, game, prize, place);
    return key;
}

// A stored score that is no whole number, or below zero, reads as the empty place's 0.
i32 ReadHighScore(VIniFile* ini, int game, int prize, int place)
{
    return ini ? ini->GetInt(HighScoreKey("PokerHighScore", game, prize, place).c_str(), 0, 0, INT_MAX) : 0;
}

std::string ReadHighName(VIniFile* ini, int game, int prize, int place)
{
    if (!ini)
        return kEmptyName;
    char name[kHighScoreNameSize] = "";
    ini->GetString(HighScoreKey("PokerHighName", game, prize, place).c_str(), kEmptyName, name, sizeof name);
    return name;
}

}  // namespace

// Returns the tier from 1 to 6, or 0 for a prize that is not exactly in the list;
// GetHighScorePlace takes 0 to mean that no table is kept.
int PokerGame::HighScorePrizeTier(int nPrizeDollars)
{
    for (int i = 0; i < 6; ++i)
        if (kPrizeTiers[i] == nPrizeDollars)
            return i + 1;
    return 0;
}

// Returns the game's number from 1 to 10, with 0 for a choice that has no high-score table.
int PokerGame::HighScoreGameIndex(int choice)
{
    for (int i = 0; i < 10; ++i)
        if (kHighScoreChoices[i] == choice)
            return i + 1;
    return 0;
}

void PokerGame::StartCasinoTournament(int nRounds, int nPrizeDollars, int nEmptySeats)
{
    GAME_ASSERT(!bCasinoTournamentInProgress);
    GAME_ASSERT(nRounds > 0);
    GAME_ASSERT(nPrizeDollars > 0);
    GAME_ASSERT(nEmptySeats>=0);
    // Stakes and multiplier are kept here so that EndCasinoTournament can put them back.
    nSavedStakes = nStakes;
    nSavedMultiplier = nMultiplier;
    bCasinoTournamentInProgress = true;
    nTournamentRound = 0;
    nTournamentRounds = nRounds;
    nTournamentPrize = nPrizeDollars;
    nTournamentWinnerIndex = -1;
    // The seats are filled before the money is handed out, so the new computer players receive the
    // prize stack too.
    FillTable(nEmptySeats);
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (!IsOccupied(seat))
            continue;
        PokerPlayer& player = *players[seat];
        // Parks what the human holds beyond the entry stack. With 12000 chips and a 5000 prize,
        // 7000 is parked and 5000 played; finishing on 8000 gives 15000 at the end. The saving
        // must come before SetChips overwrites the stack.
        if (player.GetPlayerType() == PokerPlayer::HUMANPLAYER)
            player.SetSavedChips(player.GetChips() - nPrizeDollars);
        player.SetChips(nPrizeDollars);
        player.ShowChips(false);
        host.RefreshSeat(seat);
    }
}

// Works in two passes: computer seats are forgotten and emptied, then the empty seats are given
// new computer players. The human is not touched by either pass.
void PokerGame::FillTable(int nEmptySeats)
{
    GAME_ASSERT(nEmptySeats>=0);
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (players[seat]->GetPlayerType() != PokerPlayer::COMPUTERPLAYER)
            continue;
        ForgetSeat(seat);
        players[seat]->SetPlayerType(PokerPlayer::EMPTYSEAT);
        players[seat]->SetPlayerStatus(PokerPlayer::NOTPLAYING);
    }
    // Runs from the highest seat down, so the seats left empty are the last ones. At a table of
    // eight with the human at seat 0 and three empty seats asked for, 7, 6 and 5 stay empty and 4
    // to 1 are filled.
    for (int seat = PokerPlayer::MAX_POKER_PLAYERS - 1; seat >= 0; --seat) {
        PokerPlayer& player = *players[seat];
        if (player.GetPlayerType() != PokerPlayer::EMPTYSEAT)
            continue;
        if (nEmptySeats > 0) {
            --nEmptySeats;
            host.RefreshSeat(seat);
            continue;
        }
        player.SetupPlayer(false);
        player.SetPlayerType(PokerPlayer::COMPUTERPLAYER);
        player.SetPlayerStatus(PokerPlayer::ACTIVE);
        player.ShowAll();
        host.RefreshSeat(seat);
    }
}

// Wipes the statistics in both directions, what the leaving player knows of the others and what
// they know of that seat, so a newcomer is not judged by the habits of the player before. It
// clears the table and the pot as well, so it does not belong in the middle of a hand.
void PokerGame::ForgetSeat(int seat)
{
    if (!GAME_ASSERT(seat >= 0 && seat < PokerPlayer::MAX_POKER_PLAYERS))
        return;
    ClearTable(true);
    PokerPlayer& leaving = *players[seat];
    leaving.HideAll(7);
    // Empty seats are included. When other reaches the seat itself, both references name the same
    // player and its blocks are simply reset twice.
    for (int other = 0; other < PokerPlayer::MAX_POKER_PLAYERS; ++other) {
        PokerPlayer& staying = *players[other];
        for (int block = 0; block < kSeatResetBlocks; ++block) {
            ResetSeatBlock(leaving, block, static_cast<i16>(other));
            // The listener, when there is one, is told after each reset with the block, the player
            // who forgets and the seat forgotten, in that order.
            if (onSeatReset)
                onSeatReset(block, seat, other);
            ResetSeatBlock(staying, block, static_cast<i16>(seat));
            if (onSeatReset)
                onSeatReset(block, other, seat);
        }
    }
}

// A round has to be counted before CheckTournamentEnd is asked: with ten rounds, the tournament
// ends on the check after the tenth count.
void PokerGame::CountTournamentRound()
{
    GAME_ASSERT(bCasinoTournamentInProgress);
    ++nTournamentRound;
}

i32 PokerGame::GetTournamentRound() const
{
    GAME_ASSERT(bCasinoTournamentInProgress);
    return nTournamentRound;
}

i32 PokerGame::GetTournamentRounds() const
{
    GAME_ASSERT(bCasinoTournamentInProgress);
    return nTournamentRounds;
}

// The position is one more than the number of richer seats, so equal stacks share a place. With
// 4000 chips against 6000 and 3000, the position is 2 and behind is 2000. For a leader behind is
// negative: 6000 against a best of 4000 gives -2000. A seat out of range gets 1 and 0.
void PokerGame::GetTournamentPosition(i16 shSeat, i16* shPosition, i32* behind) const
{
    GAME_ASSERT(shSeat >= 0);
    GAME_ASSERT(shSeat < PokerPlayer::MAX_POKER_PLAYERS);
    GAME_ASSERT(bCasinoTournamentInProgress);
    *shPosition = 1;
    *behind = 0;
    if (shSeat < 0 || shSeat >= PokerPlayer::MAX_POKER_PLAYERS)
        return;
    const i32 own = players[shSeat]->GetChips();
    i32 best = 0;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (seat == shSeat || !IsOccupied(seat))
            continue;
        const i32 chips = players[seat]->GetChips();
        if (chips > own)
            ++*shPosition;
        if (chips > best)
            best = chips;
    }
    *behind = best - own;
    if (*shPosition < 1)
        Assert("shPosition >= 1", kPokerGameSource, __LINE__);
    if (*shPosition > PokerPlayer::MAX_POKER_PLAYERS)
        Assert("shPosition <= PokerPlayer::MAX_POKER_PLAYERS", kPokerGameSource, __LINE__);
}

// Returns -1 while play goes on, -2 when the top stack is shared, and otherwise the winner's seat.
// The result is kept in nTournamentWinnerIndex for AwardTournamentPrize. chips is written only for
// a single winner, so callers must not read it after -1 or -2.
int PokerGame::CheckTournamentEnd(i16* place, i32* chips)
{
    GAME_ASSERT(bCasinoTournamentInProgress);
    *place = 0;
    int solvent = 0;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (IsOccupied(seat) && players[seat]->HasEnoughChips())
            ++solvent;
    // Play goes on only while both hold: two seats can still pay and rounds remain.
    if (solvent >= 2 && nTournamentRound < nTournamentRounds)
        return -1;
    nTournamentWinnerIndex = -1;
    // Starts below zero so that even an empty stack counts as a first best.
    i32 best = -1;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (!IsOccupied(seat))
            continue;
        const i32 stack = players[seat]->GetChips();
        if (stack > best) {
            nTournamentWinnerIndex = seat;
            best = stack;
        } else if (stack == best) {
            // A later, larger stack replaces the tie: 3000, 3000 and 5000 at seats 0 to 2 give 0,
            // then -2, then 2.
            nTournamentWinnerIndex = -2;
        }
    }
    GAME_ASSERT(nTournamentWinnerIndex != -1);
    if (nTournamentWinnerIndex >= 0) {
        *place = GetHighScorePlace(static_cast<i16>(nTournamentWinnerIndex));
        *chips = players[nTournamentWinnerIndex]->GetChips();
    }
    return nTournamentWinnerIndex;
}

// Returns the place from 1 to 5 that the seat's stack would take, or 0 for none. It only compares
// and writes nothing to the settings file.
i16 PokerGame::GetHighScorePlace(i16 seat) const
{
    const int prize = HighScorePrizeTier(nTournamentPrize);
    const int game = HighScoreGameIndex(nGameChoice);
    if (prize == 0 || game == 0 || seat < 0 || seat >= PokerPlayer::MAX_POKER_PLAYERS)
        return 0;
    VIniFile* ini = SettingsFile();
    const i32 chips = players[seat]->GetChips();
    // The stack must beat a stored score, not equal it. Against 9000, 7000, 5000, 0 and 0, a stack
    // of 7000 takes place 3. A stack of 0 never places, since stored scores read as 0 or more.
    for (int place = 1; place <= kHighScorePlaces; ++place)
        if (ReadHighScore(ini, game, prize, place) < chips)
            return static_cast<i16>(place);
    return 0;
}

// Adds the human's parked money to the stack won or kept at the table, then gives the table back
// its earlier stakes and fresh computer players.
void PokerGame::EndCasinoTournament()
{
    GAME_ASSERT(bCasinoTournamentInProgress);
    bCasinoTournamentInProgress = false;
    ClearTable(true);
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        if (!IsOccupied(seat))
            continue;
        PokerPlayer& player = *players[seat];
        if (player.GetPlayerType() == PokerPlayer::HUMANPLAYER) {
            player.SetChips(player.GetChips() + player.GetSavedChips());
            // Cleared once it is paid back, so the parked money cannot be added a second time.
            player.SetSavedChips(0);
        }
        player.ShowChips(false);
    }
    // The saved multiplier and stakes are set after the game choice, so that they have the last
    // word over whatever the choice sets.
    SetGameChoice(nGameChoice);
    SetMultiplier(nSavedMultiplier);
    SetStakes(nSavedStakes);
    FillTable(0);
}

void PokerGame::AwardTournamentPrize()
{
    // No winner yet (-1) or a shared lead (-2) is no seat: nobody is paid, the tournament
    // still ends.
    const int winner = nTournamentWinnerIndex;
    // The prize is paid before the tournament is closed, because closing replaces the computer
    // players and merges the human's stack with the parked money.
    if (winner >= 0 && winner < PokerPlayer::MAX_POKER_PLAYERS && IsOccupied(winner))
        players[winner]->AddChips(nTournamentPrize);
    EndCasinoTournament();
}

// Fills the texts of the high-score table for one game and prize, both numbered from 1, and
// remembers the pair for ShowHighScoreTable and ClearHighScoreTable. Without a settings file the
// places read as a score of 0 and the empty name.
void PokerGame::LoadHighScoreTable(i16 shGame, i16 shPrize)
{
    GAME_ASSERT(shGame>=1);
    GAME_ASSERT(shGame<=10);
    GAME_ASSERT(shPrize>=1);
    GAME_ASSERT(shPrize<=6);
    shCurrentHighScoreGame = shGame;
    shCurrentHighScorePrize = shPrize;
    VIniFile* ini = SettingsFile();
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        highScoreTexts[place - 1] = FormatDollars(ReadHighScore(ini, shGame, shPrize, place));
        highScoreNames[place - 1] = ReadHighName(ini, shGame, shPrize, place);
    }
    // The assertions above do not bound the index, so a prize outside 1 to 5 uses the last tier,
    // which is also the right one for 6.
    const int dollars = shPrize >= 1 && shPrize <= 5 ? kPrizeTiers[shPrize - 1] : kPrizeTiers[5];
    char title[64];
    std::snprintf(title, sizeof title, "%s Tournament", FormatDollars(dollars).c_str());
    highScoreTitle = title;
    highScoreGameName = shGame >= 1 && shGame <= 10 ? kHighScoreGameNames[shGame - 1] : "";
}

void PokerGame::ShowHighScoreTable()
{
    GAME_ASSERT(shCurrentHighScoreGame>=1);
    GAME_ASSERT(shCurrentHighScoreGame<=10);
    GAME_ASSERT(shCurrentHighScorePrize>=1);
    GAME_ASSERT(shCurrentHighScorePrize<=6);
    LoadHighScoreTable(shCurrentHighScoreGame, shCurrentHighScorePrize);
}

// Overwrites the five places of the table loaded last and leaves those of other games and prizes
// alone. The texts already loaded do not change until LoadHighScoreTable runs again.
void PokerGame::ClearHighScoreTable()
{
    GAME_ASSERT(shCurrentHighScoreGame>=1);
    GAME_ASSERT(shCurrentHighScoreGame<=10);
    GAME_ASSERT(shCurrentHighScorePrize>=1);
    GAME_ASSERT(shCurrentHighScorePrize<=6);
    VIniFile* ini = SettingsFile();
    if (!ini)
        return;
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        ini->WriteInt(HighScoreKey("PokerHighScore", shCurrentHighScoreGame, shCurrentHighScorePrize, place).c_str(), 0);
        ini->WriteString(HighScoreKey("PokerHighName", shCurrentHighScoreGame, shCurrentHighScorePrize, place).c_str(),
                         kEmptyName);
    }
}
