/*
 * Keeps the poker table's seats, dealer, variant rules and stakes, and passes what has to appear
 * on screen to the host. CreatePlayers has to run first, because SetNumberOfPlayers and several
 * later walks use the seat objects without a null test. Seat tests go through IsOccupied, which
 * rests on GetPlayer's range check. Stakes take one path: AdjustStakes picks a multiplier from the
 * average stack, SetMultiplier stores it, and SetStakes derives the amounts from it. A game choice
 * likewise passes through SetGame, which copies a table row into the rule fields.
 */
#include "games/poker/table/PokerGame.h"

#include "base/MessageTexts.h"
#include "base/RandomNumbers.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/poker/table/PokerGameSource.h"
#include "games/poker/table/PokerHost.h"
#include "games/poker/table/PokerResources.h"

#include <climits>

PokerGame* pokerGame = nullptr;

namespace {
// A row of the variant table; ids missing from it change nothing but the variant.
struct PokerVariantRules {
    int id, limitType, gameNumber, highLowType, gameType;
};
constexpr PokerVariantRules kVariants[] = {
    {0, 0, 3, 0, 2}, {3, 0, 1, 0, 1}, {5, 0, 0, 0, 0}, {6, 0, 0, 1, 0},
    {7, 1, 3, 0, 2}, {10, 1, 1, 0, 1}, {12, 1, 0, 0, 0}, {13, 1, 0, 1, 0},
};

// Ante and the three limits by multiplier; any multiplier outside 2..4 plays the first row.
struct PokerStakesRow {
    int ante, minimum, maxBefore, maxAfter;
};
constexpr PokerStakesRow kStakes[] = {
    {100, 50, 250, 500}, {200, 100, 500, 1000}, {300, 200, 1000, 2000}, {500, 500, 2500, 5000}};
}  // namespace

PokerGame::PokerGame(PokerHost& tableHost) : host(tableHost)
{
    nDealer = RandomBelow(8);
    nFirstButton = RandomBelow(8);
    // Only this stake amount is worked out here; the ante, small blind and limits stay 0 until
    // SetStakes runs.
    nBetAfterDraw = 500 * nMultiplier;
    bShowAllHands = GetTableContext().GetShowAllHands();
}

PokerGame::~PokerGame()
{
    ClearDiscardPile();
    host.CloseDialogs();
    // The global is cleared only if it still points here, so destroying one game leaves a pointer
    // to another intact.
    if (pokerGame == this)
        pokerGame = nullptr;
}

// ---- Seats and players ----

void PokerGame::CreatePlayers()
{
    // The widow is a player object held outside the seats array, with seat number -1, so loops
    // over the seats never meet it.
    theWidow = std::make_unique<PokerPlayer>(*this);
    theWidow->SetSeatNumber(-1);
    theWidow->SetPlayerType(PokerPlayer::COMPUTERPLAYER);
    theWidow->SetupPlayer(true);
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        auto player = std::make_unique<PokerPlayer>(*this);
        player->SetSeatNumber(seat);
        player->SetupPlayer(false);
        i32 px = 0, py = 0;
        host.GetSeatAnchor(seat, &px, &py);
        player->PlaceFromAnchor(px, py);
        const bool bHuman = seat == 0;
        player->SetPlayerType(bHuman ? PokerPlayer::HUMANPLAYER : PokerPlayer::EMPTYSEAT);
        player->SetPlayerStatus(bHuman ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
        players[seat] = std::move(player);
    }
}

// Seat 0 keeps its type, and n counts it: with n = 4, seats 1 to 3 become computers and 4 to 7
// empty. The second loop then brings status and display into line with the types, so a seat that
// was folded or sitting out becomes active again.
void PokerGame::SetNumberOfPlayers(i16 n)
{
    for (int seat = 1; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        players[seat]->SetPlayerType(seat < n ? PokerPlayer::COMPUTERPLAYER : PokerPlayer::EMPTYSEAT);
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        PokerPlayer& player = *players[seat];
        if (player.GetPlayerType() == PokerPlayer::EMPTYSEAT) {
            player.SetPlayerStatus(PokerPlayer::NOTPLAYING);
            player.HideAll(7);
        } else {
            player.SetPlayerStatus(PokerPlayer::ACTIVE);
            player.ShowAll();
        }
        host.RefreshSeat(seat);
    }
}

// Empty seats keep whatever chips they had, so the seats should be filled before this runs.
void PokerGame::ResetChips()
{
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (IsOccupied(seat))
            players[seat]->SetChips(STARTING_CHIPS);
}

void PokerGame::ShowPlayers()
{
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (IsOccupied(seat))
            ShowSeat(seat);
}

void PokerGame::ShowSeat(int seat)
{
    if (PokerPlayer* player = GetPlayer(seat)) {
        player->ShowAll();
        host.RefreshSeat(seat);
    }
}

// Any number outside 0..7 gives null, including the widow's -1.
PokerPlayer* PokerGame::GetPlayer(int seat) const
{
    return seat >= 0 && seat < PokerPlayer::MAX_POKER_PLAYERS ? players[seat].get() : nullptr;
}

bool PokerGame::IsOccupied(int seat) const
{
    const PokerPlayer* player = GetPlayer(seat);
    return player && player->GetPlayerType() != PokerPlayer::EMPTYSEAT;
}

// Finds the human by type rather than assuming seat 0; with no human seated it asserts and gives
// null.
PokerPlayer* PokerGame::GetHumanPlayer() const
{
    for (const auto& player : players)
        if (player && player->GetPlayerType() == PokerPlayer::HUMANPLAYER)
            return player.get();
    Assert("false", kPokerGameSource, __LINE__);
    return nullptr;
}

bool PokerGame::IsHumanPlayer(const PokerPlayer* p) const { return p && p == GetHumanPlayer(); }

// A miss returns 0 after the assert, so the result alone does not distinguish it from a real match
// at seat 0.
int PokerGame::FindSeatByPotIndex(int potIndex) const
{
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat)
        if (players[seat] && players[seat]->GetPotIndex() == potIndex)
            return seat;
    Assert("false", kPokerGameSource, __LINE__);
    return 0;
}

// Both margins are a third of the poorer side's chips.
bool PokerGame::IsWellAhead(const PokerPlayer* p) const
{
    if (!p)
        return false;
    i32 best = 0;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        const PokerPlayer* other = players[seat].get();
        if (other != p && IsOccupied(seat) && other->GetChips() > 0 && other->GetChips() > best)
            best = other->GetChips();
    }
    return p->GetChips() - best > best / 3;
}

// Measures p against the poorest other seat that still has chips, so p must trail everybody: with
// 3000, that seat must hold more than 4000. If no such seat exists, worst stays 0 and the answer
// is false for any stack that is not negative.
bool PokerGame::IsWellBehind(const PokerPlayer* p) const
{
    if (!p)
        return false;
    i32 worst = 0;
    bool bFound = false;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        const PokerPlayer* other = players[seat].get();
        if (other != p && IsOccupied(seat) && other->GetChips() > 0 && (!bFound || other->GetChips() < worst)) {
            worst = other->GetChips();
            bFound = true;
        }
    }
    return worst - p->GetChips() > p->GetChips() / 3;
}

// ---- Seats, dealer and player to act ----

int PokerGame::NextActiveSeat(int seat) const
{
    for (int next = NextSeat(seat); next != seat; next = NextSeat(next)) {
        const PokerPlayer* player = GetPlayer(next);
        if (IsOccupied(next) && player->GetPlayerStatus() != PokerPlayer::NOTPLAYING &&
            player->GetPlayerStatus() != PokerPlayer::FOLDED)
            return next;
    }
    return seat;
}

void PokerGame::SetDealer(int seat)
{
    nDealer = seat;
    UpdateDealOrigin();
}

void PokerGame::AdvanceDealer()
{
    // Eight steps go round the table from any seat, -1 too.
    const int start = nDealer;
    for (int step = 0; step < PokerPlayer::MAX_POKER_PLAYERS; ++step) {
        nDealer = NextSeat(nDealer);
        // A folded player can still become dealer; only empty seats and those not playing are
        // passed over. Coming back to the start leaves the dealer unchanged.
        if (nDealer == start ||
            (IsOccupied(nDealer) && players[nDealer]->GetPlayerStatus() != PokerPlayer::NOTPLAYING))
            break;
    }
    UpdateDealOrigin();
}

void PokerGame::UpdateDealOrigin()
{
    // Without a dealer seat there is no plaque to ask the host for, so a fixed point is used.
    if (nDealer == -1) {
        nDealOriginX = 60;
        nDealOriginY = -40;
        return;
    }
    host.GetPlaquePoint(nDealer, &nDealOriginX, &nDealOriginY);
}

void PokerGame::ShowDealerMarker() { host.ShowDealerMarker(nDealer); }

void PokerGame::HideDealerMarker() { host.HideDealerMarker(); }

// ---- Variant ----

void PokerGame::SetGameChoice(int choice)
{
    nGameChoice = choice;
    if (choice != -1) {
        SetGame(choice);
        return;
    }
    nLimitType = -1;
    nGameNumber = -1;
    nHighLowType = 0;
    nGameType = -1;
    nWildCardType = 0;
    nJacksToOpen = 0;
}

void PokerGame::SetGame(int variant)
{
    nVariant = variant;
    for (const PokerVariantRules& rules : kVariants) {
        if (rules.id != variant)
            continue;
        nLimitType = rules.limitType;
        nGameNumber = rules.gameNumber;
        nHighLowType = rules.highLowType;
        nGameType = rules.gameType;
        // Every listed variant starts without wild cards or jacks to open, so those options must
        // be set after this call.
        nWildCardType = 0;
        nJacksToOpen = 0;
        return;
    }
    Assert("0", kPokerGameSource, __LINE__);
}

// ---- Stakes ----

void PokerGame::SetMultiplier(int nMultiplierIn)
{
    GAME_ASSERT(nMultiplierIn >= 1);
    GAME_ASSERT(nMultiplierIn <= 4);
    nMultiplier = nMultiplierIn;
    SetStakes(GetStakes());
}

// The amounts depend on nMultiplier; the argument is only stored. With multiplier 3 the third row
// gives ante 300, minimum 200 and limits 1000 and 2000, while the products give 375, 750 and 1500.
void PokerGame::SetStakes(int stakes)
{
    nStakes = stakes;
    // Every change of stakes or multiplier puts the chip value back to 1, so SetChipValue has to
    // come afterwards.
    nChipValue = 1;
    const int m = nMultiplier;
    const PokerStakesRow& row = kStakes[m >= 2 && m <= 4 ? m - 1 : 0];
    nAnte = row.ante;
    nLimitMinimumBet = row.minimum;
    nLimitMaximumBeforeDraw = row.maxBefore;
    nLimitMaximumAfterDraw = row.maxAfter;
    nSmallBlind = 125 * m;
    nBetBeforeDraw = 250 * m;
    nBetAfterDraw = 500 * m;
}

void PokerGame::SetChipValue(int nAmount)
{
    GAME_ASSERT(nAmount>=1);
    nChipValue = nAmount;
}

// The stakes follow the players' average stack; only a rise is announced.
void PokerGame::AdjustStakes()
{
    const int old = nMultiplier;
    i64 sum = 0;
    int count = 0;
    for (int seat = 0; seat < PokerPlayer::MAX_POKER_PLAYERS; ++seat) {
        // Seats that fail the chip test are left out of both sum and count, so they do not pull
        // the average down.
        if (IsOccupied(seat) && players[seat]->HasEnoughChips()) {
            sum += players[seat]->GetChips();
            ++count;
        }
    }
    // With nobody holding chips there is no average, and the stakes stay.
    if (count == 0)
        return;
    const i64 average = sum / count;
    // The bounds are strict: stacks of 5000, 7000 and 9000 average 7000 and give 2, while an
    // average of exactly 10000 gives 3.
    const int next = average > 10000 ? 4 : average > 8000 ? 3 : average > 6000 ? 2 : 1;
    // Applied before the comparison, so a fall takes effect silently and the message below reads
    // the new amounts.
    SetMultiplier(next);
    if (next <= old)
        return;
    std::string text = GetText(POKER_TEXT_STAKES_RISE);
    text += FormatTableText(GetText(POKER_TEXT_STAKES_ANTE), {FormatDollars(nAnte)});
    text += FormatTableText(GetText(POKER_TEXT_STAKES_MINIMUM), {FormatDollars(nLimitMinimumBet)});
    text += FormatTableText(GetText(POKER_TEXT_STAKES_BEFORE_DRAW), {FormatDollars(nLimitMaximumBeforeDraw)});
    text += FormatTableText(GetText(POKER_TEXT_STAKES_AFTER_DRAW), {FormatDollars(nLimitMaximumAfterDraw)});
    host.DoMessageBox(text.c_str(), GetText(POKER_TEXT_TITLE), 0);
}

std::string PokerGame::FormatDollars(int amount) { return FormatTableMoney(amount); }
