/*
 * Moves a game of Go Fish forward one stage at a time over the record held by goFishState.
 * NextAction reads the stage and passes it to a helper, which changes the record and asks the host
 * to resume, starts a host script, or returns and leaves the table waiting for the human. Turns
 * close through EndTurn, which picks the stage of the seat that follows. The flags m_busy and
 * m_winShown live here, outside the record.
 */
#include "games/gofish/GoFishGame.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/gofish/GoFishAI.h"
#include "games/gofish/GoFishHost.h"
#include "games/gofish/GoFishSettings.h"
#include "games/gofish/GoFishState.h"
#include "shell/SpeechRequest.h"

GoFishGame* goFishGame = nullptr;

namespace {

constexpr const char* kSource = "card\\GoFishGame";

// The argument is a delay mode that the table context turns into a pause, not a length of time.
int Pause(int mode) { return GetTableContext().GetPlayDelay(mode); }

} // namespace

void GoFishGame::Init()
{
    m_busy = false;
    m_winShown = false;
}

void GoFishGame::StartNewGame()
{
    // The table stops first, so that no script of the old game can touch the record NewGame sets
    // up.
    m_host.ResetTable();
    m_busy = false;
    m_winShown = false;
    goFishState->NewGame();
    EndTurn(true);
    m_host.Refresh();
}

void GoFishGame::NextAction()
{
    GoFishState& s = *goFishState;
    // SaveRecord writes this snapshot, not the live record, so taking it before the step starts
    // keeps a script's half-made changes out of a save.
    s.TakeSnapshot();
    m_host.Refresh();
    const i32 stage = s.GetGoFishGameStage();
    // Tested ahead of IsHandOver, so a record still waiting for its deal is not asked whether the
    // hand is over.
    if (stage == GOFISH_GS_DEALING) {
        m_host.RunDealScript();
        return;
    }
    if (s.IsHandOver()) {
        EndOfGame();
        return;
    }
    switch (stage) {
    case GOFISH_GS_DEALT:
        s.SetGoFishGameStage(GOFISH_GS_CHECKING_FOR_BOOKS, true);
        m_host.StartFish();
        m_host.Resume(Pause(2));
        break;
    case GOFISH_GS_CHECKING_FOR_BOOKS:
        CheckForBooks();
        break;
    case GOFISH_GS_ASKING_FOR_CARDS:
        AskForCards();
        break;
    case GOFISH_GS_GO_FISH:
        GoFish();
        break;
    case GOFISH_GS_REFILLING_HAND:
        m_host.RunRefillScript();
        break;
    case GOFISH_GS_HAND_REFILLED:
        // This stage is expected only as the previous one, which CheckForBooks reads; finding it
        // current is an error.
        Assert("false", kSource, __LINE__);
        break;
    default:
        // Fishing and waiting for the human's go fish: a script or a click moves on.
        break;
    }
}

// A book found goes to its script and nothing else is decided in this step. Without one, the turn
// ends in the opening round, after a refill, after an unlucky fish, or when hand and stock are
// both empty. Otherwise the same seat asks again, so a lucky catch that completes no book still
// earns another question.
void GoFishGame::CheckForBooks()
{
    GoFishState& s = *goFishState;
    int book[4];
    if (s.FindFourOfAKind(&book[0], &book[1], &book[2], &book[3])) {
        m_host.RunBookScript(book);
        return;
    }
    const i32 previous = s.GetPreviousGameStage();
    if (s.IsOpeningRound() || previous == GOFISH_GS_HAND_REFILLED ||
        (previous == GOFISH_GS_FISHING && !s.WasLuckyFish()) ||
        (s.GetPlayerHandSize(s.GetCurrentPlayer()) == 0 && !s.StockHasCards())) {
        EndTurn(true);
        return;
    }
    s.SetGoFishGameStage(GOFISH_GS_ASKING_FOR_CARDS, true);
    m_host.Resume(Pause(2));
}

void GoFishGame::AskForCards()
{
    GoFishState& s = *goFishState;
    if (s.GetPlayerHandSize(s.GetCurrentPlayer()) == 0) {
        EndTurn(true);
        return;
    }
    // With every other hand empty there is nobody to ask: the seat goes fishing unasked.
    if (!s.HasSeatToAsk()) {
        s.FishUnasked();
        m_host.Resume(Pause(2));
        return;
    }
    if (s.IsCurrentPlayerHuman())
        return;  // the table waits for the human's player and card
    m_host.ChooseAsk();
    m_host.RunAskScript();
}

void GoFishGame::GoFish()
{
    GoFishState& s = *goFishState;
    if (!s.StockHasCards()) {
        EndTurn(true);
        return;
    }
    if (s.IsCurrentPlayerHuman())
        return;  // the table waits for a click on a fish
    const int fish = m_host.ChooseFish();
    // The state enters fishing before the script draws, the same order CatchFish keeps for the
    // human.
    s.StartFishing();
    m_host.RunFishScript(fish);
}

// The ending is spread over several NextAction calls: the result and remark, the win animation if
// IsHumanWinner(false) holds, the standings, then a new game. Without a win to show, the second
// visit goes straight to the standings.
void GoFishGame::EndOfGame()
{
    GoFishState& s = *goFishState;
    // Holds once per game, provided GOFISH_GS_STANDINGS is not numbered below GOFISH_GS_GAME_OVER;
    // otherwise the game would be counted again after the standings.
    if (s.GetGoFishGameStage() < GOFISH_GS_GAME_OVER) {
        s.SetGoFishGameStage(GOFISH_GS_GAME_OVER, true);
        RecordGameEnd();
        // A game saved from here on restores at its end and is not counted again.
        s.TakeSnapshot();
        SpeechRequest request;
        if (goFishAI->Talk(GOFISH_TALK_GAME_OVER, 0, &request))
            m_host.SpeakRemark(request, Pause(3));
        else
            m_host.Resume(Pause(3));
        return;
    }
    if (!m_winShown) {
        // The animation leaves the stage unchanged, so this flag is what lets the next visit go on
        // to the standings instead of playing it again.
        m_winShown = true;
        if (s.IsHumanWinner(false)) {
            m_host.PlayWinAnimation();
            return;
        }
    }
    if (s.GetGoFishGameStage() == GOFISH_GS_GAME_OVER) {
        m_host.ShowStandings();
        s.SetGoFishGameStage(GOFISH_GS_STANDINGS, true);
        return;
    }
    s.NewGame();
    EndTurn(true);
    m_winShown = false;
}

void GoFishGame::EndTurn(bool advance)
{
    GoFishState& s = *goFishState;
    // Hidden before NextTurn, while the current player is still the seat that is finishing.
    m_host.HideTurnMarker(s.GetCurrentPlayer());
    if (advance)
        s.NextTurn();
    if (s.IsOpeningRound()) {
        m_host.Resume(0);
    } else {
        const int seat = s.GetCurrentPlayer();
        i32 stage = GOFISH_GS_ASKING_FOR_CARDS;
        // An empty hand refills only while some other hand holds cards: seat 2 with none while the
        // others hold 9 starts by refilling. If all hands are empty it gets the asking stage,
        // where AskForCards would end its turn.
        if (s.GetPlayerHandSize(seat) == 0 && s.GetCardsInHands() > 0)
            stage = GOFISH_GS_REFILLING_HAND;
        s.SetGoFishGameStage(stage, true);
        s.TakeSnapshot();
        m_host.Resume(Pause(3));
    }
    m_host.HideAllBalloons();
}

void GoFishGame::ChoosePlayer(int seat) { Choose(seat, goFishState->GetChosenCardIndex()); }

void GoFishGame::ChooseCard(int index) { Choose(goFishState->GetChosenPlayer(), index); }

// Either choice may come first, and a negative value means not yet made. Seat 2 with index -1 is
// stored and shown, and the table waits; a click on card 4 then calls Choose(2, 4), which starts
// the question.
void GoFishGame::Choose(int seat, int index)
{
    GoFishState& s = *goFishState;
    VEK_ASSERT(s.GetGoFishGameStage() == GOFISH_GS_ASKING_FOR_CARDS, kSource);
    s.SetChosenPlayer(seat);
    s.SetChosenCardIndex(index);
    m_host.Refresh();
    if (s.GetChosenPlayer() >= 0 && s.GetChosenCardIndex() >= 0)
        m_host.RunAskScript();
}

void GoFishGame::CatchFish(int fish)
{
    // Set before the script starts, so a second click cannot start another catch.
    m_busy = true;
    goFishState->StartFishing();
    m_host.RunFishScript(fish);
}

void GoFishGame::AnswerGoFish() { m_host.RunGoFishAnswer(); }

void GoFishGame::RecordGameEnd()
{
    GoFishState& s = *goFishState;
    VEK_ASSERT(s.IsGameOver(), kSource);
    TableContext& context = GetTableContext();
    u8* block = context.GetGameSpecificSettings(GOFISH_GAME_ID);
    if (!block)
        return;
    // The counts must be stored back into the player's block before the save, because
    // SaveLoggedInPlayer is given no settings.
    GoFishGameSettings settings = GoFishGameSettings::Load(block);
    ++settings.gamesPlayed;
    if (s.IsHumanWinner(true))
        ++settings.gamesWon;
    settings.Store(block);
    context.SaveLoggedInPlayer();
}

void GoFishGame::SaveRecord(u8* buffer) const { WriteGoFishRecord(goFishState->GetSnapshot(), buffer); }

void GoFishGame::RestoreRecord(const GoFishSaveBlock& record)
{
    GoFishState& s = *goFishState;
    m_host.ResetTable();
    m_busy = false;
    s.Record() = record;
    // A save before the flow's next step holds the restored game.
    s.TakeSnapshot();
    m_host.StartFish();
    // NextAction does nothing at this stage, so the bottle must be set flashing here for the human
    // to see that an answer is owed.
    if (s.GetGoFishGameStage() == GOFISH_GS_WAITING_FOR_GO_FISH)
        m_host.FlashBottle(s.GetChosenPlayer());
    m_host.Refresh();
    m_host.Resume(0);
}
