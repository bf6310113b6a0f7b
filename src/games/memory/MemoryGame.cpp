/*
 * Joins the rules core to the cards, plates, bonus marks, timer and room script. FlipCard passes a
 * turned card to the core and, by the verdict, turns it back, leaves it up or hands the room a
 * match or no-match script. NewGame and NextGrid change the core and hide the cards; Deal must
 * follow to lay them out. RestoreGame fills the core from a checked block and deals by itself. The
 * busy flag is raised here and comes down through SetBusy.
 */
#include "games/memory/MemoryGame.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "card/TableContext.h"
#include "card/TableScript.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryPlayers.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryRoom.h"
#include "games/memory/MemoryScripts.h"
#include "games/memory/MemorySettings.h"
#include "games/memory/MemoryStandingsDialog.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <algorithm>

MemoryGame* memoryGame = nullptr;

namespace {

constexpr const char* kSource = "card\\Memgame";

u8* Options() { return GetTableContext().GetGameSpecificSettings(MEMORY_GAME_ID); }

i32 Option(MemorySettingsField field, i32 fallback)
{
    const u8* block = Options();
    return block ? GetMemorySetting(block, field) : fallback;
}

bool AnimationsOn() { return shell && shell->AreAnimationsOn(); }

// Takes over the script either way: the room script receives it, or it is deleted when there is no
// room script. Callers must not use the pointer afterwards.
void AttachToRoomScript(vekScript* script)
{
    if (vekScript* roomScript = memoryRoom ? memoryRoom->GetScript() : nullptr)
        roomScript->SetSubScript(script);
    else
        delete script;
}

}  // namespace

MemoryGame::MemoryGame() { memoryGame = this; }

MemoryGame::~MemoryGame()
{
    for (MemoryCard*& card : m_cards) {
        delete card;
        card = nullptr;
    }
    for (MemoryPlayer*& player : m_players) {
        delete player;
        player = nullptr;
    }
    delete m_indicator;
    delete m_standings;
    memoryGame = nullptr;
}

bool MemoryGame::GetPeekOption() { return Option(MEMORY_PEEK, 1) != 0; }
// A stored number may lie outside the range, and the grid size is used as an index into
// memoryGrids. The clamp brings it to the nearest end, so -1 becomes 0. The second argument of
// Option serves when there is no settings block.
int MemoryGame::GetGridSize() { return std::clamp<i32>(Option(MEMORY_GRID, 0), 0, MEMORY_NUM_GRID_SIZES - 1); }
int MemoryGame::GetCardBack() { return std::clamp<i32>(Option(MEMORY_BACK, 0), 0, MEMORY_NUM_BACKS - 1); }
int MemoryGame::GetPictureSet() { return std::clamp<i32>(Option(MEMORY_PICTURES, 1), 0, MEMORY_NUM_PICTURE_SETS - 1); }
int MemoryGame::GetTarget() { return std::clamp<i32>(Option(MEMORY_TARGET, 0), 0, MEMORY_NUM_TARGETS - 1); }
// Any count other than two, or no shell, is played as a one-player game.
int MemoryGame::GetNumPlayers() { return shell && shell->GetNumActivePlayers() == 2 ? 2 : 1; }

void MemoryGame::NewGame()
{
    MemoryOptions options;
    options.players = GetNumPlayers();
    options.grid = GetGridSize();
    options.pictures = GetPictureSet();
    options.target = GetTarget();
    options.peek = GetPeekOption();
    // The core goes first, since SetUpPlayers reads its matches, misses and bonus for the plates
    // and marks.
    m_core.NewGame(options);
    PrepareCards();
    for (MemoryCard* card : m_cards)
        card->Hide();
    SetUpPlayers();
    if (memoryRoom)
        memoryRoom->EnableSaveCommand(false);
}

void MemoryGame::Restart()
{
    m_busy = true;
    NewGame();
}

void MemoryGame::PrepareCards()
{
    // Makes a card for each cell of the largest grid, whatever grid is in play, so a change of
    // size needs no new cards. Calling it again makes only those that are absent.
    for (int cell = 0; cell < MEMORY_LARGEST_GRID; ++cell)
        if (!m_cards[cell])
            m_cards[cell] = new MemoryCard(cell);
}

void MemoryGame::Deal()
{
    PrepareCards();
    const MemoryGridSize& grid = memoryGrids[m_core.Options().grid];
    const int back = GetCardBack();
    for (int cell = 0; cell < MEMORY_LARGEST_GRID; ++cell) {
        MemoryCard* card = m_cards[cell];
        card->SetScript(nullptr);
        card->SetLevel(255);
        // Cells past a smaller grid stay hidden, and so do cards already taken, which matters when
        // a restored game is dealt halfway through.
        if (cell >= grid.cards || !m_core.IsOnTable(cell)) {
            card->Hide();
            continue;
        }
        // The picture set is the one the core took when the game began, so a setting changed since
        // then does not alter the cards. The back is read from the settings at each deal.
        card->SetLooks(m_core.Rank(cell), m_core.Options().pictures, m_core.WildPicture(), back);
        // Cells run row by row: with 6 columns, cell 8 lies in column 2 of row 1, both counted
        // from 0.
        card->SetPosition(grid.x + MEMORY_CELL_STEP * (cell % grid.columns),
                          grid.y + MEMORY_CELL_STEP * (cell / grid.columns));
        card->SetClickable(true);
        card->ShowBack();
    }
}

MemoryCard* MemoryGame::GetSelected(int which) const
{
    const int cell = which == 0 ? m_core.First() : which == 1 ? m_core.Second() : m_core.Partner();
    return cell >= 0 ? m_cards[cell] : nullptr;
}

void MemoryGame::FlipCard(MemoryCard* card)
{
    if (!card)
        return;
    // Asked before TurnUp, which clears the not-started flag. Asked after it, the timer would not
    // be started by the first card.
    if (m_core.IsNotStarted() && memoryRoom)
        memoryRoom->GetTimer()->running = true;
    const MemoryTurnResult result = m_core.TurnUp(card->GetCell());
    switch (result.kind) {
    case MemoryTurn::Refused:
        // The core did not record this card, so it is simply laid face down again and the two
        // already up stay selected.
        card->SetScript(nullptr);
        card->ShowBack();
        card->SetClickable(true);
        return;
    case MemoryTurn::First:
    case MemoryTurn::Lone:
        // The saved block has no place for a selection: a game saved with one card up would come
        // back with that card face down.
        if (memoryRoom)
            memoryRoom->EnableSaveCommand(false);
        if (card->IsWild())
            PlayTableSound(MEMORY_SOUND_WILD);
        // A card with nothing left to pair with leaves the table through the same script as a
        // match.
        if (result.kind == MemoryTurn::Lone)
            AttachToRoomScript(new MatchScript);
        return;
    case MemoryTurn::Match:
    case MemoryTurn::Miss:
        break;
    }
    m_busy = true;
    // TurnUp leaves the selection in place, so First() still names the earlier card here.
    MemoryCard* first = m_cards[m_core.First()];
    // If the first card was wild, the sound was played when that one was turned, so two wild cards
    // sound it once.
    if (card->IsWild() && !first->IsWild())
        PlayTableSound(MEMORY_SOUND_WILD);
    if (result.kind == MemoryTurn::Miss) {
        AttachToRoomScript(new NoMatchScript);
        return;
    }
    if (result.partner >= 0) {
        MemoryCard* partner = m_cards[result.partner];
        // The core has already selected the partner, so a click on it must not send it through
        // FlipCard as a third card.
        partner->SetClickable(false);
        if (AnimationsOn())
            partner->SetScript(new WildCardBackToFrontScript);
        else
            partner->ShowFace();
    }
    // The core has counted the bonus already; this only shows it.
    if (result.bonus && m_indicator)
        m_indicator->AddMark(true);
    AttachToRoomScript(new MatchScript);
}

MemoryPlayer* MemoryGame::GetCurrentPlayer() const
{
    const int current = m_core.CurrentPlayer();
    return current == 0 || current == 1 ? m_players[current] : nullptr;
}

void MemoryGame::NextGrid()
{
    m_busy = true;
    m_core.NextGrid();
    // Hidden because the core now holds the new grid while the cards still wear the looks of the
    // old one until Deal.
    for (MemoryCard* card : m_cards)
        card->Hide();
}

void MemoryGame::ShowCurrentScore()
{
    MemoryPlayer* player = GetCurrentPlayer();
    if (!player)
        return;
    if (m_core.Options().players == 1)
        player->ShowOnePlayerScore(m_core.Matches(0), m_core.Misses());
    else
        player->ShowTwoPlayerScore(m_core.Matches(m_core.CurrentPlayer()));
}

void MemoryGame::EndGame()
{
    if (m_core.Options().players == 1) {
        const i32 score = m_core.OnePlayerScore();
        if (m_players[0])
            m_players[0]->RecordOnePlayerGame(score);
    } else {
        PlayTableSound(MEMORY_SOUND_TWO_PLAYER_END);
        // Each seat is judged against the other, and its result goes into that player's own block.
        for (int seat = 0; seat < 2; ++seat)
            if (m_players[seat])
                m_players[seat]->RecordTwoPlayerGame(m_core.Matches(seat) > m_core.Matches(1 - seat));
        DebugPrintf(m_core.Matches(0) > m_core.Matches(1) ? "player 1 won--------------------------------\n"
                                                          : "player 1 lost--------------------------------\n");
    }
    ShowStandings();
}

void MemoryGame::ShowStandings()
{
    // Made at first need and kept for later results until the destructor deletes it.
    if (!m_standings)
        m_standings = new MemoryStandingsDialog;
    m_standings->ShowResult(m_core, memoryRoom ? memoryRoom->GetTimer()->ticks : 0);
}

void MemoryGame::ShowAllFaces(bool faces)
{
    for (int cell = 0; cell < m_core.Cards(); ++cell) {
        if (!m_core.IsOnTable(cell))
            continue;
        if (faces)
            m_cards[cell]->ShowFace();
        else
            m_cards[cell]->ShowBack();
    }
}

void MemoryGame::SetUpPlayers()
{
    const int players = GetNumPlayers();
    for (int seat = 0; seat < 2; ++seat) {
        Player* player = shell ? shell->GetPlayer(seat) : nullptr;
        // A seat that has emptied since the last call loses its plate; an occupied one keeps its
        // object and is set up afresh.
        if (!player || player->IsEmpty()) {
            if (m_players[seat]) {
                m_players[seat]->Hide();
                delete m_players[seat];
                m_players[seat] = nullptr;
            }
            continue;
        }
        if (!m_players[seat])
            m_players[seat] = new MemoryPlayer;
        m_players[seat]->Setup(seat);
    }
    // Built anew each time, since the marks are placed by the figure's position, and a two-player
    // game has none.
    delete m_indicator;
    m_indicator = nullptr;
    if (players == 1) {
        Character* character = shell ? shell->GetCharacter(0) : nullptr;
        m_indicator = new MemoryIndicator(character ? character->GetX() : MEMORY_SEAT_X[0],
                                          character ? character->GetY() : MEMORY_SEAT_Y);
        m_indicator->Reset();
        m_indicator->HideAll();
        // Puts back the marks of a restored game without sound. In a new game the bonus is 0 and
        // none is added.
        for (i32 i = 0; i < m_core.Bonus(); ++i)
            m_indicator->AddMark(false);
        if (m_players[0])
            m_players[0]->ShowOnePlayerScore(m_core.Matches(0), m_core.Misses());
    } else {
        for (int seat = 0; seat < 2; ++seat)
            if (m_players[seat])
                m_players[seat]->ShowTwoPlayerScore(m_core.Matches(seat));
    }
    // Setup leaves each plate hidden, so the seats in play are shown last, once their counts are
    // set.
    for (int seat = 0; seat < players; ++seat)
        if (m_players[seat])
            m_players[seat]->Show();
}

void MemoryGame::SaveGame(u8* buffer) const
{
    MemorySaveBlock block;
    m_core.Save(block, memoryRoom ? memoryRoom->GetTimer()->ticks : 0);
    // Written as the count at the table now, in place of the one the core filled in. The buffer
    // must have room for MEMORY_SAVE_SIZE bytes.
    block.players = GetNumPlayers();
    WriteMemorySaveBlock(block, buffer, MEMORY_SAVE_SIZE);
}

void MemoryGame::RestoreGame(const MemorySaveBlock& block)
{
    vekScript* roomScript = memoryRoom ? memoryRoom->GetScript() : nullptr;
    // Drops any match or no-match script still under way, which would otherwise go on to act on
    // the restored cards.
    if (roomScript)
        roomScript->SetSubScript(nullptr);
    // The settings take the block's options, so the getters agree with the restored game. The card
    // back is not in the block and stays as the player has it.
    if (u8* options = Options()) {
        SetMemorySetting(options, MEMORY_GRID, block.grid);
        SetMemorySetting(options, MEMORY_PICTURES, block.pictures);
        SetMemorySetting(options, MEMORY_PEEK, block.peek);
        SetMemorySetting(options, MEMORY_TARGET, block.target);
    }
    const int players = GetNumPlayers();
    m_core.Restore(block, players);
    m_busy = true;
    Deal();
    if (shell) {
        shell->SaveLoggedInPlayer();
        for (int seat = 0; seat < 2; ++seat)
            if (Character* character = shell->GetCharacter(seat))
                character->Hide(true);
        if (Player* player = shell->GetLoggedInPlayer())
            player->GetGameSettings()->playerCount[MEMORY_GAME_ID] = static_cast<i8>(players);
    }
    SetUpPlayers();
    if (!memoryRoom)
        return;
    MemoryTimer* timer = memoryRoom->GetTimer();
    // Stopped while the ticks are replaced, then run only if a card had been turned before the
    // save.
    timer->running = false;
    timer->ticks = block.timerTicks;
    timer->running = !m_core.IsNotStarted();
    // Sends the room script to its play state with no wait, so it does not go through the steps
    // that begin a new game.
    if (roomScript) {
        roomScript->SetValue(MEMORY_ROOM_PLAY);
        roomScript->Wait(0);
    }
    memoryRoom->DisableCurrentGameMenuItem();
}

void MemoryGame::ApplyCardBack()
{
    const int back = GetCardBack();
    for (int cell = 0; cell < m_core.Cards(); ++cell) {
        MemoryCard* card = m_cards[cell];
        // Cards already taken are hidden and must stay so; showing either side could bring them
        // back.
        if (!card || card->IsHidden())
            continue;
        card->SetBack(back);
        if (card->IsFaceUp())
            card->ShowFace();
        else
            card->ShowBack();
    }
}
