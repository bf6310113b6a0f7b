// A face made in the face maker, sitting at a table: every part of it lies where a seat's picture
// lies, behind the cards of every hand, at every seat a human can take, at tables of two, three,
// four and more seats.
#include "card/CardDisplay.h"
#include "card/Card.h"
#include "card/ZelboCard.h"
#include "games/bridge/table/BridgeSettings.h"
#include "games/canasta/CanastaRecord.h"
#include "games/crazyeights/CrazyRecord.h"
#include "games/cribbage/CribSettings.h"
#include "games/euchre/EuchreSettings.h"
#include "games/gin/GinSettings.h"
#include "games/gofish/GoFishRecord.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemorySettings.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "games/pinochle/PinochleSettings.h"
#include "games/pitch/PitchSettings.h"
#include "games/poker/table/PokerSettings.h"
#include "games/skat/SkatSettings.h"
#include "games/spades/SpadesRecord.h"
#include "games/tarot/TarotRecord.h"
#include "games/war/WarSettings.h"
#include "shell/FaceFiles.h"
#include "shell/FaceMakerFace.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/TableHarness.h"
#include "support/TempFolder.h"
#include "veklib/platform/VWindow.h"
// (before the coverage, whose drawing reaches the window's frame)
#include "support/TableCoverage.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct FaceTable {
    const char* name;
    i32 game;
    i32 players;
};

std::ostream& operator<<(std::ostream& out, const FaceTable& table) { return out << table.name; }

// One table of each seat layout, the tables that seat several humans with each of them taken,
// then every other table at the most players it seats. players 0: the most the table seats.
constexpr FaceTable kTables[] = {
    {"cribbage", CRIB_GAME_ID, 2},
    {"crazyeights3", CRAZY_GAME_ID, 3},
    {"skat", SKAT_GAME_ID, 3},
    {"hearts", HEARTS_GAME_ID, 4},
    {"crazyeights4", CRAZY_GAME_ID, 4},
    {"poker", POKER_GAME_ID, 8},
    {"bridge", BRIDGE_GAME_ID, 0},
    {"canasta", CANASTA_GAME_ID, 0},
    {"euchre", EUCHRE_GAME_ID, 0},
    {"gin", GIN_GAME_ID, 0},
    {"gofish", GOFISH_GAME_ID, 0},
    {"memory", MEMORY_GAME_ID, 0},
    {"oldmaid", OLDMAID_GAME_ID, 0},
    {"pinochle", PINOCHLE_GAME_ID, 0},
    {"pitch", PITCH_GAME_ID, 0},
    {"spades", SPADES_GAME_ID, 0},
    {"tarot", TAROT_GAME_ID, 0},
    {"war", WAR_GAME_ID, 0},
};

constexpr const char* kFaceFile = "Zoe face.fac";
// The longest name the New Player box takes, with the letters it takes beyond plain ones.
constexpr const char* kHumanName = "Zo\xEB O'Neil-R\xE9!";

// A face with every feature chosen, as the face maker saves it: the second piece of each
// feature (piece i of feature f is the sprite 1100000 + 10000 f + 10 i), a darker skin.
FaceData MadeFace()
{
    FaceData face{};
    for (i32 f = 0; f < NUM_FACIAL_FEATURES; ++f)
        face.piece[f] = 1100000 + 10000 * f + 10;
    face.skinCel = 2;
    return face;
}

bool IsCard(const vekFeature* feature)
{
    return dynamic_cast<const CardDisplay*>(feature) || dynamic_cast<const ZelboCard*>(feature) ||
           dynamic_cast<const CardView*>(feature);
}

class SeatFaceTest : public TableHarness, public ::testing::WithParamInterface<FaceTable> {
protected:
    SeatFaceTest() { SetFaceFolder(m_faces.Path().c_str()); }
    ~SeatFaceTest() override { SetFaceFolder(""); }

    // The logged-in player and every other human the table takes, all with the made face.
    void SeatFaces(const FaceTable& table)
    {
        StartShell(kHumanName);
        ASSERT_TRUE(WriteFaceFile(kFaceFile, MadeFace()));
        GameSettings* own = m_shell->GetLoggedInPlayer()->GetGameSettings();
        own->showGettingStarted[table.game] = 0;
        own->speechOn = 0;
        own->chattiness = 0;
        own->animationsOn = 0;
        own->playDelay = 0;
        i32 fewest = 0, most = 0;
        m_shell->GetRoomInterface(table.game)->GetChosenPlayerRange(&fewest, &most);
        const i32 players = table.players ? table.players : most;
        own->playerCount[table.game] = static_cast<i8>(players);
        i32 limits[NUM_PLAYER_LIMITS] = {};
        m_shell->GetPlayerLimits(table.game, limits, -1);
        m_humans = std::min(limits[LIMIT_HUMANS_MAX], players);
        for (i32 seat = 0; seat < m_humans; ++seat) {
            Player* player = m_shell->GetPlayer(seat);
            if (seat > 0) {
                player->Reset(seat, SEAT_KIND_HUMAN_FACE);
                *player->GetGameSettings() = *own;
                player->SetUserFileName(("user" + std::to_string(seat) + ".log").c_str());
            }
            GameSettings* settings = player->GetGameSettings();
            settings->seatKind = SEAT_KIND_HUMAN_FACE;
            std::snprintf(settings->faceFile, sizeof settings->faceFile, "%s", kFaceFile);
        }
    }

    // The face's parts drawn over a card's pixels, one line each.
    static std::vector<std::string> FacePartsOverCards()
    {
        std::vector<std::string> found;
        const vekList& cast = shell->pMainPlane->GetCast();
        for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat) {
            Character* character = shell->GetCharacter(seat);
            FaceMakerFace* face = character ? character->GetFaceMakerFace() : nullptr;
            if (!face || character->GetSeatKind() != SEAT_KIND_HUMAN_FACE)
                continue;
            for (i32 p = 0; p < FaceMakerFace::kNumProps; ++p) {
                FacialFeature* part = face->GetProp(p);
                if (!part || !part->IsVisible())
                    continue;
                for (i32 i = cast.IndexOf(part) + 1; i < cast.Size(); ++i) {
                    auto* card = static_cast<vekFeature*>(cast.At(i));
                    if (card->IsVisible() && IsCard(card) && DrawsInto(part, ScreenRectOf(card)))
                        found.push_back("seat " + std::to_string(seat) + "'s face part " + std::to_string(p) + ", " +
                                        Describe(part) + ", over the card " + Describe(card));
                }
            }
        }
        return found;
    }

    i32 ShownFaces() const
    {
        i32 shown = 0;
        for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat) {
            Character* character = shell->GetCharacter(seat);
            shown += character && character->GetSeatKind() == SEAT_KIND_HUMAN_FACE &&
                     character->GetFaceMakerFace()->IsVisible();
        }
        return shown;
    }

    TempFolder m_faces;
    i32 m_humans = 0;
};

TEST_P(SeatFaceTest, EveryPartOfAMadeFaceLiesBehindTheCardsOfEveryHand)
{
    const FaceTable& table = GetParam();
    SeatFaces(table);
    EnterRoom(table.game);
    ASSERT_NE(room, nullptr);
    // The deal and the computers' first moves, looked at as they go.
    std::vector<std::string> failures;
    for (i32 step = 0; step < 12 && failures.empty(); ++step) {
        Ticks(100);
        failures = FacePartsOverCards();
    }
    EXPECT_EQ(ShownFaces(), m_humans) << table.name;
    for (const std::string& line : failures)
        ADD_FAILURE() << table.name << ": " << line;
    EXPECT_TRUE(WriteFrame(std::string("seat-face-") + table.name, 2));
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatFaceTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<FaceTable>& info) { return std::string(info.param.name); });

}  // namespace
