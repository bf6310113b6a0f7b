/*
 * Runs the Memory Match table as a state machine: MemoryRoomScript takes a grid from its sound
 * through timer reset, deal and the optional peek or blackout to play, then rests in the wait
 * state, which has no case of its own. After a match it picks further play, a new grid or the end
 * of the game, which leads round to the start again. The script reaches the game, timer and banner
 * through the global memoryRoom, set in the room's constructor and cleared in its destructor. Init
 * makes the timer and banner and so must come first; the first start state makes the game.
 */
#include "games/memory/MemoryRoom.h"

#include "base/DebugOutput.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableScript.h"
#include "card/TableText.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryPlayers.h"
#include "games/memory/MemoryResources.h"
#include "games/memory/MemoryScripts.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

MemoryRoom* memoryRoom = nullptr;

namespace {

constexpr i32 kGettingStartedHeading = 92;
constexpr i32 kPlaque = 2300602;
constexpr i32 kPlaqueHighlighted = 2300603;
constexpr i32 kBannerFont = 73;
// Smaller fonts a long name takes in the banner, largest first: the table's and the dialogs' type.
constexpr i32 kNameFallbackFont = 70;
constexpr i32 kNameSmallFont = 31;
constexpr i32 kStartTicks = 10;
constexpr i32 kAfterSoundTicks = 60;
constexpr i32 kAfterDealTicks = 30;
constexpr i32 kBannerTicks = 180;
constexpr i32 kNextGameTicks = 30;

vekPlane* MainPlane() { return shell ? shell->pMainPlane : nullptr; }

// Only puts the feature on the main plane, which is null without a shell. The hiding is done by
// the caller's own Hide calls.
template <class Feature>
Feature* MakeHidden(Feature* feature)
{
    feature->AssignPlane(MainPlane());
    return feature;
}

}  // namespace

// The timer.

void MemoryTimer::Doit()
{
    // Stopping keeps the count; the script's timer reset state sets it back to zero before a deal.
    if (running)
        ++ticks;
}

// The banner.

MemoryPlayerStart::MemoryPlayerStart()
    : m_backdrop(MakeHidden(new vekView)),
      m_secondView(MakeHidden(new vekView)),
      m_name(MakeHidden(new vekText)),
      m_second(MakeHidden(new vekText))
{
    // The -158 against -8 is the same shift of 150 as the name line's 168 against 318 in Show, so
    // change both together.
    m_backdrop->InitView(MEMORY_VIEW_BANNER, 0, dataInProgramFolder ? -158 : -8, 9010, -1);
    m_backdrop->Hide();
    // With dataInProgramFolder set this view never gets a picture, which is why Show leaves it
    // alone in that case.
    if (!dataInProgramFolder)
        m_secondView->InitView(MEMORY_VIEW_BANNER_SECOND, 0, 0, 9005, -1);
    m_secondView->Hide();
    m_name->InitText("", kBannerFont, 186, 89, 225, 318, 9020, kAlignHCenter | kAlignVCenter, -1);
    m_name->Hide();
    m_second->InitText("", kBannerFont, 186, 30, 225, 165, 9021, kAlignHCenter | kAlignVCenter, -1);
    m_second->Hide();
}

MemoryPlayerStart::~MemoryPlayerStart()
{
    delete m_backdrop;
    delete m_secondView;
    delete m_name;
    delete m_second;
}

// Mode 0 does not touch the second line, so a banner shown earlier with mode 1 or 2 needs a Hide
// before it. withSecondView counts only when dataInProgramFolder is not set.
void MemoryPlayerStart::Show(const MemoryPlayer* player, bool withSecondView, int mode)
{
    m_backdrop->Show();
    if (!dataInProgramFolder) {
        if (withSecondView)
            m_secondView->Show();
        else
            m_secondView->Hide();
    }
    // Set afresh on each call, because modes 1 and 2 move the name to 183 to make room for the
    // second line.
    m_name->SetPosition(225, dataInProgramFolder ? 168 : 318);
    const char* name = player && shell ? shell->GetPlayerName(player->GetSeat()) : "";
    // A long name takes the banner's second line, or a smaller font, never a break inside it.
    SetTextWhole(m_name, FormatTableText(::GetText(MEMORY_TEXT_BANNER), {name ? name : ""}).c_str(),
                 {kBannerFont, kNameFallbackFont, kNameSmallFont, kSmallPrintFont});
    m_name->Show();
    if (mode == 1 || mode == 2) {
        m_second->SetText(::GetText(mode == 1 ? MEMORY_TEXT_BANNER_PEEK : MEMORY_TEXT_BANNER_BLACKOUT));
        m_second->Show();
        m_name->SetPosition(225, 183);
    }
}

void MemoryPlayerStart::Hide()
{
    m_backdrop->Hide();
    m_secondView->Hide();
    m_name->Hide();
    m_second->Hide();
}

// The room script.

void MemoryRoomScript::HandleState()
{
    MemoryRoom* r = memoryRoom;
    if (!r)
        return;
    MemoryGame* game = r->GetGame();
    MemoryTimer* timer = r->GetTimer();
    // The cases store the next state before they act, so a later SetValue or SetValueAndWait in
    // the same step replaces it. Wait then sets the delay before the stored state is handled.
    switch (GetState()) {
    case MEMORY_ROOM_START:
        SetValue(MEMORY_ROOM_GRID_SOUND);
        r->StartNewGame();
        // Asks the room again instead of using the local game, which is still null on the first
        // pass: StartNewGame has only just made it.
        r->GetGame()->SetBusy(true);
        if (!gettingStartedShown) {
            r->ShowGettingStarted(false, true);
            gettingStartedShown = true;
        }
        Wait(kStartTicks);
        break;
    case MEMORY_ROOM_GRID_SOUND:
        SetValue(MEMORY_ROOM_TIMER_RESET);
        PlayTableSound(MEMORY_SOUND_GRID_START);
        Wait(kAfterSoundTicks);
        break;
    case MEMORY_ROOM_TIMER_RESET:
        SetValue(MEMORY_ROOM_DEAL);
        timer->running = false;
        timer->ticks = 0;
        Wait(0);
        break;
    case MEMORY_ROOM_DEAL:
        SetValue(MEMORY_ROOM_GRID_START);
        game->Deal();
        Wait(kAfterDealTicks);
        break;
    case MEMORY_ROOM_GRID_START:
        StartGrid();
        break;
    case MEMORY_ROOM_PEEK:
        Peek();
        break;
    case MEMORY_ROOM_FACES_DOWN:
        SetValue(MEMORY_ROOM_PLAY);
        // Before the game has started the timer stays stopped, so looking at the peek costs no
        // time.
        if (!game->IsNotStarted())
            timer->running = true;
        game->ShowAllFaces(false);
        PlayTableSound(MEMORY_SOUND_FACES_DOWN);
        Wait(0);
        break;
    case MEMORY_ROOM_AFTER_MISS:
        SetValue(MEMORY_ROOM_PLAY);
        game->NextTurn();
        Wait(0);
        break;
    case MEMORY_ROOM_PLAY:
        SetValue(MEMORY_ROOM_WAIT_TURN);
        if (game->Core().Options().players == 2)
            r->GetPlayerStart()->Hide();
        game->SetBusy(false);
        r->EnableSaveCommand(true);
        Wait(0);
        break;
    case MEMORY_ROOM_AFTER_MATCH:
        AfterMatch();
        break;
    // Unlike the states before it, this one starts no wait of its own. The state after the
    // standings is stored before EndGame is called, so the script goes on from there when it is
    // next woken.
    case MEMORY_ROOM_GAME_OVER:
        SetValue(MEMORY_ROOM_AFTER_STANDINGS);
        timer->running = false;
        game->SetBusy(true);
        game->EndGame();
        break;
    case MEMORY_ROOM_AFTER_STANDINGS:
        SetValue(MEMORY_ROOM_NEXT_GAME);
        DebugPrintf("winning animation\n");
        Wait(0);
        break;
    case MEMORY_ROOM_NEXT_GAME:
        SetValue(MEMORY_ROOM_START);
        Wait(kNextGameTicks);
        break;
    default:
        break;
    }
}

// Chooses what comes between deal and play. One player goes straight to play; two without the peek
// option see the name banner for 180 ticks. With the option on, a blackout grid goes to Peek at
// once, and other grids first announce the peek, by banner or by sub script.
void MemoryRoomScript::StartGrid()
{
    MemoryRoom* r = memoryRoom;
    MemoryGame* game = r->GetGame();
    if (game->Core().Options().players == 1) {
        SetValueAndWait(MEMORY_ROOM_PLAY, 0);
    } else if (!game->GetPeekOption()) {
        r->GetPlayerStart()->Show(game->GetCurrentPlayer(), true, 0);
        SetValueAndWait(MEMORY_ROOM_PLAY, kBannerTicks);
    } else if (game->IsBlackoutGrid()) {
        SetValueAndWait(MEMORY_ROOM_PEEK, 0);
    } else if (dataInProgramFolder) {
        r->GetPlayerStart()->Show(game->GetCurrentPlayer(), false, 1);
        SetValueAndWait(MEMORY_ROOM_PEEK, kBannerTicks);
    } else {
        SetValueAndWait(MEMORY_ROOM_PEEK, 0);
        SetSubScript(new PeekScreenScript);
    }
}

void MemoryRoomScript::Peek()
{
    MemoryRoom* r = memoryRoom;
    MemoryGame* game = r->GetGame();
    // The default for a normal peek: faces stay up for GetPeekTicks, then the next state turns
    // them down. A blackout replaces it with play, since no faces were shown that need turning
    // back.
    SetValue(MEMORY_ROOM_FACES_DOWN);
    r->GetPlayerStart()->Hide();
    if (game->IsBlackoutGrid()) {
        DebugPrintf("BLACKOUT!!!!\n");
        if (dataInProgramFolder) {
            r->GetPlayerStart()->Show(game->GetCurrentPlayer(), false, 2);
            SetValueAndWait(MEMORY_ROOM_PLAY, kBannerTicks);
        } else {
            SetValueAndWait(MEMORY_ROOM_PLAY, 0);
            SetSubScript(new BlackOutScript);
        }
        return;
    }
    game->ShowAllFaces(true);
    Wait(game->GetPeekTicks());
}

void MemoryRoomScript::AfterMatch()
{
    MemoryRoom* r = memoryRoom;
    MemoryGame* game = r->GetGame();
    // Game over is the default and stays in force when IsGameOver holds. That test comes before
    // the cleared grid, so a winning match that also empties the table ends the game and deals no
    // further grid.
    SetValue(MEMORY_ROOM_GAME_OVER);
    DebugPrintf("checking for winner\n");
    // Saving stays off until the play state turns it on again, so no save falls between two grids.
    r->EnableSaveCommand(false);
    if (game->IsGameOver()) {
        DebugPrintf("WE HAVE A WINNER\n");
    } else if (game->IsGridCleared()) {
        r->GetTimer()->running = false;
        game->NextGrid();
        SetValue(MEMORY_ROOM_GRID_SOUND);
    } else {
        SetValue(MEMORY_ROOM_PLAY);
    }
    Wait(0);
}

// The room.

MemoryRoom::MemoryRoom()
{
    if (VEKshell)
        VEKshell->SetWindowTitle(::GetText(MEMORY_TEXT_TITLE));
    memoryRoom = this;
}

MemoryRoom::~MemoryRoom()
{
    // The sub script goes first, while the game, timer and banner it may use still exist.
    if (vekScript* script = GetScript())
        script->SetSubScript(nullptr);
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
    delete m_game;
    m_game = nullptr;
    // Cleared only after the game is gone, so the game's destructor can still find the room. From
    // here on HandleState returns at once.
    memoryRoom = nullptr;
    delete m_timer;
    m_timer = nullptr;
    delete m_playerStart;
    m_playerStart = nullptr;
}

void MemoryRoom::Init()
{
    CardRoom::Init();
    SetScript(new MemoryRoomScript);
    m_timer = new MemoryTimer;
    m_timer->AssignPlane(MainPlane());
    m_timer->Init();
    m_timer->Hide();
    m_playerStart = new MemoryPlayerStart;
}

void MemoryRoom::StartNewGame()
{
    // The game object is made once and reused; later games only call NewGame on it.
    if (!m_game)
        m_game = new MemoryGame;
    m_game->NewGame();
}

// Drops a running peek or blackout sub script and the banner before the game is reset, so neither
// carries over. The script resumes at the grid sound and not at the start state, which would set
// up the game a second time. Needs Init to have run, as m_playerStart is used unchecked.
void MemoryRoom::RestartGame()
{
    vekScript* script = GetScript();
    if (script)
        script->SetSubScript(nullptr);
    m_playerStart->Hide();
    if (m_game)
        m_game->Restart();
    if (script)
        script->SetValueAndWait(MEMORY_ROOM_GRID_SOUND, 0);
}

void MemoryRoom::DisableCurrentGameMenuItem()
{
    const bool one = MemoryGame::GetNumPlayers() == 1;
    EnableMenuItem(MEMORY_MENU_ONE_PLAYER, !one);
    EnableMenuItem(MEMORY_MENU_TWO_PLAYERS, one);
}

bool MemoryRoom::CanDiscardGame() { return !m_game || m_game->IsNotStarted(); }

void MemoryRoom::NewGame(bool confirmed)
{
    // The question appears only for a started game whose caller has not confirmed already; any
    // answer but No goes on.
    if (!confirmed && !CanDiscardGame() &&
        ShowMessageBox(::GetText(MEMORY_TEXT_NEW_GAME_QUESTION), ::GetText(MEMORY_TEXT_NEW_GAME_CAPTION), MB_YESNO) ==
            IDNO)
        return;
    CloseTableBoxes();
    RestartGame();
}

u32 MemoryRoom::GetSaveGameSize() { return MEMORY_SAVE_SIZE; }

// No size is passed, so state must have room for the GetSaveGameSize() bytes, 348. Without a game
// the buffer is left as it was.
void MemoryRoom::SaveGame(u8* state)
{
    if (state && m_game)
        m_game->SaveGame(state);
}

// A trial read into a local block; the game on the table is not touched.
bool MemoryRoom::IsBadSavedGame(const u8* state, u32 size)
{
    MemorySaveBlock block;
    return !state || !ReadMemorySaveBlock(state, size, &block, nullptr);
}

void MemoryRoom::RestoreGame(const u8* state, u32 size)
{
    MemorySaveBlock block;
    // Checks the block again, so a refused one leaves both banner and game unchanged. The game
    // must already exist, as none is made here.
    if (!m_game || !state || !ReadMemorySaveBlock(state, size, &block, nullptr))
        return;
    m_playerStart->Hide();
    m_game->RestoreGame(block);
}

void MemoryRoom::OnPlayersChanged(bool restart)
{
    // A restart counts as confirmed, so the player is not asked; otherwise the current game goes
    // on with its players set up anew.
    if (restart)
        NewGame(true);
    else if (m_game)
        m_game->SetUpPlayers();
}

void MemoryRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(::GetText(kGettingStartedHeading));
    dialog->AddBullet(::GetText(MEMORY_TEXT_GETTING_STARTED), 0, 2);
}

i32 MemoryRoom::GetPlaqueView(bool highlighted) { return highlighted ? kPlaqueHighlighted : kPlaque; }

Character* MemoryRoom::GetCharacterToMove()
{
    MemoryPlayer* player = m_game ? m_game->GetCurrentPlayer() : nullptr;
    // Alone at the table there is no turn to point out, so no character is named.
    if (!player || !shell || shell->GetNumActivePlayers() == 1)
        return nullptr;
    return shell->GetCharacter(player->GetSeat());
}
