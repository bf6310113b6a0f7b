/*
 * Hosts one solitaire game in a card room: it builds the rule set, feeds it menu commands and
 * mouse moves, and passes saved games to and from it. The running game is held in the global
 * solGame, which the room deletes, while RoomSolTable gives the game code its way to the script,
 * sounds, menus and window. Init creates the game first and then the script that drives it.
 * RestoreGame repeats those steps on a live room, so it must detach the sub-script and delete the
 * old game beforehand. Hints share a single text view that is moved and refilled as the mouse
 * travels.
 */
#include "games/solitaire/core/SolRoom.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/CardViews.h"
#include "card/OldCard.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSettingsPage.h"
#include "games/solitaire/core/SolStock.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <string>

// Set by the constructor, and cleared by the destructor only if it still points to the room being
// destroyed.
RoomSol* roomSol = nullptr;

namespace {

constexpr const char* kSource = "card\\solroom";
constexpr i32 kGameMenu = 3101001;
constexpr i32 kMenuAfter = 100017;
// A game's menu item is this number plus the game number, so game 21 has item 3101027.
constexpr i32 kFirstGameItem = 3101006;
constexpr i32 kEndGameCommand = 3100000;
constexpr i32 kNewGameQuestion = 76;
constexpr i32 kArcadeNewGameCaption = 3101055;
constexpr i32 kStockHintText = 3101083;
constexpr i32 kGettingStartedHeading = 92;
constexpr i32 kLeaveGameQuestion = 500041;
// How far a hint keeps from the table picture's edges (its rim and rounded corners), the
// picture's width and a card's height.
constexpr i32 kHintMargin = 15;
constexpr i32 kTableWidth = 640;
constexpr i32 kCardHeight = 77;
constexpr i32 kLeaveGameCaption = 500042;
constexpr i32 kHintFont = 4;
constexpr i32 kBowling = 5;
constexpr i32 kClock = 9;
constexpr i32 kEuchreSol = 14;
constexpr i32 kGaps = 19;
constexpr i32 kKlondike = 21;
constexpr i32 kLaBelleLucie = 22;
constexpr i32 kPokrSquare = 25;
constexpr i32 kPyramid = 26;
constexpr i32 kSlide = 30;
constexpr i32 kTriplets = 33;
constexpr i32 kBatsford = 37;
// The hint text of each pile kind: tableau, foundation, discard, waste, reserve.
constexpr i32 kPileHintTexts[] = {3101079, 3101078, 3101080, 3101081, 3101082};

// An outline or stack view counts as well as a visible card, so an empty pile can still be
// hovered.
bool PileIsUnder(SolHand* pile, i32 x, i32 y)
{
    if (pile->outlineView && pile->outlineView->ContainsPoint(x, y))
        return true;
    if (pile->stackView && pile->stackView->ContainsPoint(x, y))
        return true;
    for (i32 k = 0; k < pile->Size(); ++k)
        if (pile->At(k)->IsVisible() && pile->At(k)->ContainsPoint(x, y))
            return true;
    return false;
}

// Searches from the last card back, because later cards cover earlier ones where they overlap.
SolCard* TopCardUnder(SolHand* pile, i32 x, i32 y)
{
    for (i32 k = pile->Size() - 1; k >= 0; --k)
        if (pile->At(k)->IsVisible() && pile->At(k)->ContainsPoint(x, y))
            return pile->At(k);
    return nullptr;
}

}  // namespace

// The table.

void RoomSolTable::SetScriptState(i32 state, i32 ticks)
{
    // Without a script the request is dropped.
    if (vekScript* script = m_room.GetScript())
        script->SetValueAndWait(state, ticks);
}

// A room that has no script yet reports the entering state.
i32 RoomSolTable::GetScriptState()
{
    vekScript* script = m_room.GetScript();
    return script ? script->GetState() : SOL_SCRIPT_ENTER;
}

// Cancelling the wait lets the new state run without sitting out the old delay.
void RoomSolTable::SetScriptNext(i32 state)
{
    if (vekScript* script = m_room.GetScript()) {
        script->SetValue(state);
        script->CancelWait();
    }
}

vekScript* RoomSolTable::GetRoomScript() { return m_room.GetScript(); }

void RoomSolTable::RemoveSubScript()
{
    if (vekScript* script = m_room.GetScript())
        script->SetSubScript(nullptr);
}

// Takes ownership in either case: with no script to hold it, the sub-script is deleted here, so
// the caller must not use or delete it afterwards.
void RoomSolTable::StartSubScript(vekScript* sub)
{
    if (vekScript* script = m_room.GetScript())
        script->SetSubScript(sub);
    else
        delete sub;
}

void RoomSolTable::PlaySound(i32 number)
{
    if (shell)
        shell->PlaySound(number, nullptr, 0, -1, -1);
}

void RoomSolTable::StopSound(i32 number)
{
    if (shell)
        shell->StopSound(number, false);
}

void RoomSolTable::EnableCommand(i32 command, bool enabled)
{
    // Saving has its own switch in the room; other commands are plain menu items.
    if (command == SOL_COMMAND_SAVE)
        m_room.EnableSaveCommand(enabled);
    else
        m_room.EnableMenuItem(command, enabled);
}

void RoomSolTable::ShowStockHint(i32 size)
{
    if (solGame && solGame->stock)
        m_room.ShowStockHint(solGame->stock->GetX(), solGame->stock->GetY(), size);
}

i32 RoomSolTable::GetCardBackView() { return shell ? shell->GetCardBackView() : 0; }

i32 RoomSolTable::GetCardFaceSet() { return shell ? shell->GetCardFaceSet() : 0; }

vekPlane* RoomSolTable::GetMainPlane() { return shell ? shell->pMainPlane : nullptr; }

void RoomSolTable::ShowGettingStartedOnce()
{
    if (m_room.gettingStartedShown)
        return;
    // Marked before the dialog opens, so a second call arriving while it is up does not open
    // another.
    m_room.gettingStartedShown = true;
    m_room.ShowGettingStarted(false, true);
}

void RoomSolTable::PlayWinAnimation(vekScript* caller) { m_room.PlayWinAnimation(caller, 0); }

// A replaceable pointer, so that Pause can wait by other means; set to null, it makes Pause return
// at once.
void (*RoomSolTable::sleep)(u32 milliseconds) = &SleepMs;

// Returns false when the caller should stop its loop, either because a quit was requested under a
// dialog or because the shell is quitting. The dialog request is taken on each call, before the
// shell is looked at.
bool RoomSolTable::PumpMessages()
{
    if (application)
        application->ProcessMessages();
    const bool closed = TakeQuitRequestedUnderDialog();
    return !closed && !(VEKshell && VEKshell->IsQuitting());
}

void RoomSolTable::PresentChanges()
{
    if (VWindow* window = application ? application->GetWindow() : nullptr)
        window->UpdateDirtyRects();
}

void RoomSolTable::PresentAll()
{
    if (VWindow* window = application ? application->GetWindow() : nullptr)
        window->UpdateAll();
}

void RoomSolTable::Pause(i32 milliseconds)
{
    if (sleep && milliseconds > 0)
        sleep(static_cast<u32>(milliseconds));
}

// The leading :: reaches the global function; without it this method would call itself for ever.
void RoomSolTable::RequestQuit() { ::RequestQuit(); }

// The room.

RoomSol::RoomSol() : m_table(*this)
{
    roomSol = this;
    // The table in use before is kept so that the destructor can put it back.
    m_previousTable = SetSolTable(&m_table);
    if (VEKshell)
        VEKshell->SetWindowTitle(GetSolGameName(GetSolGameType()));
    pileHint = new vekText;
    pileHint->InitText("", kHintFont, 57, 14, -1, -1, 100, kAlignLeft | kAlignTop, -1);
    pileHint->SetBackgroundColor(255, 238, 196);
    pileHint->SetAlignment(0x30);
    pileHint->Hide();
}

RoomSol::~RoomSol()
{
    // The order matters: the sub-script goes before the game it may be working on, and the earlier
    // table returns only after the game is deleted, so code run by that deletion still finds this
    // one.
    if (vekScript* script = GetScript())
        script->SetSubScript(nullptr);
    delete solGame;
    solGame = nullptr;
    delete pileHint;
    pileHint = nullptr;
    SetSolTable(m_previousTable);
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
    if (roomSol == this)
        roomSol = nullptr;
}

// Overwrites solGame without deleting it, so a caller replacing a game must delete the old one
// first. If no rule set is made, both solGame and m_tableGame keep their values.
void RoomSol::RoomSolGameFactory(i32 id)
{
    if (id >= 0 && id < SOL_NUM_GAMES) {
        if (Solitaire_Game* made = MakeSolRuleSet(id)) {
            solGame = made;
            m_tableGame = id;
        }
    } else {
        VEK_ASSERT(false, kSource);
    }
    if (VEKshell)
        VEKshell->SetWindowTitle(GetSolGameName(id >= 0 && id < SOL_NUM_GAMES ? id : 0));
    SetSolGameType(id);
}

void RoomSol::Init()
{
    CardRoom::Init();
    const i32 id = GetSolGameType();
    if (!HasSolRuleSet(id)) {
        // A game without its rules cannot be dealt: the player chooses another in the lobby.
        if (VEKshell)
            VEKshell->NewRoom(SOL_LOBBY_ROOM);
        return;
    }
    RoomSolGameFactory(id);
    GreyUndoWhereNotOffered();
    // The script comes last, so the game it drives is already in place.
    SetScript(new RoomSolScript);
}

void RoomSol::GreyUndoWhereNotOffered()
{
    const i32 id = GetSolGameType();
    const bool arcade = IsArcadeSolGame(id);
    // Arcade games and games 14 and 9 offer no undo; arcade games also lose the end-game command.
    if (arcade || id == kEuchreSol || id == kClock)
        DisableMenuItem(SOL_COMMAND_UNDO);
    if (arcade)
        DisableMenuItem(kEndGameCommand);
}

void RoomSol::HandleEvent(vekEvent* event)
{
    // Hints follow moves over the main plane while no dialog is open. The base class receives the
    // event in either case.
    if (event && event->type == kEventMouseMove && solGame && shell && event->plane == shell->pMainPlane &&
        !shell->GetDialog())
        ShowHints(event);
    CardRoom::HandleEvent(event);
}

void RoomSol::ShowHints(vekEvent* event)
{
    Solitaire_Game& game = *solGame;
    const i32 x = event->x, y = event->y;
    SolHand* hovered = nullptr;
    SolCard* cardUnder = nullptr;
    // The loop does not stop at a hit, so where piles overlap the highest-numbered one wins. Pile
    // and card are tracked apart, since a pile can be hit by its outline with no card under the
    // mouse.
    for (i32 i = 0; i < Solitaire_Game::GetNumHands(); ++i) {
        SolHand* pile = game.GetHand(i);
        if (!pile)
            continue;
        if (PileIsUnder(pile, x, y))
            hovered = pile;
        if (SolCard* card = TopCardUnder(pile, x, y))
            cardUnder = card;
    }
    // The stock is considered only when no pile was hit.
    const bool overStock = !hovered && game.stock && game.stock->IsVisible() && game.stock->ContainsPoint(x, y);
    if (hovered) {
        ShowPileHint(hovered->homeX, hovered->homeY, hovered->GetLayout());
    } else if (overStock) {
        ShowStockHint(game.stock->GetX(), game.stock->GetY(), game.stock->Size());
        game.ShowPassCount();
    } else {
        pileHint->Hide();
        if (game.passText)
            game.passText->Hide();
    }
    const i32 id = Solitaire_Game::GameId();
    // These two games also show the pass count while a redeal is available and the mouse is in the
    // box from 283 to 362 across and 406 to 426 down, edges included.
    if (!hovered && (id == kGaps || id == kLaBelleLucie) && game.IsReDealAvailable() && x >= 283 && x <= 362 &&
        y >= 406 && y <= 426)
        game.ShowPassCount();
    // cardUnder may be null here and is passed on as it is, so moving off the cards is reported
    // too.
    if (id != kPyramid && id != kTriplets && !game.gameOver && !game.dealing)
        game.ShowDropTargets(cardUnder);
}

void RoomSol::ShowPileHint(i32 x, i32 y, i32 kind)
{
    const i32 id = GetSolGameType();
    if (!GetSolOption(id, SOL_OPTION_PILE_HINTS))
        return;
    // A kind outside the table leaves the previous text in place.
    if (kind >= 0 && kind < static_cast<i32>(sizeof kPileHintTexts / sizeof kPileHintTexts[0]))
        pileHint->SetText(::GetText(kPileHintTexts[kind]));
    // The hint normally sits 15 above the pile, 20 above a Klondike discard pile, and 1 below the
    // top edge of a tableau pile in games 30, 37 and 25.
    i32 top = y - 15;
    if (id == kKlondike && kind == SOL_PILE_DISCARD)
        top = y - 20;
    else if ((id == kSlide || id == kBatsford || id == kPokrSquare) && kind == SOL_PILE_TABLEAU)
        top = y + 1;
    PlaceHint(x - 2, top, y);
    pileHint->Show();
}

// Kept on the cloth, clear of its rounded corners too: a hint that would run onto the table's top
// rim goes below the card instead.
void RoomSol::PlaceHint(i32 left, i32 top, i32 cardTop)
{
    // A hint 100 wide may start anywhere from 15 to 525. It must be no wider than 610, or the
    // lower bound would pass the upper one, which std::clamp does not allow.
    left = std::clamp(left, kHintMargin, kTableWidth - kHintMargin - pileHint->GetWidth());
    // A top of 12 or more is kept. For a card at y 20 the usual top would be 5, so the hint goes
    // to 98, one pixel below the card.
    pileHint->SetPosition(left, top >= kHintMargin - 3 ? top : cardTop + kCardHeight + 1);
}

void RoomSol::ShowStockHint(i32 x, i32 y, i32 count)
{
    // Obeys the same option as the pile hints, as both use the one text view.
    if (!GetSolOption(GetSolGameType(), SOL_OPTION_PILE_HINTS))
        return;
    pileHint->SetText(FormatTableText(::GetText(kStockHintText), {std::to_string(count)}).c_str());
    PlaceHint(x - 8, y - 15, y);
    pileHint->Show();
}

void RoomSol::Doit()
{
    CardRoom::Doit();
    // Of all the games, only game 5 is given a turn of its own on each pass.
    if (solGame && GetSolGameType() == kBowling)
        solGame->Doit();
}

bool RoomSol::CreateMenus()
{
    // Without a shell to ask, the menu entry is given a width of 85.
    AddMenu(kGameMenu, shell ? shell->GetMenuBarEntryWidth() : 85, kMenuAfter);
    return CardRoom::CreateMenus();
}

bool RoomSol::InitMenu(vekMenu* menu, i32 menuId)
{
    // The base class goes first, so items it adds can be found by the lookups below. A null menu
    // skips both lookups.
    const bool done = CardRoom::InitMenu(menu, menuId);
    // The cards take the key itself; the menu only names it.
    if (vekMenuItem* undo = menu ? menu->FindItem(SOL_COMMAND_UNDO) : nullptr)
        undo->SetShortcutText("Ctrl+Z");
    // A games submenu made after the room's set-up greys the game on the table as it opens.
    if (vekMenuItem* current = menu ? menu->FindItem(kFirstGameItem + GetSolGameType()) : nullptr)
        current->SetEnabled(false);
    return done;
}

void RoomSol::DoMenuCommand(i32 commandId, i32 menuId)
{
    Solitaire_Game* game = solGame;
    // With no game on the table, even the commands handled below go to the base class.
    if (!game) {
        CardRoom::DoMenuCommand(commandId, menuId);
        return;
    }
    switch (commandId) {
    case kCmdNewGame:
        // An arcade game asks the player and then ends the round. Other games press their own
        // new-game button, so the menu follows the same path as a click, and nothing happens if
        // there is no button.
        if (IsArcadeSolGame(-1)) {
            if (ShowMessageBox(::GetText(kNewGameQuestion), ::GetText(kArcadeNewGameCaption), MB_YESNO) == IDYES)
                game->EndRound(true);
        } else if (game->newGameButton) {
            game->newGameButton->Click();
        }
        break;
    case SOL_COMMAND_UNDO:
        // As Ctrl+Z: a table the undo changed takes the player's moves again.
        game->UndoCommand();
        break;
    case kEndGameCommand:
        game->EndGame(false, false);
        break;
    default:
        CardRoom::DoMenuCommand(commandId, menuId);
        break;
    }
}

void RoomSol::DisableCurrentGameMenuItem() { DisableMenuItem(kFirstGameItem + GetSolGameType()); }

// A table without a game, or one where no move was made, can be left without a question.
bool RoomSol::CanDiscardGame() { return !solGame || solGame->NoMovesMade(); }

bool RoomSol::ConfirmLeaveGame()
{
    // The question is skipped when nothing would be lost; otherwise only a Yes lets the player
    // leave.
    if (CanDiscardGame())
        return true;
    const std::string message = FormatTableText(GetText(kLeaveGameQuestion), {GetSolGameName(GetSolGameType())});
    return ShowMessageBox(message.c_str(), GetText(kLeaveGameCaption), MB_YESNO) == IDYES;
}

void RoomSol::NewGame(bool confirmed)
{
    (void)confirmed;
    if (!solGame)
        return;
    // Boxes open over the table are closed before the game under them is ended or dealt anew.
    CloseTableBoxes();
    if (IsArcadeSolGame(-1))
        solGame->EndRound(true);
    else
        solGame->BeginNewGame();
}

u32 RoomSol::GetSaveGameSize()
{
    const i32 size = solGame ? solGame->GetSaveGameSize() : 0;
    // A negative size becomes 0, since cast to unsigned it would turn into a huge one.
    return size > 0 ? static_cast<u32>(size) : 0;
}

void RoomSol::SaveGame(u8* state)
{
    if (solGame && state)
        solGame->SaveGame(state);
}

bool RoomSol::IsBadSavedGame(const u8* state, u32 size)
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    // With nobody logged in the settings are null, and their size is then passed as 0 to match.
    const u8* settings = player ? player->GetGameBlock(SOL_GAME_ID) : nullptr;
    return IsBadSavedGameFor(state, size, settings, settings ? SOL_SETTINGS_SIZE : 0);
}

bool RoomSol::IsBadSavedGameFor(const u8* state, u32 size, const u8* settings, u32 settingsSize)
{
    return IsSolSavedGameBad(settings, settingsSize, state, size);
}

bool RoomSol::IsSavedTableBackground(i32 picture, const u8* settings, u32 settingsSize)
{
    // An arcade game keeps its own background and saves none.
    const i32 id = GetSolSavedGameId(settings, settingsSize);
    // A negative id means that no saved game could be named, so the picture is refused.
    return id >= 0 && !IsArcadeSolGame(id) && IsChoosableBackground(picture);
}

void RoomSol::RestoreGame(const u8* state, u32 size)
{
    (void)size;
    // The record names the saved game already; the table still holds the one it replaces.
    const bool choseBackground = m_tableGame >= 0 && !IsArcadeSolGame(m_tableGame);
    // The frames are hidden while the old game still exists, as they are reached through it.
    if (solGame)
        for (vekView* frame : solGame->cardFrames)
            if (frame)
                frame->Hide();
    if (vekScript* script = GetScript())
        script->SetSubScript(nullptr);
    delete solGame;
    // Cleared because the factory leaves solGame alone when it makes nothing, which would
    // otherwise keep a pointer to the deleted game.
    solGame = nullptr;
    const i32 id = GetSolGameType();
    RoomSolGameFactory(id);
    // The item of the game being replaced was greyed, so the whole range is enabled before the
    // restored game's item is greyed.
    for (i32 k = 0; k < SOL_NUM_GAMES; ++k)
        EnableMenuItem(kFirstGameItem + k, true);
    DisableMenuItem(kFirstGameItem + id);
    // The saver puts a classic save's background back; an arcade game brought to a classic
    // table shows the one its own table is entered with.
    if (choseBackground && HasFixedBackground())
        SetPicture(GetEntryPicture());
    GreyUndoWhereNotOffered();
    // An existing script is kept; one is missing if Init turned back to the lobby before creating
    // it.
    if (!GetScript())
        SetScript(new RoomSolScript);
    // The saved state is read last, into the game just built for it.
    if (solGame && state)
        solGame->RestoreGame(state);
}

bool RoomSol::HasFixedBackground() { return IsArcadeSolGame(-1); }

// Brings cards already on the table into line with newly chosen backs and faces, in three passes:
// backs and the stock, the piles' stack views, then the faces.
void RoomSol::OnCardBacksChanged()
{
    Solitaire_Game* game = solGame;
    if (!game || !shell)
        return;
    const i32 back = shell->GetCardBackView();
    for (i32 i = 0; i < game->deck->Size(); ++i) {
        SolCard* card = game->deck->At(i);
        // Hidden and face-up cards also get the new back, so it is right when they are next
        // turned; only visible face-down cards are redrawn now.
        card->SetBackView(back);
        if (card->IsVisible() && !card->IsFaceUp())
            card->ShowBack();
    }
    // The stock is left alone once the deck's top index is negative.
    if (game->stock && game->deck->GetTop() >= 0) {
        game->stock->SetView(back);
        game->stock->Redraw();
    }
    const i32 faceSet = shell->GetCardFaceSet();
    // The stack picture depends on the pile's size as well as the face set, so it is worked out
    // for each pile.
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
        if (SolHand* pile = game->GetHand(p); pile && pile->stackView)
            pile->stackView->SetView(SolPileView(pile->Size(), faceSet));
    const bool gaps = GetSolGameType() == kGaps;
    for (i32 i = 0; i < game->deck->Size(); ++i) {
        SolCard* card = game->deck->At(i);
        // In Gaps the aces, held as rank 1 or 14, keep the view they have; giving them a face here
        // would replace it.
        if (!card->IsVisible() || !card->IsFaceUp() || (gaps && (card->GetRank() == 1 || card->GetRank() == 14)))
            continue;
        // The card's old suit number is converted first, because the view lookup uses another suit
        // numbering.
        card->SetFaceView(GetCardViewNumber(MakeCard(card->GetRank(), SuitFromOldSuit(card->GetSuit())), false));
        card->ShowFace();
    }
}

void RoomSol::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(::GetText(kGettingStartedHeading));
    dialog->AddBullet(::GetText(3101180), 0, 4);
    dialog->AddBullet(::GetText(3101181), 1, 3);
    dialog->AddBullet(::GetText(3101182), 2, 3);
}

void RoomSol::EndGame()
{
    if (solGame)
        solGame->EndGame(false, false);
}

i32 RoomSol::GetPlaqueView(bool highlighted)
{
    (void)highlighted;
    // The view is 0 whether or not the plaque is highlighted.
    return 0;
}

void RoomSol::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    // The page is built from the dialog alone; the tabs and the id base are not used.
    BuildSolSettingsPage(dialog);
}

void RoomSol::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    ApplySolSettingsPage(dialog);
}

bool RoomSol::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    return SolSettingsRequireNewGame(dialog);
}
