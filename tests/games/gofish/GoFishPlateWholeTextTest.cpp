// Go Fish's name plates under the longest names: the name and the books lie inside the plate's
// wooden board, and the name reads whole or ends with the mark that says it is shortened.
#include "GoFishTableSupport.h"

#include "playthrough/HumanSeat.h"
#include "veklib/vekText.h"

#include <string>

namespace {

// The wooden board of the plate's picture, from the plate's top left corner.
constexpr Rect kBoard{20, 24, 132, 58};

class GoFishPlateWholeText : public playthrough::HumanSeat<GoFishTableTest> {};

TEST_P(GoFishPlateWholeText, NamesAndBooksLieInsideTheBoardAndReadWholeOrMarked)
{
    const std::string human = playthrough::kNames[GetParam()];
    playthrough::FindingLog log(human);
    log.game = GOFISH_GAME_ID;
    SetTextObserver(&log);
    playthrough::SeatLongNames(*this, human);
    MakeGoFishShell();
    EnterGoFish();
    ASSERT_EQ(WaitForSouth(), Turn::Ask);
    Window()->UpdateAll();
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat) {
        const GoFishPlaque* plate = D().GetPlayer(seat)->GetPlaque();
        const Rect& p = plate->GetRect();
        const Rect board{p.left + kBoard.left, p.top + kBoard.top, p.left + kBoard.right, p.top + kBoard.bottom};
        const char* said = GetTableContext().GetPlayerName(seat);
        for (vekText* text : {plate->GetNameText(), plate->GetBooksText()}) {
            const Rect& r = text->GetRect();
            EXPECT_TRUE(r.left >= board.left && r.right <= board.right && r.top >= board.top && r.bottom <= board.bottom)
                << "seat " << seat << ": the box of \"" << text->GetText() << "\" " << r.left << "," << r.top << "-"
                << r.right << "," << r.bottom << " leaves the board " << board.left << "," << board.top << "-"
                << board.right << "," << board.bottom;
            EXPECT_LT(text->GetSingleLineWidth(), text->GetBoxWidth()) << "seat " << seat << ": \"" << text->GetText() << "\"";
        }
        EXPECT_TRUE(playthrough::WholeOrMarked(plate->GetNameText()->GetText(), said))
            << "seat " << seat << ": \"" << plate->GetNameText()->GetText() << "\" for \"" << said << "\"";
        // The name and the books do not overlap.
        EXPECT_LE(plate->GetNameText()->GetRect().bottom, plate->GetBooksText()->GetRect().top);
    }
    Picture("GoFish", "Plates");
    SetTextObserver(nullptr);
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
}
INSTANTIATE_TEST_SUITE_P(EachName, GoFishPlateWholeText, ::testing::Range(0, 4), playthrough::KeyName);

}  // namespace
