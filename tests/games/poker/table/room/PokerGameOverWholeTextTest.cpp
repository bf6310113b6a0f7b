// Poker's game-over sheet under the longest names, reached by play: the human's last chips lost
// through his own answers, every name on the sheet whole or ending with the mark, and no text of
// the table reported too big for its box on the way.
#include "PokerRoomTestSupport.h"

#include "playthrough/HumanSeat.h"
#include "veklib/vekText.h"

#include <string>

namespace {

class PokerGameOverWholeText : public playthrough::HumanSeat<PokerRoomTest> {};

TEST_P(PokerGameOverWholeText, TheSheetNamesEveryPlayerWholeOrMarked)
{
    const std::string human = playthrough::kNames[GetParam()];
    playthrough::FindingLog log(human);
    log.game = POKER_GAME_ID;
    SetTextObserver(&log);
    playthrough::SeatLongNames(*this, human);
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    // The human down to his last chips: the hands he answers lose them.
    G().GetPlayer(0)->SetChips(1);
    for (int hand = 0; hand < 40 && !GameOverOpen(); ++hand) {
        ASSERT_TRUE(AnteWaiting() && !pokerRoom->IsScriptBusy());
        i32 x, y;
        WindowPoint(pokerRoom->GetAnteDialog()->anteButton, -1, -1, &x, &y);
        Click(x, y);
        Tick();
        PlayToAnte();
    }
    ASSERT_TRUE(GameOverOpen());
    Ticks(2);
    const PokerGameOverDialog* sheet = pokerRoom->GetTableDialogs()->GetGameOver();
    int named = 0;
    for (int row = 0; row < 8; ++row) {
        vekText* text = sheet->nameTexts[row];
        if (!text || !*text->GetText())
            continue;
        ++named;
        bool found = false;
        for (int seat = 0; seat < 8 && !found; ++seat)
            found = GetTableContext().GetPlayerName(seat) &&
                    playthrough::WholeOrMarked(text->GetText(), GetTableContext().GetPlayerName(seat));
        EXPECT_TRUE(found) << "row " << row << ": \"" << text->GetText() << "\" names no player whole";
        EXPECT_LT(text->GetSingleLineWidth(), text->GetBoxWidth()) << "row " << row;
    }
    EXPECT_EQ(named, 8);
    Picture("Poker", "GameOver");
    SetTextObserver(nullptr);
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}
INSTANTIATE_TEST_SUITE_P(EachName, PokerGameOverWholeText, ::testing::Range(0, 4), playthrough::KeyName);

}  // namespace
