// The texts at each built game's table a few seconds into its first hand: every seat's plate with
// each computer character's name and its second line (also with the largest scores it may show),
// and every text shown on the table's planes, the score plates among them, whole in its box.
#include "support/TableHarness.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"

#include "card/GameTable.h"
#include "games/GameList.h"
#include "games/solitaire/core/SolSettings.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A score line with each run of digits made a four-digit loss, as a long game's scores may be.
std::string WithLargeNumbers(const std::string& line)
{
    if (line.find("Score") == std::string::npos)
        return line;
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            out += line[i];
            continue;
        }
        while (i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))
            ++i;
        if (out.empty() || out.back() != '-')
            out += '-';
        out += "1888";
    }
    return out;
}

class TablePlatesReview : public TableHarness {
protected:
    // Each built game's table a few seconds into its first hand, its picture written under that
    // prefix, then the check.
    void AtEachTable(const std::string& picture, int scale, const std::function<void(i32, const std::string&)>& check)
    {
        for (const GameListEntry& entry : gameList) {
            if (!IsAtTheTable(entry))
                continue;
            const i32 game = entry.gameId;
            const std::string name = gameTable[game].roomInterface->GetKeyName();
            SCOPED_TRACE(name);
            m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[game] = 0;
            EnterRoom(game);
            Ticks(600);
            Window()->UpdateAll();
            EXPECT_TRUE(WriteFrame(picture + name, scale));
            check(game, name);
        }
    }
    // Every shown text of the open planes, with its plane's number.
    static void EachShownText(const std::function<void(vekText*, i32)>& visit)
    {
        for (i32 p = 0; p < shell->planes.Size(); ++p) {
            auto* plane = static_cast<vekPlane*>(shell->planes.At(p));
            if (!plane->IsOpen())
                continue;
            const vekList& cast = plane->GetCast();
            for (i32 i = 0; i < cast.Size(); ++i) {
                auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i)));
                if (text && text->IsVisible())
                    visit(text, p);
            }
        }
    }
    static void ExpectFits(vekText* text, const std::string& where)
    {
        std::vector<std::string> found;
        textfit::CheckText(text, &found);
        for (const std::string& finding : found)
            ADD_FAILURE() << where << ": " << finding;
    }
};

TEST_F(TablePlatesReview, EachBuiltGamesPlatesAndTableTextsFit)
{
    StartShell();
    AtEachTable("table-texts-", 1, [](i32, const std::string& name) {
        std::set<std::string> lines;
        for (i32 seat = 0; seat < 4; ++seat) {
            Character* character = shell->GetCharacter(seat);
            Plaque* plaque = character ? character->GetPlaque() : nullptr;
            if (plaque && plaque->IsVisible() && plaque->GetSecondLine() && *plaque->GetSecondLine()->GetText()) {
                lines.insert(plaque->GetSecondLine()->GetText());
                lines.insert(WithLargeNumbers(plaque->GetSecondLine()->GetText()));
            }
        }
        for (const std::string& finding : PlaqueTextOverflow({lines.begin(), lines.end()}))
            ADD_FAILURE() << name << ": " << finding;
        EachShownText([&](vekText* text, i32 p) { ExpectFits(text, name + ", plane " + std::to_string(p)); });
    });
}

// The same tables with each longest human name logged in: every text that shows it, shows all
// of it (a name shortened to its box keeps only its first letters), each letter drawn with a
// glyph of the text's font, and fits its box.
struct HumanNameCase {
    std::string name;
    const char* picture;
};

class TableHumanNames : public TablePlatesReview, public ::testing::WithParamInterface<HumanNameCase> {};

TEST_P(TableHumanNames, EachBuiltGamesTableTextsShowTheHumanNameWhole)
{
    const std::string human = GetParam().name;
    StartShell(human.c_str());
    const std::string start = human.substr(0, 4);
    AtEachTable(GetParam().picture, 2, [&](i32 game, const std::string& name) {
        i32 shown = 0;
        EachShownText([&](vekText* text, i32 p) {
            std::string said = text->GetText();
            std::replace(said.begin(), said.end(), '\n', ' ');
            if (said.find(start) == std::string::npos)
                return;
            ++shown;
            const std::string where = name + ", plane " + std::to_string(p);
            // Only the widest name may be shortened, and then visibly.
            const bool whole = said.find(human) != std::string::npos;
            if (!whole && (human != kWidestHumanName || !ShowsNameWholeOrMarked(said, human)))
                ADD_FAILURE() << where << ": \"" << text->GetText() << "\" shortens \"" << human << "\"";
            for (const std::string& finding : BlankLetters(text, human, where + ", \"" + human + "\""))
                ADD_FAILURE() << finding;
            ExpectFits(text, where);
        });
        // The solitaires seat nobody by name.
        EXPECT_TRUE(shown > 0 || game == SOL_GAME_ID) << name << " shows the human's name nowhere";
    });
}

INSTANTIATE_TEST_SUITE_P(LongestNames, TableHumanNames,
                         ::testing::Values(HumanNameCase{kLongHumanName, "table-names-"},
                                           HumanNameCase{kAccentedHumanName, "table-accented-names-"},
                                           HumanNameCase{kTypedHumanNames[0], "table-typed-name-0-"},
                                           HumanNameCase{kTypedHumanNames[1], "table-typed-name-1-"},
                                           HumanNameCase{kTypedHumanNames[2], "table-typed-name-2-"},
                                           HumanNameCase{kWidestHumanName, "table-widest-name-"}));

}  // namespace
