// The end of a solitaire game: the result counted once as a win and once as a loss at most,
// shown at the bottom of the table with the score and the play time, and the next game offered.
#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolTable.h"

#include <string>

namespace {

// Closes a round and reports it. EndGame first settles whether the game is really over, then takes
// the score, records the result through UpdateStatistics and puts up either the arcade standings
// or the results display. The play time comes from startTime, endTime and earlierTime, so the end
// must be marked before the texts are built. BeginNewGame stops what still runs on the table
// before the next deal.
constexpr i32 kBowling = 5;
constexpr i32 kCribSquare = 10;
constexpr i32 kEuchreSol = 14;
constexpr i32 kFun = 46;
constexpr i32 kTicksPerMinute = 3600;
constexpr i32 kTicksPerSecond = 60;
constexpr i32 kLostTitle = 18;
constexpr i32 kWonTitle = 3101056;
constexpr i32 kScoreText = 3101058;
constexpr i32 kEuchreScoreText = 3101059;
constexpr i32 kStandingText = 3101060;
constexpr i32 kTimeText = 3101063;
constexpr i32 kEndSound = 8302;
constexpr i32 kNewGameState = 1;

std::string Number(i32 n) { return std::to_string(n); }

}  // namespace

i32 Solitaire_Game::GetElapsedMinutes() const
{
    // Whole minutes, rounded down; earlierTime holds the ticks played before a restore. Started at
    // 600 and ended at 8100 with nothing earlier, 7500 / 3600 gives 2.
    return startTime == 0 ? 0 : (endTime - startTime + earlierTime) / kTicksPerMinute;
}

i32 Solitaire_Game::GetElapsedSeconds() const
{
    if (startTime == 0)
        return 0;
    // What the whole minutes leave over: 7500 - 2 * 3600 is 300 ticks, which is 5 seconds.
    return (endTime - startTime + earlierTime - kTicksPerMinute * GetElapsedMinutes()) / kTicksPerSecond;
}

SolScoreDisplay* Solitaire_Game::GetScoreDisplay()
{
    // Made at first use and kept for later games; HideScoreDisplay tests the pointer instead of
    // calling this, so hiding never creates one.
    if (!scoreDisplay) {
        scoreDisplay = new SolScoreDisplay;
        scoreDisplay->Init();
        scoreDisplay->Hide();
    }
    return scoreDisplay;
}

void Solitaire_Game::HideScoreDisplay()
{
    if (scoreDisplay)
        scoreDisplay->Hide();
}

void Solitaire_Game::BeginNewGame()
{
    SolTable& table = GetSolTable();
    table.RemoveSubScript();
    // Cards still in flight lose their motion, so none goes on gliding into the next deal.
    for (i32 i = 0; i < deck->Size(); ++i)
        deck->At(i)->SetMotion(nullptr);
    HideScoreDisplay();
    table.SetScriptState(kNewGameState, 0);
}

void Solitaire_Game::UpdateStatistics(i32 id, bool won, i32 value)
{
    TableContext& context = GetTableContext();
    // With no settings block there is nothing to write to, and the player is not saved either.
    if (u8* block = context.GetGameSpecificSettings(SOL_GAME_ID)) {
        RecordSolResultIn(block, id, won, value);
        context.SaveLoggedInPlayer();
    }
}

void Solitaire_Game::EndGame(bool now, bool offerNewGame)
{
    const i32 id = GameId();
    const bool arcade = IsArcadeSolGame(id);
    if (id == kEuchreSol && (now || gameOver))
        gameOver = true;
    // A game that AfterMove has ended already has its end time; taking it again would count the
    // time spent since.
    if (!arcade && now && !gameOver)
        MarkTime(false);
    if (!now && !gameOver) {
        if (!arcade) {
            // The end-game command on a game still in play gives it up, as New Game does, and the
            // game is over: Cancel then leaves its result on the table.
            MarkTime(false);
            now = true;
            offerNewGame = true;
            gameOver = true;
        } else {
            // A round the game goes on from: its standings, with nothing recorded yet.
            ShowArcadeStandings();
            return;
        }
    }
    // Settled before the result is recorded, so the statistics get the final score.
    if (id == kBowling)
        score = GetFinalScore();
    // UndoCommand lets play go on without clearing the recorded flags, so a game lost, undone and
    // lost again still counts as one loss.
    if (IsWon()) {
        if (!winRecorded) {
            UpdateStatistics(id, true, score);
            winRecorded = true;
        }
    } else if (!lossRecorded) {
        UpdateStatistics(id, false, score);
        lossRecorded = true;
    }
    if (id == kCribSquare)
        ShowScoreDetails();
    if (arcade) {
        ShowArcadeStandings();
        return;
    }
    const std::string title = ::GetText(IsWon() ? kWonTitle : kLostTitle);
    const std::string scoreLine =
        FormatTableText(::GetText(id == kEuchreSol ? kEuchreScoreText : kScoreText), {Number(GetScore())});
    const std::string detail =
        id == kEuchreSol ? FormatTableText(::GetText(kStandingText), {Number(GetStandingsValue())})
                         : FormatTableText(::GetText(kTimeText), {Number(GetElapsedMinutes()), Number(GetElapsedSeconds())});
    GetSolTable().PlaySound(kEndSound);
    GetScoreDisplay()->ShowResults(title.c_str(), scoreLine.c_str(), detail.c_str());
    // One dialog at a time: while the pointer is set, a further call adds no second one.
    if (offerNewGame && !newGameDialog) {
        newGameDialog = new SolNewGameDialog(*this, true);
        newGameDialog->Build();
        newGameDialog->Center(0, 0);
        newGameDialog->Open();
    }
}

i16 Solitaire_Game::GetBlackjackTotal(i16 handNumber)
{
    SolHand* pile = GetHand(handNumber);
    i32 total = 0;
    bool aceAsEleven = false;
    // A missing pile and an empty one both start at -1, so the total stays 0.
    for (i32 i = pile ? pile->Size() - 1 : -1; i >= 0; --i) {
        const i32 rank = pile->At(i)->GetRank();
        if (rank >= 11) {
            total += 10;
        } else if (rank == 1) {
            // The first ace met counts 11 and later ones 1, so at most one ace can need lowering:
            // ace, ace, 9 gives 21, while ace, king, 5 gives 26 and drops to 16.
            total += aceAsEleven ? 1 : 11;
            aceAsEleven = true;
        } else {
            total += rank;
        }
    }
    if (total > 21 && aceAsEleven)
        total -= 10;
    // Here a total past 21 is worth nothing: king, queen, 5 makes 25 and returns 0, where other
    // games get the 25.
    if (GameId() == kFun && total > 21)
        total = 0;
    return static_cast<i16>(total);
}
