// Euchre's game-over dialog under each long human name with the longest computer names seated,
// the human's side winning by play: the title names both winners whole (or ends with the mark),
// the rows name both partners of each side, and no text of the table is reported too big for its
// box on the way.
#include "EuchreTableSupport.h"

#include "card/TableText.h"
#include "base/MessageTexts.h"
#include "playthrough/HumanSeat.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <string>

namespace {

class EuchreWinWholeText : public playthrough::HumanSeat<EuchreRoomTable> {};

// The text with its line breaks read as blanks.
std::string Read(const vekText* text)
{
    std::string said = const_cast<vekText*>(text)->GetText();
    std::replace(said.begin(), said.end(), '\n', ' ');
    return said;
}

TEST_P(EuchreWinWholeText, TheTitleAndTheRowsNameTheWinnersWholeOrMarked)
{
    const std::string human = playthrough::kNames[GetParam()];
    playthrough::FindingLog log(human);
    log.game = EUCHRE_GAME_ID;
    SetTextObserver(&log);
    playthrough::SeatLongNames(*this, human);
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return Game().trickCountsShown; }, 60000));
    // South and North a point short of the target, as a long game leaves them.
    const int target = Game().GetTargetScore();
    Game().players[0].score = target - 1;
    Game().players[2].score = target - 1;
    ASSERT_TRUE(PlayUntil([] { return WinOpen(); }, 60000));
    Tick();
    const EuchreWinDialog* win = euchreDisplay->winDialog;
    const int winners = Game().players[0].GetScore(target) >= target ? 0 : 1;
    const std::string first = shell->GetPlayerName(winners), second = shell->GetPlayerName(winners + 2);
    const std::string title = Read(win->GetTitleLine());
    const std::string whole = FormatTableText(::GetText(EUCHRE_TEXT_WINNERS), {first, second});
    EXPECT_TRUE(playthrough::WholeOrMarked(title, whole)) << "\"" << title << "\" for \"" << whole << "\"";
    EXPECT_LT(win->GetTitleLine()->GetSingleLineWidth(), win->GetTitleLine()->GetBoxWidth());
    // Each side's row: the seat's own name, then its partner's.
    for (int row = 0; row < 2; ++row) {
        const std::string said = Read(win->names[row]);
        const std::string own = shell->GetPlayerName(row);
        const size_t cut = said.find(" & ");
        EXPECT_TRUE(cut != std::string::npos && playthrough::WholeOrMarked(said.substr(0, cut), own))
            << "row " << row << ": \"" << said << "\"";
        EXPECT_NE(said.find(shell->GetPlayerName(row + 2)), std::string::npos)
            << "row " << row << ": the partner lost from \"" << said << "\"";
    }
    Picture("Euchre", "Win");
    SetTextObserver(nullptr);
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}
INSTANTIATE_TEST_SUITE_P(EachName, EuchreWinWholeText, ::testing::Range(0, 4), playthrough::KeyName);

}  // namespace
