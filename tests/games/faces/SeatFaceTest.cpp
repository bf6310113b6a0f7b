// A face made in the face maker, sitting at a table: every part of it lies where a seat's picture
// lies, behind the cards of every hand, at every seat a human can take, at tables of two, three,
// four and more seats. At Crazy Eights every seat's figure, a human's picture or made face and a
// computer player alike, lies behind its own hand, face down or up, also once a restore has made
// the figures anew.
#include "card/CardDisplay.h"
#include "card/Card.h"
#include "card/ZelboCard.h"
#include "games/bridge/table/BridgeSettings.h"
#include "games/canasta/CanastaRecord.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyRecord.h"
#include "games/crazyeights/CrazyState.h"
#include "games/crazyeights/CrazyTable.h"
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
#include "support/SavedFixture.h"
#include "support/TableHarness.h"
#include "support/TempFolder.h"
#include "veklib/platform/VWindow.h"
// (before the coverage, whose drawing reaches the window's frame)
#include "support/TableCoverage.h"

#include <algorithm>
#include <set>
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

class SeatedFaces : public TableHarness {
protected:
    SeatedFaces() { SetFaceFolder(m_faces.Path().c_str()); }
    ~SeatedFaces() override { SetFaceFolder(""); }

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

class SeatFaceTest : public SeatedFaces, public ::testing::WithParamInterface<FaceTable> {};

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

// The Crazy Eights table with several humans: the side seats' hands face down while another
// human moves, and face up in their own turn.
struct FigureTable {
    const char* name;
    i32 players;
    i32 humans;
    bool madeFaces;  // the humans after the first show made faces, else pictures
};

std::ostream& operator<<(std::ostream& out, const FigureTable& table) { return out << table.name; }

constexpr FigureTable kFigureTables[] = {
    {"computers4", 4, 1, false},     {"humans2of4", 4, 2, false}, {"faces2of4", 4, 2, true},
    {"humans3of4", 4, 3, false},     {"humans4of4", 4, 4, false}, {"faces4of4", 4, 4, true},
    {"humans2of3", 3, 2, false},     {"faces3of3", 3, 3, true},
};

class SeatFigureTest : public SeatedFaces, public ::testing::WithParamInterface<FigureTable> {
protected:
    void SeatHumans(const FigureTable& table)
    {
        SeatFaces({table.name, CRAZY_GAME_ID, table.players});
        for (i32 seat = table.humans; seat < m_humans; ++seat)
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
        m_humans = table.humans;
        for (i32 seat = 1; seat < m_humans; ++seat)
            if (!table.madeFaces) {
                GameSettings* settings = m_shell->GetPlayer(seat)->GetGameSettings();
                settings->seatKind = SEAT_KIND_HUMAN_PICTURE;
                settings->faceFile[0] = 0;
                settings->pictureIndex = static_cast<i8>(seat);
            }
        // Their files, which a restore reads the seats back from.
        for (i32 seat = 0; seat < m_humans; ++seat)
            m_shell->GetPlayer(seat)->Save();
    }

    // Every part of a seat's figure drawn over a card of its own hand, one line each; the seats
    // whose hands were face down are noted.
    std::vector<std::string> FiguresOverOwnCards()
    {
        std::vector<std::string> found;
        const vekList& cast = shell->pMainPlane->GetCast();
        for (i32 seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
            Character* character = shell->GetCharacter(seat);
            if (!character || !crazyState->IsOccupied(seat))
                continue;
            std::vector<vekFeature*> parts = {character->GetFacePart(), character->GetFigurePart()};
            if (FaceMakerFace* face = character->GetFaceMakerFace())
                for (i32 p = 0; p < FaceMakerFace::kNumProps; ++p)
                    parts.push_back(face->GetProp(p));
            CrazyPlayerDisplay* hand = crazyDisplay->GetPlayer(seat);
            for (vekFeature* part : parts) {
                if (!part || !part->IsVisible())
                    continue;
                for (i32 k = 0; k < CRAZY_PILE_SIZE; ++k) {
                    CrazyClickableCardDisplay* card = hand->GetCard(k);
                    if (!card->IsVisible())
                        continue;
                    if (card->IsFaceDown())
                        m_faceDownSeats.insert(seat);
                    else
                        m_faceUpSeats.insert(seat);
                    if (cast.IndexOf(part) < cast.IndexOf(card) && DrawsInto(part, ScreenRectOf(card)))
                        found.push_back("seat " + std::to_string(seat) + (character->IsHumanSeat() ? " (human)" : " (computer)") +
                                        ": " + Describe(part) + " over its card " + Describe(card) +
                                        (card->IsFaceDown() ? " face down" : " face up"));
                }
            }
        }
        return found;
    }

    std::set<i32> m_faceDownSeats, m_faceUpSeats;
};

TEST_P(SeatFigureTest, EverySeatsFigureLiesBehindItsOwnHandFaceDownOrUp)
{
    const FigureTable& table = GetParam();
    SeatHumans(table);
    EnterRoom(CRAZY_GAME_ID);
    ASSERT_NE(crazyDisplay, nullptr);
    ASSERT_EQ(crazyState->CountHumanSeats(), table.humans);
    std::vector<std::string> failures;
    bool pictureWritten = false;
    for (i32 step = 0; step < 40 && failures.empty(); ++step) {
        Ticks(25);
        // Halfway the game is saved and restored, as the File menu does: each seat's figure is
        // made anew.
        if (step == 20) {
            ASSERT_TRUE(RunUntil([] { return !room->IsScriptBusy() && !shell->GetDialog(); }, 3000));
            savedfixture::SaveThroughDialog("Side seats");
            savedfixture::RestoreThroughDialog();
            Tick();
        }
        failures = FiguresOverOwnCards();
        // The side seat (West) of a second human, its cards face down for another's turn.
        if (!pictureWritten && table.humans == 2 && table.players == 4 && !table.madeFaces &&
            !crazyState->IsDealPending() && crazyState->CountCards(1) >= 5 &&
            crazyDisplay->GetPlayer(1)->GetCard(4)->IsVisible() &&
            crazyDisplay->GetPlayer(1)->GetCard(4)->IsFaceDown()) {
            shell->pMainPlane->InvalidateAll();
            Window()->UpdateDirtyRects();
            pictureWritten = WriteFrame("seat-figure-crazyeights-side-face-down", 2);
        }
    }
    for (const std::string& line : failures)
        ADD_FAILURE() << table.name << ": " << line;
    // Each side seat was looked at with its cards face down.
    for (i32 seat = 0; seat < CRAZY_NUM_SEATS; ++seat) {
        if (crazyState->IsOccupied(seat) && !GetCrazySeatLayout(seat).horizontal) {
            EXPECT_TRUE(m_faceDownSeats.count(seat)) << table.name << ": seat " << seat << " never face down";
        }
    }
    if (table.humans == 2 && table.players == 4 && !table.madeFaces) {
        EXPECT_TRUE(pictureWritten);
    }
}

INSTANTIATE_TEST_SUITE_P(CrazyEights, SeatFigureTest, ::testing::ValuesIn(kFigureTables),
                         [](const ::testing::TestParamInfo<FigureTable>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Tables, SeatFaceTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<FaceTable>& info) { return std::string(info.param.name); });

}  // namespace
