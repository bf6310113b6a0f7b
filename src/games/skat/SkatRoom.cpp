/*
 * Carries requests between the shell, the table and the Skat flow, and decides when the game may
 * be saved, replaced or redrawn. The room script drives the game: in state 1 it steps skatGame,
 * and in state 2 it ends a replay, while animations run as scripts beside the flow's animating
 * flag. A busy script holds back saving, and a busy room holds back the full redraw after a change
 * of settings. Saving and restoring must also account for cards lying in the tray, which the
 * flow's own record does not contain.
 */
#include "games/skat/SkatRoom.h"

#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplayResources.h"
#include "games/skat/SkatExchangeScript.h"
#include "games/skat/SkatResources.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatRoomSeats.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatSettingsPage.h"
#include "games/skat/SkatTray.h"
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "veklib/vekText.h"

SkatRoom* skatRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\skatroom";
#define ROOM_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr GettingStartedBullet kGettingStarted[] = {{3118207, 4}, {3118208, 5}};
// Four seats, of which the top one stays empty.
constexpr GameRoomInfo kRoomInfo{4, SKAT_TEXT_TITLE, SKAT_MENU, kGettingStarted};
constexpr i32 kNewGameQuestion = 76;
constexpr i32 kEndReplayQuestion = 3100311;
constexpr i32 kEndReplayCaption = 3100302;
constexpr i32 kEndReplayCommand = 100034;

}  // namespace

// State 1 without a flow, state 2 without a room, and any other state all end in the assertion.
void SkatRoomScript::HandleState()
{
    if (GetState() == 1 && skatGame)
        skatGame->Step();
    else if (GetState() == 2 && skatRoom)
        skatRoom->EndReplay();
    else
        Assert("false", kSource, __LINE__);
}

// The table reaches the room through skatDisplayRoom, so the pointer is set at construction,
// before Init builds on it; the destructor clears it.
SkatRoom::SkatRoom() : GameRoom(kRoomInfo) { skatDisplayRoom = this; }

SkatRoom::~SkatRoom()
{
    // A script still running ends while the room it tells about its animation is whole.
    SetScript(nullptr);
    skatDisplayRoom = nullptr;
}

void SkatRoom::Init()
{
    GameRoom::Init();
    // The shell seated the third player at the top; the table is laid out again for the right.
    SeatSkatPlayers(*this);
    // The seating has changed since the base Init, so the table is drawn again at the new places.
    if (skatDisplay)
        skatDisplay->Refresh(false);
}

i32 SkatRoom::GetSettingsTableSeat(i32 pageSeat) { return SkatTableSeat(pageSeat); }

void SkatRoom::StartGame() { skatGame->NewGame(); }

bool SkatRoom::IsHandEndPending() const
{
    return skatGame && (skatGame->scorePending || skatGame->showOpenHandPending || skatGame->ramschEffectPending);
}

// The base tick can change the script and the flags, so the save command is worked out after it.
void SkatRoom::Doit()
{
    GameRoom::Doit();
    UpdateSaveCommand();
}

void SkatRoom::UpdateSaveCommand()
{
    // A replay, a missing script, a busy script or a pending end of hand is each enough to turn
    // saving off.
    EnableSaveCommand(!IsReplaying() && GetScript() && !IsScriptBusy() && !IsHandEndPending());
}

// Either source is enough: the flag raised by BeginAnimation and dropped by EndAnimation, or a
// busy script.
bool SkatRoom::IsBusy() { return (skatGame && skatGame->animating) || IsScriptBusy(); }

void SkatRoom::BeginAnimation()
{
    if (skatGame)
        skatGame->animating = 1;
    if (skatDisplay)
        skatDisplay->OnAnimationBegins();
}

void SkatRoom::EndAnimation()
{
    if (skatGame)
        skatGame->animating = 0;
}

void SkatRoom::RunPlayCardScript(int player, CardCode card, SkatCardDisplay* display)
{
    RunScript(new SkatPlayCardScript(player, card, display, false));
}

void SkatRoom::OnSkatPushed()
{
    if (skatGame)
        skatGame->OnSkatPushed();
}

void SkatRoom::ClearEndOfHandFlags()
{
    // These are the three flags IsHandEndPending tests; with all of them at 0 they no longer hold
    // back saving.
    if (skatGame)
        skatGame->showOpenHandPending = skatGame->scorePending = skatGame->ramschEffectPending = 0;
}

void SkatRoom::GoOnAtOnce()
{
    ContinueGame(0);
    if (vekScript* script = GetScript())
        script->SetSubScript(nullptr);
}

void SkatRoom::RunExchangeSkatScript(CardCode card1, CardCode card2)
{
    RunScript(new SkatExchangeSkatScript(card1, card2));
}

void SkatRoom::EndReplay()
{
    // Animations and dialogs of the replayed hand go first, so that none of them outlives the
    // change back to the real hand.
    if (skatDisplay)
        skatDisplay->StopAll();
    if (skatDialogs)
        for (SkatDialog dialog : {SkatDialog::Bid, SkatDialog::RamschGrand, SkatDialog::PickupSkat,
                                  SkatDialog::Contract, SkatDialog::Score})
            skatDialogs->Close(dialog);
    // Must come before UpdateSaveCommand, which reads this flag and would otherwise keep saving
    // off.
    SetReplaying(false);
    if (skatState)
        skatState->EndReview();
    if (skatDisplay)
        skatDisplay->Refresh(false);
    UpdateSaveCommand();
    // The flow waits on the real hand's sheet again, the review over it at the trick it showed.
    if (vekScript* script = GetScript())
        script->SetValue(1);
    if (skatDialogs)
        skatDialogs->Open(SkatDialog::Score);
    if (skatDisplay && skatDisplay->reviewDialog)
        skatDisplay->reviewDialog->Start(SkatReviewMode::AfterHand, true);
}

void SkatRoom::OnButtonClicked(i32 id)
{
    if (!skatState || !skatGame || !skatDisplay)
        return;
    const i32 stage = skatState->GetGameStage();
    // The tray settles its own OK button, and only in the exchange stage; the switch below has no
    // case for it.
    if (stage == SKAT_GS_EXCHANGE_SKAT && id == SKAT_BUTTON_TRAY_OK && skatDisplay->tray) {
        skatDisplay->tray->OnButton(id);
        return;
    }
    switch (id) {
    case SKAT_BUTTON_SCHENKEN:
        ROOM_ASSERT(stage == SKAT_GS_PLAYING && skatState->CanSchenkenNow());
        skatGame->HumanSchenken();
        break;
    case SKAT_BUTTON_KONTRA:
        ROOM_ASSERT(stage == SKAT_GS_PLAYING && skatState->CanKontraNow(false));
        skatGame->SayKontra();
        break;
    case SKAT_BUTTON_REVIEW:
        ROOM_ASSERT(stage >= SKAT_GS_PLAYING);
        skatGame->ReviewLastTrick();
        break;
    case SKAT_BUTTON_STOP_REPLAY:
        if (ShowMessageBox(GetText(kEndReplayQuestion), GetText(kEndReplayCaption), MB_OKCANCEL) == IDOK)
            EndReplay();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

void SkatRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    // Without a flow the command falls through to the base room at the end.
    if (commandId == SKAT_COMMAND_REVIEW && skatGame) {
        skatGame->ReviewLastTrick();
        return;
    }
    // Goes through the button's case, so the menu asks the same question and Cancel leaves the
    // replay running.
    if (commandId == kEndReplayCommand) {
        OnButtonClicked(SKAT_BUTTON_STOP_REPLAY);
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

// A replay blocks discarding whatever its stage. Outside one, a missing state or a fresh game may
// be discarded.
bool SkatRoom::CanDiscardGame()
{
    if (IsReplaying())
        return false;
    return !skatState || skatState->IsFreshGame();
}

void SkatRoom::NewGame(bool confirmed)
{
    // A confirmed request skips the question; otherwise any answer but Yes returns before the
    // table is touched.
    if (!confirmed && ShowMessageBox(GetText(kNewGameQuestion), GetText(SKAT_TEXT_TITLE), MB_YESNO) != IDYES)
        return;
    CloseTableBoxes();
    if (skatGame)
        skatGame->NewGame();
}

void SkatRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    if (skatDisplay)
        skatDisplay->RefreshSeats(false, false);
    // The flow is prompted only when the room is idle, so its next step does not cut into a
    // running animation.
    if (!IsBusy())
        ContinueGame(0);
}

void SkatRoom::SaveGame(u8* state)
{
    if (!state || !skatGame)
        return;
    skatGame->SaveState(state);
    // The tray's cards belong to no record: the exchanging hand gets them back, so that a
    // restore resumes the exchange with all twelve.
    const SkatTray* tray = skatDisplay ? skatDisplay->tray : nullptr;
    if (!tray || tray->GetNumberCardsInTray() == 0 || !skatState)
        return;
    // Works on the block SaveState has just filled: the record is read back, changed and written
    // over, while skatState keeps its hands as they are.
    SkatStateRecord current = ReadSkatStateRecord(state);
    // In a Ramsch exchange the tray belongs to the current player, in any other to the declarer.
    // The index is checked before it reaches the record's players.
    const int p = skatState->GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT ? skatState->GetCurrentPlayer()
                                                                         : skatState->GetDeclarer();
    if (!ROOM_ASSERT(p >= 0 && p < SKAT_NUM_PLAYERS))
        return;
    // With ten cards in the hand and two in the tray, the saved hand gets twelve; empty tray
    // places are skipped.
    for (CardCode card : tray->cards)
        if (card != EMPTY_CARD)
            AddCardToArray(current.players[p].hand, SKAT_HAND_SLOTS, card);
    WriteSkatStateRecord(current, state);
}

bool SkatRoom::IsBadSavedGame(const u8* state, u32 size) { return !IsSkatSaveBlockSound(state, size); }

void SkatRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    if (!skatGame || !skatDisplay || IsBadSavedGame(state, size))
        return;
    skatDisplay->StopAll();
    // Cards left in the tray belong to the game being replaced, and a later SaveGame could add
    // them to a hand of the restored one.
    if (skatDisplay->tray)
        skatDisplay->tray->Clear();
    SetReplaying(false);
    skatGame->RestoreState(state, size);
}

void SkatRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)secondTab;
    (void)idBase;
    // Kept so that SettingsRequireNewGame can pass the item from the time the page was built.
    m_gameLengthItem = BuildSkatSettingsPage(tab, dialog);
}

void SkatRoom::OnSettingsButtonClicked(SettingsDialog* dialog, i32 idBase, i32 id)
{
    (void)idBase;
    OnSkatSettingsControlClicked(dialog, id);
}

void SkatRoom::OnSettingsCheckBoxChanged(SettingsDialog* dialog, i32 idBase, i32 id)
{
    (void)idBase;
    OnSkatSettingsControlClicked(dialog, id);
}

void SkatRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    ApplySkatSettingsPage(dialog);
    // The whole table is redrawn only when idle; during an animation just the seats are brought up
    // to date.
    if (!IsBusy())
        RefreshDisplay();
    else if (skatDisplay)
        skatDisplay->RefreshSeats(true, false);
}

bool SkatRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    return SkatSettingsRequireNewGame(dialog, m_gameLengthItem, CanDiscardGame());
}

ShellPoint SkatRoom::GetCharacterPlace(i32 seat)
{
    // Seat 2 is the empty one at the top and has no player, so it must not reach SeatToPlayer.
    if (seat == 2)
        return {0, 0};
    SkatSeatLayout layout{};
    SkatDisplay::GetSeatLayout(SkatState::SeatToPlayer(seat), &layout);
    return {layout.characterX, layout.characterY};
}

i32 SkatRoom::GetSeatToMove()
{
    if (!skatState)
        return -1;
    const i32 stage = skatState->GetGameStage();
    int p = skatState->GetCurrentPlayer();
    // Nobody is to move without a current player, after the game, or while the cards are dealt.
    if (p < 0 || skatState->IsGameOver() || stage == SKAT_GS_DEAL_CARDS)
        return -1;
    // In the stages from the auction to the Ramsch grand bid GetPlayerToMove decides the turn. Its
    // answer replaces the current player and is range-checked below.
    if (stage >= SKAT_GS_AUCTION_FM && stage <= SKAT_GS_RAMSCH_GRAND_BID)
        p = skatState->GetPlayerToMove();
    return p >= 0 && p < SKAT_NUM_PLAYERS ? SkatState::PlayerToSeat(p) : -1;
}

// Partners are the two players against the declarer. The declarer, a Ramsch hand, the empty seat
// and stages outside the grand bid to play give -1.
i32 SkatRoom::GetPartner(i32 seat)
{
    if (!skatState || seat == 2 || seat < 0 || seat > 3)
        return -1;
    const i32 stage = skatState->GetGameStage();
    const int declarer = skatState->GetDeclarer();
    const int p = SkatState::SeatToPlayer(seat);
    if (stage < SKAT_GS_RAMSCH_GRAND_BID || stage > SKAT_GS_PLAYING || skatState->GetContract() == SKATCT_RAMSCH ||
        p == declarer)
        return -1;
    // With declarer 1 and p 0, the loop passes over 0 and 1 and returns the seat of player 2. Of
    // three players one is always left, so the assertion below is not reached.
    for (int other = 0; other < SKAT_NUM_PLAYERS; ++other)
        if (other != declarer && other != p)
            return SkatState::PlayerToSeat(other);
    Assert("false", kSource, __LINE__);
    return -1;
}
