/*
 * Joins the poker game to its room: it builds the game, the computer player, the flow and the
 * display, puts the human's questions up as dialogs, and saves, restores and restarts the game.
 * PokerRoomScript goes round from ante to hand until the game is over; PokerHandScript runs below
 * it as a subscript and steps the flow, which says how long to wait or that a cue must come first.
 * Both scripts find the room through pokerRoom, and the room script shares bAntePending with it.
 * The display is refreshed from the model every frame.
 */
#include "games/poker/table/PokerRoom.h"

#include "card/GameSettingsHelpText.h"
#include "games/poker/ai/PokerAIDecision.h"
#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/table/PokerHandDialogs.h"
#include "games/poker/table/PokerDialogs.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerRoomInterface.h"
#include "games/poker/ai/PokerSeats.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "base/MessageTexts.h"
#include "card/RoomFlow.h"
#include "card/TableContext.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"

#include <vector>

// Set by the room's constructor and cleared by its destructor; the scripts do nothing while it is
// null.
PokerRoom* pokerRoom = nullptr;
// Holds while an ante question is still to be answered; as long as it is set, Doit puts the dialog
// up whenever it is not on screen.
bool bAntePending = false;

namespace {

constexpr const char* kSource = "card\\PKRROOM";
constexpr i32 kTitle = POKER_TEXT_BASE;
constexpr i32 kPlaque = 2300602;
constexpr i32 kPlaqueHighlighted = 2300603;
constexpr i32 kGettingStartedHeading = 92;
constexpr i32 kLengthGroup = 1;
constexpr i32 kHelpBox = 100;
constexpr i32 kTextLengthTitle = 3110071;
constexpr i32 kTextLengthFirst = 3110068;
constexpr i32 kTextHelpFirst = 3110073;

struct Bullet {
    i32 text;
    i32 lines;
};
constexpr Bullet kGettingStarted[] = {{3110076, 3}, {3110077, 3}, {3110078, 7}, {3110079, 3}};

// One row for each choice of the length group. BuildSettingsPage passes the count 3 as a plain
// number, so a row added here needs that number raised too.
const SettingsHelpEntry kHelpRows[] = {
    {kLengthGroup, 0, 'R', kTextHelpFirst},
    {kLengthGroup, 1, 'R', kTextHelpFirst + 1},
    {kLengthGroup, 2, 'R', kTextHelpFirst + 2},
};

// Every choice of the page takes effect with a new game.
bool LengthNeedsNewGame(i32) { return true; }

u8* LoggedInBlock() { return shell ? shell->GetGameSpecificSettings(POKER_GAME_ID) : nullptr; }

} // namespace

int GetPokerGameLength() { return ReadPokerSettings(LoggedInBlock(), POKER_SETTINGS_SIZE).nGameLength; }

void SetPokerGameLength(int length)
{
    u8* block = LoggedInBlock();
    if (!block)
        return;
    // The whole block is read, one field changed and all of it written back, so that the other
    // settings in it are kept.
    PokerSettings settings = ReadPokerSettings(block, POKER_SETTINGS_SIZE);
    settings.nGameLength = length;
    WritePokerSettings(settings, block, POKER_SETTINGS_SIZE);
}

// ---- The saved state ----

void WritePokerSavedState(const PokerSavedState& state, u8* block)
{
    // The order of the fields is the format, and ReadPokerSavedState takes them back in the same
    // order. Four 16-bit words and the 32-bit hand count come first, so seat 0's chips start at
    // byte 12.
    LittleEndianWriter out(block, POKER_SAVED_STATE_SIZE);
    out.U16(state.shDealer);
    out.U16(state.shGameLength);
    out.U16(state.shMultiplier);
    // This word only keeps its place; the reader steps over it.
    out.U16(0);
    out.U32(state.nHandsPlayed);
    for (i32 chips : state.lSeatChips)
        out.I32(chips);
}

bool ReadPokerSavedState(const u8* block, u32 size, PokerSavedState* state)
{
    if (!block || size != POKER_SAVED_STATE_SIZE)
        return false;
    // The fields go into a local copy first, so the caller's state is written only when every
    // check has passed. A null state asks for the checks alone, as IsBadSavedGame does.
    PokerSavedState s;
    LittleEndianReader in(block, size);
    s.shDealer = in.U16();
    s.shGameLength = in.U16();
    s.shMultiplier = in.U16();
    in.U16();
    s.nHandsPlayed = in.U32();
    for (i32& chips : s.lSeatChips)
        chips = in.I32();
    // The dealer must be one of seats 0 to 7; a dealer of -1 would have been saved as 65535 and is
    // refused here. The limit on the hand count lets RestoreGame cast it to int without overflow.
    if (s.shDealer > 7 || s.shMultiplier < 1 || s.shMultiplier > 4 || s.nHandsPlayed > 0x7fffffffu)
        return false;
    // Seat 0 becomes the human's in RestoreGame, so it may not be empty. Zero chips pass, since
    // only -1 marks an empty seat.
    if (s.lSeatChips[0] == -1)
        return false;
    for (i32 chips : s.lSeatChips)
        if (chips < -1)
            return false;
    if (state)
        *state = s;
    return true;
}

// ---- Scripts ----

void PokerRoomScript::HandleState()
{
    PokerRoom* room = pokerRoom;
    if (!room)
        return;
    switch (GetState()) {
    case 0:
        room->EnableSaveCommand(false);
        // Shown before the game is made, so that the first ante waits behind it.
        room->ShowGettingStarted(false, true);
        room->CreateGame();
        break;
    case 1: {
        PokerGame* game = room->GetGame();
        if (!game)
            return;
        game->ShowPlayers();
        if (game->GetGameType() != 0) {
            Assert("0", kSource, __LINE__);
            return;
        }
        // The next state is set before the subscript starts, so that the room script goes on with
        // the end-of-hand check in state 2 when the subscript is gone.
        SetValue(2);
        SetSubScript(new PokerHandScript);
        break;
    }
    case 2: {
        PokerGame* game = room->GetGame();
        if (!game)
            return;
        bool humanWon = false;
        const bool over = game->IsGameOver(nullptr, &humanWon);
        // While the game goes on, the ante is put up and the state returns to 1. AnswerAnte then
        // starts a hand script, and state 1 starts another for what the flow runs next.
        if (!game->CheckGameOver()) {
            room->PrepareDialog(POKER_DIALOG_ANTE);
            bAntePending = true;
            SetValue(1);
            break;
        }
        if (over)
            room->OnGameOver(humanWon);
        // Set before the remark is asked for, so that a cue coming back within that call finds
        // state 3 and not 2.
        SetValue(3);
        game->TalkAtGameEnd();
        break;
    }
    case 3: {
        // Set first for the same reason: the win animation is handed this script, and whatever
        // wakes it must find state 4.
        SetValue(4);
        bool humanWon = false;
        PokerGame* game = room->GetGame();
        if (game && game->IsGameOver(nullptr, &humanWon) && humanWon)
            room->PlayWinAnimation(this, 0);
        else
            Wait(0);
        break;
    }
    case 4:
        room->ShowGameOver();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

void PokerHandScript::HandleState()
{
    PokerRoom* room = pokerRoom;
    PokerFlow* flow = room ? room->GetFlow() : nullptr;
    if (!flow)
        return;
    // After a step that asked for a cue, the script looks again every tick and does not step the
    // flow until the cue has come.
    if (m_waitingOnCue) {
        if (!flow->IsCued()) {
            Wait(1);
            return;
        }
        m_waitingOnCue = false;
    }
    // The part is remembered so that a change made by Step can be seen below. A negative number
    // means that the flow has nothing running, and this script ends at once.
    const int part = flow->RunningScript();
    if (part < 0) {
        room->OnHandScriptEnded();
        return;
    }
    const PokerFlowStep step = flow->Step();
    // A question put to the human waits for its dialog's answer.
    if (flow->IsWaitingOnHuman())
        room->AskHuman(flow->Question());
    if (flow->RunningScript() != part) {
        // This script is deleted here: nothing may follow.
        room->OnHandScriptEnded();
        return;
    }
    if (step.cue) {
        m_waitingOnCue = true;
        // The cue may already have come during Step, as when no card had to fly; then there is no
        // tick to wait.
        Wait(flow->IsCued() ? 0 : 1);
        return;
    }
    Wait(step.ticks > 0 ? step.ticks : 0);
}

// ---- The room ----

PokerRoom::PokerRoom() : m_host(*this)
{
    if (shell)
        shell->SetWindowTitle(GetText(kTitle));
    pokerRoom = this;
}

PokerRoom::~PokerRoom()
{
    // The scripts go first: they drive the flow and the cards.
    SetScript(nullptr);
    // The transcript writer was built on the game and the flow, so it goes before both. The rest
    // follows in the reverse order of CreateGame, each object before those it was built on.
    m_transcript.reset();
    // The game closes the dialogs as it goes: they go after it.
    m_dialogs.reset();
    m_display.reset();
    m_flow.reset();
    m_ai.reset();
    m_game.reset();
    delete m_anteDialog;
    delete m_makePlayDialog;
    delete m_betDialog;
    delete m_discardDialog;
    m_anteDialog = nullptr;
    m_makePlayDialog = nullptr;
    m_betDialog = nullptr;
    m_discardDialog = nullptr;
    bAntePending = false;
    // Another room may have put itself here since, and its pointer must stay.
    if (pokerRoom == this)
        pokerRoom = nullptr;
}

void PokerRoom::Init()
{
    CardRoom::Init();
    // -1 means no answer yet; for the ante, AnswerAnte stores 1 for playing and 2 for sitting out.
    for (i16& answer : shDialogAnswer)
        answer = -1;
    nSeatToMove = -1;
    nEmptiedSeat = -1;
    bAntePending = false;
    SetScript(new PokerRoomScript);
}

void PokerRoom::Doit()
{
    CardRoom::Doit();
    // PrepareDialog keeps the ante closed while the getting-started dialog is open, so the attempt
    // is repeated each frame until the ante shows.
    if (bAntePending && !IsAnteShown() && m_game)
        PrepareDialog(POKER_DIALOG_ANTE);
    // The game changes its model as the flow goes; the table shows it every frame.
    RefreshDisplay();
}

void PokerRoom::DisableCurrentGameMenuItem() { DisableMenuItem(kTitle); }

void PokerRoom::RefreshDisplay()
{
    if (m_display)
        m_display->Refresh();
}

// Before the first hand is played nothing is lost by starting over; SettingsRequireNewGame relies
// on this too.
bool PokerRoom::CanDiscardGame() { return m_game && m_game->GetHandsPlayed() == 0; }

void PokerRoom::NewGame(bool)
{
    // A game given up before its end ends its transcript unfinished.
    if (m_transcript && m_transcriptGameWritten && m_game && !m_game->IsGameOver(nullptr, nullptr)) {
        m_transcript->WriteStopped();
        m_transcriptGameWritten = false;
    }
    CloseTableBoxes();
    if (m_game)
        m_game->NewGame();
}

void PokerRoom::CreateGame()
{
    // The order matters: the computer player is built on the game, and the flow on both.
    m_game = std::make_unique<PokerGame>(m_host);
    m_ai = std::make_unique<PokerComputerPlayer>(*m_game);
    m_flow = std::make_unique<PokerFlow>(*m_game, *m_ai);
    m_display = std::make_unique<PokerTableDisplay>(*m_game);
    m_dialogs = std::make_unique<PokerTableDialogs>(*m_game);
    m_game->bShowAllHands = GetTableContext().GetShowAllHands();
    m_game->SetupTable();
    m_display->Create();
    // The writer needs the game and the flow to exist, and it is attached before StartGame so that
    // it listens from the game's start.
    MakeTranscript();
    m_game->StartGame();
    m_display->Refresh();
}

void PokerRoom::ShowGameOver()
{
    if (m_dialogs)
        m_dialogs->ShowGameOver();
}

namespace {
// The dialogs of a hand open between the top seats' plaques and the human's cards, so that the
// five cards and every plate stay in view while the human answers.
constexpr i32 kHandDialogTop = 134;

template <class Dialog>
Dialog* MakeDialog(Dialog* dialog, i32 background)
{
    dialog->SetBackgroundView(background, 0);
    dialog->Build();
    dialog->Center(0, 0);
    // Center sets both coordinates; the centred x is kept and only the height is replaced.
    dialog->MoveTo(dialog->GetX(), kHandDialogTop);
    return dialog;
}
} // namespace

// Makes the dialog on its first use, keeps it for later ones and clears its last answer. The three
// dialogs of a hand are left closed, for AskHuman to open with the question's numbers; the ante
// needs none and is opened here.
void PokerRoom::PrepareDialog(i16 kind)
{
    switch (kind) {
    case POKER_DIALOG_MAKEPLAY:
        if (!m_makePlayDialog)
            m_makePlayDialog = MakeDialog(new MakePlayDialog, POKER_VIEW_HAND_QUESTION);
        m_makePlayDialog->Close();
        break;
    case POKER_DIALOG_BET:
        if (!m_betDialog)
            m_betDialog = MakeDialog(new BetDialog(false), POKER_VIEW_HAND_QUESTION);
        m_betDialog->Close();
        break;
    case POKER_DIALOG_DISCARD:
        if (!m_discardDialog)
            m_discardDialog = MakeDialog(new DiscardDialog, POKER_VIEW_HAND_QUESTION);
        m_discardDialog->Close();
        break;
    case POKER_DIALOG_ANTE:
        if (!m_anteDialog)
            m_anteDialog = MakeDialog(new AnteDialog, POKER_VIEW_ANTE);
        // Behind the getting-started dialog the ante waits until it closes.
        if (IsGettingStartedOpen())
            m_anteDialog->Close();
        else if (!m_anteDialog->IsOpen())
            m_anteDialog->Open();
        // Saving is allowed while the ante question stands and withdrawn by AnswerAnte, because
        // the saved state holds the dealer, the counts and the chips, but no cards and no pot.
        EnableSaveCommand(true);
        SetSeatToMove(-1);
        break;
    default:
        Assert("false", kSource, 325);
        break;
    }
    if (kind >= 0 && kind < 20)
        shDialogAnswer[kind] = -1;
}

void PokerRoom::CloseDialogs()
{
    // The casts give the list a single type. bAntePending is left as it is, so an ante closed here
    // while still unanswered is put up again by Doit.
    for (vekDialogBox* dialog : {static_cast<vekDialogBox*>(m_anteDialog), static_cast<vekDialogBox*>(m_makePlayDialog),
                                 static_cast<vekDialogBox*>(m_betDialog), static_cast<vekDialogBox*>(m_discardDialog)})
        if (dialog && dialog->IsOpen())
            dialog->Close();
}

bool PokerRoom::IsAnteShown() const { return m_anteDialog && m_anteDialog->IsOpen(); }

void PokerRoom::AskHuman(const PokerQuestion& question)
{
    if (!m_game)
        return;
    switch (question.kind) {
    case POKER_DIALOG_MAKEPLAY:
        // PrepareDialog must come first in each case: it makes the dialog if there is none yet,
        // and closes one left open from an earlier question.
        PrepareDialog(POKER_DIALOG_MAKEPLAY);
        // The human's seat is given no suggestion.
        m_makePlayDialog->Open(question.chips, question.toCall, question.raisePossible, question.checkOrBetPossible,
                               question.raiseLimit, question.fixedBeforeDraw, question.cannotOpen, 0);
        break;
    case POKER_DIALOG_BET:
        PrepareDialog(POKER_DIALOG_BET);
        if (question.raiseMode)
            m_betDialog->SetRaiseLabel();
        else
            m_betDialog->SetBetLabel();
        m_betDialog->Open(question.available, question.minimum, question.maximum, 0);
        break;
    case POKER_DIALOG_DISCARD:
        PrepareDialog(POKER_DIALOG_DISCARD);
        m_discardDialog->Open(m_game->GetPlayer(m_game->GetCurrentPlayer()), question.maxDiscards, nullptr);
        break;
    default:
        break;
    }
}

void PokerRoom::SetSeatToMove(int seat)
{
    // Kept in the room as well as in the flow, since the flow may not exist yet;
    // GetCharacterToMove prefers the flow's number.
    nSeatToMove = seat;
    if (m_flow)
        m_flow->nSeatToMove = seat;
}

void PokerRoom::AnswerAnte(bool bAnte)
{
    if (!m_flow || !bAntePending)
        return;
    // Cleared at once, so that a second answer is turned away above and Doit does not put the
    // dialog up again.
    bAntePending = false;
    if (m_anteDialog && m_anteDialog->IsOpen())
        m_anteDialog->Close();
    shDialogAnswer[POKER_DIALOG_ANTE] = bAnte ? 1 : 2;
    EnableSaveCommand(false);
    if (m_transcript) {
        // The game's heading is written with its first answered ante, so a game nobody begins
        // leaves no entry. The hand is opened before the flow gets the answer, so that what
        // follows from it falls within that hand.
        if (!m_transcriptGameWritten) {
            ++m_transcriptCounts.games;
            int players = 0;
            for (int seat = 0; seat < 8; ++seat)
                players += m_game->IsOccupied(seat);
            m_transcript->WriteGame(m_game->GetGameChoice(), players, GetPokerGameLength(), "room", nullptr);
            m_transcriptGameWritten = true;
        }
        m_transcript->BeginHand(++m_transcriptCounts.hands);
    }
    // The flow must have the answer before the hand script steps it: a script that finds nothing
    // running ends itself.
    m_flow->AnswerAnte(bAnte);
    if (vekScript* script = GetScript())
        script->SetSubScript(new PokerHandScript);
}

void PokerRoom::SetTranscript(PokerTranscriptWriter::Sink sink)
{
    m_transcriptSink = std::move(sink);
    m_transcriptCounts = PokerTranscriptCounts();
    m_transcriptGameWritten = false;
    MakeTranscript();
}

void PokerRoom::MakeTranscript()
{
    // The flow holds a plain pointer to the writer, which must be cleared before the writer is
    // deleted. With no sink the function stops after this, which turns the transcript off.
    if (m_flow)
        m_flow->listener = nullptr;
    m_transcript.reset();
    if (!m_transcriptSink || !m_game || !m_flow)
        return;
    m_transcript = std::make_unique<PokerTranscriptWriter>(*m_game, *m_flow, m_transcriptSink, m_transcriptCounts);
    m_flow->listener = m_transcript.get();
}

void PokerRoom::OnGameOver(bool humanWon)
{
    if (!m_transcript || !m_transcriptGameWritten)
        return;
    m_transcript->WriteGameOver(humanWon, ReadPokerSettings(LoggedInBlock(), POKER_SETTINGS_SIZE));
    // With the end written, a later NewGame does not mark this game as stopped.
    m_transcriptGameWritten = false;
}

void PokerRoom::OnHandScriptEnded()
{
    // The script also ends when the flow passes from one part to another; the hand is over only
    // when no part runs.
    if (m_transcript && m_flow && !m_flow->IsRunning())
        m_transcript->EndHand();
    vekScript* script = GetScript();
    if (!script)
        return;
    // The room script's wait is set first, because the next call deletes the hand script that this
    // was called from.
    script->Wait(0);
    script->SetSubScript(nullptr);
}

void PokerRoom::SaveGame(u8* state)
{
    if (!state || !m_game)
        return;
    PokerSavedState s;
    s.shDealer = static_cast<u16>(m_game->GetDealer());
    s.shGameLength = static_cast<u16>(GetPokerGameLength());
    s.shMultiplier = static_cast<u16>(m_game->GetMultiplier());
    s.nHandsPlayed = static_cast<u32>(m_game->GetHandsPlayed());
    for (int seat = 0; seat < 8; ++seat) {
        const PokerPlayer* p = m_game->GetPlayer(seat);
        // An empty seat is saved as -1, which keeps it apart from a seated player with no chips
        // left.
        s.lSeatChips[seat] = p && p->GetPlayerType() != PokerPlayer::EMPTYSEAT ? p->GetChips() : -1;
    }
    WritePokerSavedState(s, state);
}

bool PokerRoom::IsBadSavedGame(const u8* state, u32 size) { return !ReadPokerSavedState(state, size, nullptr); }

void PokerRoom::RestoreGame(const u8* state, u32 size)
{
    PokerSavedState s;
    // The shell has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!m_game || !ReadPokerSavedState(state, size, &s)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The old flow is stopped and the table cleared before any seat changes. The seat kinds come
    // before the player count, which is taken from them.
    StopRoomFlow(*this);
    m_game->ClearTable(true);
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer* p = m_game->GetPlayer(seat);
        if (s.lSeatChips[seat] == -1)
            p->SetPlayerType(PokerPlayer::EMPTYSEAT);
        else
            p->SetPlayerType(seat == 0 ? PokerPlayer::HUMANPLAYER : PokerPlayer::COMPUTERPLAYER);
    }
    m_game->SetHandsPlayed(static_cast<int>(s.nHandsPlayed));
    m_game->SetMultiplier(s.shMultiplier);
    m_game->SetNumberOfPlayers(static_cast<i16>(m_game->GetPokerPlayerCount()));
    for (int seat = 0; seat < 8; ++seat)
        if (s.lSeatChips[seat] != -1)
            m_game->GetPlayer(seat)->SetChips(s.lSeatChips[seat]);
    m_game->ShowPlayers();
    m_game->SetDealer(s.shDealer);
    // The button stands at the saved dealer's seat until the next deal moves it on.
    m_game->ShowDealerMarker();
    PrepareDialog(POKER_DIALOG_ANTE);
    // The same standing as after a finished hand: the ante is awaited and the room script is in
    // state 1, so AnswerAnte carries on from here.
    bAntePending = true;
    if (vekScript* script = GetScript())
        script->SetValue(1);
    m_game->ShowHandsText();
    RefreshDisplay();
}

void PokerRoom::BuildSettingsPage(vekTab*, vekTab*, SettingsDialog* dialog, i32)
{
    if (!dialog)
        return;
    const i32 lengths[] = {kTextLengthFirst, kTextLengthFirst + 1, kTextLengthFirst + 2};
    dialog->AddSettingsRadioGroupFromTextIds(kLengthGroup, GetText(kTextLengthTitle), 12, 78, 243, 3, lengths, -1);
    dialog->AddSettingsTextBox(kHelpBox, 266, 244, 243, 6,
                               new GameSettingsHelpText(kHelpRows, 3, LengthNeedsNewGame));
    dialog->SetSettingsRadioSelection(kLengthGroup, GetPokerGameLength());
}

bool PokerRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32)
{
    // Nothing is lost when no hand has been played or the game is already over, so no new game
    // needs to be announced.
    if (!dialog || CanDiscardGame() || (m_game && m_game->IsGameOver(nullptr, nullptr)))
        return false;
    return dialog->GetSettingsRadioSelection(kLengthGroup) != GetPokerGameLength();
}

void PokerRoom::ApplySettingsPage(SettingsDialog* dialog, i32)
{
    if (!dialog)
        return;
    const int chosen = dialog->GetSettingsRadioSelection(kLengthGroup);
    if (chosen < 0)
        return;
    // Read before the new length is stored, or the comparison below would find no change. The new
    // game starts after the storing, so that its transcript heading gives the new length.
    const int before = GetPokerGameLength();
    SetPokerGameLength(chosen);
    if (chosen != before)
        NewGame(false);
}

void PokerRoom::OnCardBacksChanged()
{
    if (!m_game || !m_display || !m_game->GetDeck())
        return;
    // Shown again, each card takes the back or the face of the shell's present set.
    const PokerDeck* deck = m_game->GetDeck();
    // The first pass takes the cards lying face down, the second those face up, so each visible
    // card is shown once and the open ones last.
    for (int faceUp = 0; faceUp < 2; ++faceUp)
        for (int i = 0; i < deck->Size(); ++i) {
            PokerCardActor* actor = m_display->CardActor(deck->GetCard(i));
            if (actor && actor->IsVisible() && actor->IsFaceDown() != (faceUp == 1))
                actor->Show();
        }
}

bool PokerRoom::CanChangePlayer(i32 seat, Player* player, bool)
{
    // Every change is allowed; a seat left without a player is only noted, for OnPlayersChanged to
    // mark its copy empty.
    if (!player)
        nEmptiedSeat = seat;
    return true;
}

void PokerRoom::OnPlayersChanged(bool restart)
{
    if (!restart || !shell)
        return;
    // The hand in progress is dropped before the seats change, so that its script does not step
    // the flow with players being replaced.
    if (vekScript* script = GetScript()) {
        if (script->GetSubScript())
            script->SetSubScript(nullptr);
        script->CancelWait();
    }
    const i32 seats = shell->GetNumSeats();
    // All the copies are taken before any seat is written. Closing up the seats moves players
    // about, and writing straight into the shell could overwrite one not yet read.
    std::vector<Player*> copies;
    for (i32 i = 0; i < seats; ++i) {
        Player* copy = shell->CreatePlayer();
        // The copy takes no figure: the shell's player keeps its own until it is deleted below.
        copy->Assign(*shell->GetPlayer(i));
        if (i == nEmptiedSeat)
            copy->GetGameSettings()->seatKind = SEAT_KIND_EMPTY;
        copies.push_back(copy);
    }
    if (CompactsSeats())
        CompactSeats(copies.data(), seats);
    for (i32 i = 0; i < seats; ++i)
        shell->GetPlayer(i)->DeleteCharacter();
    for (i32 i = 0; i < seats; ++i)
        SetSeatPlayer(i, copies[static_cast<size_t>(i)]);
    for (Player* copy : copies)
        delete copy;
    NewGame(true);
}

void PokerRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(kGettingStartedHeading));
    i32 index = 0;
    for (const Bullet& bullet : kGettingStarted)
        dialog->AddBullet(GetText(bullet.text), index++, bullet.lines);
}

i32 PokerRoom::GetPlaqueView(bool highlighted) { return highlighted ? kPlaqueHighlighted : kPlaque; }

i32 PokerRoom::GetSeatX(i32 seat) { return GetPokerSeatX(seat); }

i32 PokerRoom::GetSeatY(i32 seat) { return GetPokerSeatY(seat); }

Character* PokerRoom::GetCharacterToMove()
{
    // A seat of -1 means that nobody is to move, and gives null like a number past the shell's
    // seats.
    const int seat = m_flow ? m_flow->nSeatToMove : nSeatToMove;
    if (!shell || seat < 0 || seat >= shell->GetNumSeats())
        return nullptr;
    return shell->GetCharacter(seat);
}
