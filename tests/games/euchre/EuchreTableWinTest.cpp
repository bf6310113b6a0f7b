// The game-over dialog as a player sees it: the winners' names whole in its title with the
// longest names the table seats, and every text and rule inside the dialog's frame.
#include "EuchreTableSupport.h"

#include "shell/DialogFrame.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"

#include <string>
#include <vector>

namespace {

i32 CharacterId(const std::string& name)
{
    for (i32 id = 0; *shell->GetCharacterName(id); ++id)
        if (name == shell->GetCharacterName(id))
            return id;
    ADD_FAILURE() << "no character " << name;
    return 0;
}

// Who sits at the table and which side wins; no characters named: the widest names of the
// title's font, the winners' seats taking the widest.
struct WinCase {
    std::string human;
    std::vector<std::string> seated;  // West, North, East
    bool westEastWin;
    const char* picture;
};

class EuchreTableWin : public EuchreRoomTable, public testing::WithParamInterface<WinCase> {
protected:
    // The names West, North and East get.
    std::vector<std::string> Seated()
    {
        if (!GetParam().seated.empty())
            return GetParam().seated;
        vekDialogBox probe(true, nullptr);
        probe.SetBackgroundView(EUCHRE_VIEW_WIN_DIALOG, 0);
        std::vector<std::string> widest;
        // The seats take characters: the human names are not theirs.
        for (const std::string& name : WidestNames(AddDialogTitle(&probe, -1, "")))
            if (std::find(kLongHumanNames.begin(), kLongHumanNames.end(), name) == kLongHumanNames.end())
                widest.push_back(name);
        if (GetParam().westEastWin)
            return {widest[0], widest[2], widest[1]};
        return {widest[1], widest[0], widest[2]};
    }

    // The winners a point short of the target once the first hand is under way, as a long game
    // leaves them; then the game is played on to its end.
    void PlayToTheWin(const std::vector<std::string>& seated)
    {
        std::vector<i32> ids;
        for (const std::string& name : seated)
            ids.push_back(CharacterId(name));
        SeatCharacters(ids);
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->showGettingStarted[EUCHRE_GAME_ID] = 0;
        EnterRoom(EUCHRE_GAME_ID);
        ASSERT_NE(euchreGame, nullptr);
        for (i32 seat = 1; seat < 4; ++seat)
            ASSERT_EQ(shell->GetPlayerName(seat), seated[static_cast<size_t>(seat - 1)]);
        ASSERT_TRUE(PlayUntil([] { return Game().trickCountsShown; }, 60000));
        const int target = Game().GetTargetScore();
        for (const int seat : {0, 1, 2, 3})
            if ((seat % 2 == 1) == GetParam().westEastWin)
                Game().players[seat].score = target - 1;
        ASSERT_TRUE(PlayUntil([] { return WinOpen(); }, 60000));
        Tick();
        Window()->UpdateAll();
    }
};

TEST_P(EuchreTableWin, TheWinnersNamesShowWholeInTheTitleWithinTheFrame)
{
    StartShell(GetParam().human.c_str());
    const std::vector<std::string> seated = Seated();
    ASSERT_EQ(seated.size(), 3u);
    SCOPED_TRACE(GetParam().human + ", " + seated[0] + ", " + seated[1] + ", " + seated[2]);
    PlayToTheWin(seated);
    EuchreWinDialog* win = euchreDisplay->winDialog;
    ASSERT_NE(win, nullptr);
    const int west = Game().players[1].GetScore(Game().GetTargetScore()) >= Game().GetTargetScore();
    ASSERT_EQ(west != 0, GetParam().westEastWin) << "the other side won first";
    const std::string names[4] = {GetParam().human, seated[0], seated[1], seated[2]};
    const std::string whole = FormatTableText(::GetText(EUCHRE_TEXT_WINNERS), {names[west], names[west + 2]});
    const Rect band = {kDialogInset, kDialogInset, win->GetWidth() - kDialogInset, kDialogTitleBandEnd};
    for (const std::string& finding : NamedTextOverflow(win->GetTitleLine(), whole, band, "the title"))
        ADD_FAILURE() << finding;
    ExpectTidy(win, "euchre-win");
    if (GetParam().picture) {
        EXPECT_TRUE(WriteFrame(GetParam().picture, 2));
    }
}

// Chester and Professor Ike as a player met them; the longest human name with the widest
// character beside him; the two widest characters.
INSTANTIATE_TEST_SUITE_P(Names, EuchreTableWin,
                         testing::Values(WinCase{"Ann", {"Chester", "Sprocket", "Professor Ike"}, true,
                                                 "euchre_win_chester_professor_ike"},
                                         WinCase{kLongHumanName, {}, false, "euchre_win_longest_names"},
                                         WinCase{kLongHumanName, {}, true, nullptr}));

}  // namespace
