/*
 * Drives the game one step at a time: NextAction looks at oldMaidState, picks the next step and
 * asks the host to perform it. The host's scripts or Resume lead back to NextAction, except when
 * the human has to click first. Each step starts by taking a snapshot, and SaveState writes that
 * snapshot, so a game saved in the middle of a step is restored at its beginning. The state must
 * exist before a game is started.
 */
#include "games/oldmaid/OldMaidGame.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidHost.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/SpeechRequest.h"

#include <cstdarg>
#include <cstdio>

OldMaidGame* oldMaidGame = nullptr;

namespace {

constexpr const char* kSource = "card\\oldmaidgame";
// Fewer cards than this in the neighbour's hand is worth a word.
constexpr int kFewChoices = 4;

// May be null, which RecordGameEnd tests for before it counts anything.
u8* SettingsBlock() { return GetTableContext().GetGameSpecificSettings(OLDMAID_GAME_ID); }

}  // namespace

bool OldMaidGame::AreHintsOn() { return OldMaidGameSettings::Load(SettingsBlock()).showHints != 0; }

int OldMaidGame::Pause() const { return GetTableContext().GetPlayDelay(3); }

void OldMaidGame::Trace(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    // A longer line is cut to 511 characters and still ends in a zero.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    m_host.Trace(line);
}

void OldMaidGame::TraceFewChoices(int neighbour, int held)
{
    if (held == 1)
        Trace("Player %d has only one card to choose from\n", neighbour);
    else
        Trace("Player %d has only %d cards to choose from\n", neighbour, held);
}

void OldMaidGame::Init()
{
    ClearFlags();
    m_hintTicks = 0;
    if (oldMaidState)
        oldMaidState->Reset();
}

void OldMaidGame::ClearFlags()
{
    m_gameEndStarted = false;
    m_standingsShown = false;
    m_busy = false;
}

void OldMaidGame::StartNewGame()
{
    ClearFlags();
    // The table is cleared before the state changes, so no old animation runs on into the new
    // game.
    m_host.ResetTable();
    oldMaidState->NewGame();
    m_hintTicks = 0;
    m_host.Resume(0);
}

void OldMaidGame::PassTurn()
{
    // The turn moves on first, because the host's TurnPassed may read the new player from the
    // state. The spoken prompts belong to the player who has just finished and are stopped.
    oldMaidState->NextTurn();
    m_host.StopSound(OLDMAID_SOUND_PROMPT_PAIRS);
    m_host.StopSound(OLDMAID_SOUND_PROMPT_DRAW);
    m_host.TurnPassed();
    m_host.ShowPrompt(0);
    m_host.Resume(Pause());
}

void OldMaidGame::NextAction()
{
    OldMaidState& s = *oldMaidState;
    s.TakeSnapshot();
    m_host.Refresh();
    if (s.IsDealPending()) {
        m_host.RunDealScript();
        return;
    }
    if (s.IsGameOver()) {
        // The end takes three calls: the first records the result and runs the closing script, the
        // second opens the standings, the third starts a new game. The two flags tell them apart
        // and keep the result from being counted twice.
        if (!m_gameEndStarted) {
            // South's last pair may have ended it: his prompt goes with the game.
            m_host.ShowPrompt(0);
            RecordGameEnd();
            m_gameEndStarted = true;
            m_host.RunHandDoneScript();
        } else if (!m_standingsShown) {
            m_standingsShown = true;
            m_host.ShowStandings();
        } else {
            s.NewGame();
            m_gameEndStarted = false;
            m_standingsShown = false;
            m_host.Resume(Pause());
        }
        return;
    }
    if (s.IsCurrentPlayerHuman())
        HumanStep();
    else
        ComputerStep();
}

void OldMaidGame::ComputerStep()
{
    OldMaidState& s = *oldMaidState;
    int first = 0, second = 0, slot = 0;
    // In the first round pairs are only laid down. Later a turn starts with a draw, and the steps
    // after it lay down pairs until none is left, then pass. A player who draws a match thus takes
    // three steps: draw, pair, pass.
    if (s.IsFirstRound() || s.HasDrawn()) {
        if (s.FindPair(first, second))
            m_host.RunPairScript(first, second);
        else
            PassTurn();
    } else if (oldMaidAI->DrawCard(&slot)) {
        m_host.RunDrawScript(slot, slot);
    } else {
        PassTurn();
    }
}

void OldMaidGame::HumanStep()
{
    OldMaidState& s = *oldMaidState;
    int first = 0, second = 0;
    const bool pair = s.FindPair(first, second);
    const bool firstRound = s.IsFirstRound();
    const bool hints = AreHintsOn();
    if (hints) {
        // At most one prompt is spoken in a step, and the state remembers which were given, so
        // coming back here does not repeat them.
        if (pair && !s.WasPairPromptGiven()) {
            Trace("Tell human to remove pairs now.\n");
            m_host.PlaySound(OLDMAID_SOUND_PROMPT_PAIRS);
            s.SetPairPromptGiven();
        } else if (!firstRound && !s.WasDrawPromptGiven()) {
            Trace("Tell human to choose card from opponent.\n");
            m_host.PlaySound(OLDMAID_SOUND_PROMPT_DRAW);
            s.SetDrawPromptGiven();
        }
    }
    const int neighbour = OldMaidState::GetPreviousSeat(s.GetCurrentPlayer());
    const int held = s.GetCardCount(neighbour);
    // With no pair to lay down and no card to draw the human has nothing to click, so the turn
    // passes by itself.
    if (!pair && (firstRound || s.HasDrawn() || held == 0)) {
        PassTurn();
        return;
    }
    // Said on the table too, for a player who hears no prompt.
    if (pair && (firstRound || s.HasDrawn()))
        m_host.ShowPrompt(OLDMAID_TEXT_PAIR_PROMPT);
    else
        m_host.ShowPrompt(OLDMAID_TEXT_DRAW_PROMPT, neighbour);
    // The flow waits for the human's click, with a word on the few choices first.
    if (held < kFewChoices && (!hints || s.WasDrawPromptGiven())) {
        // Three cards or fewer bring the remark. With hints on it waits until the draw prompt has
        // been given, which may have happened just above.
        TraceFewChoices(neighbour, held);
        SpeechRequest request;
        if (oldMaidAI->ChooseRemark(OLDMAID_REMARK_FEW_CHOICES, &request, s.GetCurrentPlayer()))
            m_host.SpeakAside(request);
    }
}

void OldMaidGame::RecordGameEnd()
{
    OldMaidState& s = *oldMaidState;
    if (!s.IsGameOver())
        Assert("oldMaidState->IsGameOver()", kSource, __LINE__);
    u8* block = SettingsBlock();
    if (!block)
        return;
    // The settings are loaded whole, changed and stored back, so the other settings in the block
    // are kept. Only a loss by seat 0 counts as a time as the troll.
    OldMaidGameSettings settings = OldMaidGameSettings::Load(block);
    ++settings.gamesPlayed;
    if (s.GetLoser() == 0)
        ++settings.timesTroll;
    settings.Store(block);
    GetTableContext().SaveLoggedInPlayer();
}

void OldMaidGame::SaveState(u8* buffer) const
{
    if (buffer && oldMaidState)
        WriteOldMaidRecord(oldMaidState->GetSnapshot(), buffer);
}

bool OldMaidGame::RestoreState(const u8* buffer, u32 size)
{
    OldMaidRecord record{};
    const char* error = nullptr;
    // The block is read into a local record first, so a refused one leaves the game and the table
    // untouched.
    if (!oldMaidState || !buffer || !ReadOldMaidRecord(buffer, size, &record, &error))
        return false;
    ClearFlags();
    m_host.ResetTable();
    oldMaidState->Record() = record;
    // Saved again before the next step, the game is the one restored.
    oldMaidState->TakeSnapshot();
    m_host.Refresh();
    m_host.Resume(0);
    return true;
}
