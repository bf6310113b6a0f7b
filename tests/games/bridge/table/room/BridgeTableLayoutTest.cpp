// The Bridge table at every step of a deal, as a player sees it: the bid box with the live
// auction beside it at both of the box's places, the play with the summary and dummy down on each
// side, the deal's review of all four hands and the score sheet. What the player must see (each
// card's corner, the whole strip of South's own cards, the names on the plates, the compass and
// Dummy labels, the dealer marker) has nothing drawn over it: on the table by drawing order, and
// by the dialogs' pictures, pixel for pixel. The review pictures are kept at twice the screen's
// size.
#include "BridgeRoomTestSupport.h"

#include "games/bridge/model/BridgeDeal.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "support/TableCoverage.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr i32 kSevenNotrump = 37;
// The bid box's picture has a one-pixel frame, and the gold rule under its title band in row 24.
constexpr i32 kBidBoxFrame = 1;
constexpr i32 kBidBoxBandRule = 24;
constexpr i32 kBidGridMargin = 4;
// The rows above the band's rule that the title's letters leave clear.
constexpr i32 kTitleFeetClear = 3;
// How far the score sheet's grid keeps in from the gold rule.
constexpr i32 kSheetGridMargin = 8;
constexpr i32 kTextBidBoxTitle = 3111046;

// A part of the table the player must see.
struct Needed {
    std::string what;
    vekFeature* feature;
    Rect rect;           // screen coordinates
    i32 position = -1;   // the seat's screen position, for a hand's part
    bool hand = false;
    std::set<const vekFeature*> own;  // the features that may lie over it (a hand's own cards)
};

class BridgeTableLayout : public BridgeRoomTest {
protected:
    // The deals are seeded from the clock; one that stands still gives every run the same deals.
    explicit BridgeTableLayout(const std::string& settings = "SkipMovie=1\n") : BridgeRoomTest(settings)
    {
        SetBridgeClock([]() -> u32 { return 20261230; });
    }
    ~BridgeTableLayout() override { SetBridgeClock(nullptr); }

    // The cards of the hand at a screen position (0 bottom, 1 left, 2 top, 3 right).
    static std::vector<vekFeature*> Hand(int position)
    {
        std::vector<vekFeature*> cards;
        const i16 player = bridgeGame->GetPlayerIndexAtPosition(static_cast<i16>(position));
        for (BridgeCardActor* card : bridgeDisplay->GetHandList(player).m_cards)
            cards.push_back(card);
        return cards;
    }

    static std::vector<Needed> NeededParts()
    {
        std::vector<Needed> parts;
        for (int position = 0; position < 4; ++position) {
            const std::vector<vekFeature*> cards = InDrawingOrder(Hand(position));
            const std::set<const vekFeature*> own(cards.begin(), cards.end());
            const bool sideways = position % 2 == 0;
            for (size_t i = 0; i < cards.size(); ++i) {
                Rect strip = ScreenRectOf(cards[i]);
                if (i + 1 < cards.size()) {
                    const Rect next = ScreenRectOf(cards[i + 1]);
                    if (sideways)
                        strip.right = std::max(strip.left + 1, next.left);
                    else
                        strip.bottom = std::max(strip.top + 1, next.top);
                }
                // All of South's own strip shows; of the others, each card's corner.
                Rect need = strip;
                if (position != 0)
                    need = {strip.left, strip.top, std::min(strip.right, strip.left + 12),
                            std::min(strip.bottom, strip.top + 22)};
                parts.push_back({"card " + std::to_string(i) + " of the hand at position " + std::to_string(position),
                                 cards[i], need, position, true, own});
            }
        }
        for (i32 seat = 0; seat < 4; ++seat) {
            Character* character = shell->GetCharacter(seat);
            Plaque* plaque = character ? character->GetPlaque() : nullptr;
            if (!plaque || !plaque->IsVisible())
                continue;
            for (vekText* line : {plaque->GetNameText(), plaque->GetSecondLine()}) {
                if (!line || !line->IsVisible())
                    continue;
                const Rect ink = InkRectOf(line);
                if (!IsRectEmpty(ink))
                    parts.push_back({"the plate of seat " + std::to_string(seat) + ", \"" + line->GetText() + "\"",
                                     line, ink, seat, false, {}});
            }
        }
        for (i16 sh = 0; sh < 4; ++sh)
            for (vekView* label : {bridgeDisplay->GetSeatLabel(sh), bridgeDisplay->GetDummyLabel(sh)})
                if (label->IsVisible())
                    // A compass letter is a small glyph in the middle of its cel: its ink counts.
                    parts.push_back({std::string(label == bridgeDisplay->GetSeatLabel(sh) ? "the compass" : "the Dummy") +
                                         " label of player " + std::to_string(sh),
                                     label, label == bridgeDisplay->GetSeatLabel(sh) ? InkRectOf(label) : ScreenRectOf(label),
                                     bridgeGame->GetPlayer(sh).m_shPosition, false, {}});
        // The dealer's marker at the foot of the dealer's figure, its letter: the shell stands it
        // on the top edge of the plate, which covers its last rows in every game.
        if (vekView* marker = bridgeRoom->GetSeatMarker(); marker && marker->IsVisible()) {
            Rect letter = ScreenRectOf(marker);
            letter.bottom = std::min(letter.bottom, letter.top + 15);
            // Its seat: the figure whose foot it stands at.
            i32 position = -1;
            for (i32 seat = 0; seat < 4; ++seat)
                if (Character* character = shell->GetCharacter(seat);
                    character && marker->GetY() == character->GetY() + 68 &&
                    (marker->GetX() == character->GetX() + 2 || marker->GetX() == character->GetX() + 81))
                    position = seat;
            parts.push_back({"the dealer marker", marker, letter, position, false, {}});
        }
        return parts;
    }

    // The window's frame drawn afresh with the main plane and the open planes above it but the
    // ones left out; the window is put back as it was.
    static std::vector<u8> FrameLeavingOut(const std::set<const vekPlane*>& leftOut, bool everyDialog = false)
    {
        VWindow* window = Window();
        const Rect screen{0, 0, 640, 480};
        shell->pMainPlane->DrawCast(screen, true);
        for (i32 i = 0; i < VEKshell->GetPlaneCount(); ++i) {
            vekPlane* plane = VEKshell->GetPlane(i);
            if (plane == shell->pMainPlane || !plane->IsOpen() || plane->GetWindow() != window || everyDialog ||
                leftOut.count(plane))
                continue;
            plane->DrawCast(OffsetRect(screen, -plane->GetX(), -plane->GetY()), true);
        }
        std::vector<u8> rgb = FrameRgb();
        window->InvalidateAll();
        window->UpdateDirtyRects();
        return rgb;
    }
    static std::vector<u8> FrameAsShown() { return FrameLeavingOut({}); }

    static bool SameIn(const std::vector<u8>& a, const std::vector<u8>& b, const Rect& rect)
    {
        const Rect r = IntersectRects(rect, {0, 0, 640, 480});
        for (i32 y = r.top; y < r.bottom; ++y)
            for (i32 x = r.left; x < r.right; ++x)
                for (i32 c = 0; c < 3; ++c) {
                    const size_t k = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 3 + static_cast<size_t>(c);
                    if (a[k] != b[k])
                        return false;
                }
        return true;
    }

    static std::string Planes(const Rect& rect)
    {
        std::string names;
        for (i32 i = 0; i < VEKshell->GetPlaneCount(); ++i) {
            vekPlane* plane = VEKshell->GetPlane(i);
            const Rect r{plane->GetX(), plane->GetY(), plane->GetX() + plane->GetWidth(), plane->GetY() + plane->GetHeight()};
            if (plane != shell->pMainPlane && plane->IsOpen() && !IsRectEmpty(IntersectRects(r, rect)))
                names += " the plane at (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")";
        }
        return names;
    }

    // Every needed part that something is drawn over: on the table (a later feature), or a
    // dialog's picture (the pixels differ from the table's alone), unless `mayLieUnder` lets the
    // part lie under the dialogs at this step.
    void ExpectShown(const std::string& when, const std::function<bool(const Needed&)>& mayLieUnder = nullptr)
    {
        const std::vector<Needed> parts = NeededParts();
        ASSERT_FALSE(parts.empty());
        const std::vector<u8> shown = FrameAsShown();
        const std::vector<u8> table = FrameLeavingOut({}, true);
        for (const Needed& part : parts) {
            for (const std::string& what : CoveringFeatures(part.feature, part.rect, part.own))
                if (what.rfind("a plane", 0) != 0)
                    ADD_FAILURE() << when << ": " << part.what << " at (" << part.rect.left << ", " << part.rect.top
                                  << ") lies under " << what;
            if (!SameIn(shown, table, part.rect) && !(mayLieUnder && mayLieUnder(part)))
                ADD_FAILURE() << when << ": " << part.what << " at (" << part.rect.left << ", " << part.rect.top
                              << ") lies under" << Planes(part.rect);
        }
    }

    // The frame at twice its size, each pixel a square of four, as <build>/review/<name>.png.
    bool WriteDoubleFrame(const std::string& name)
    {
        const std::vector<u8> rgb = FrameAsShown();
        if (rgb.size() != 640u * 480u * 3u)
            return false;
        std::vector<u8> twice(rgb.size() * 4);
        for (size_t y = 0; y < 960; ++y)
            for (size_t x = 0; x < 1280; ++x)
                for (size_t c = 0; c < 3; ++c)
                    twice[(y * 1280 + x) * 3 + c] = rgb[((y / 2) * 640 + x / 2) * 3 + c];
        const std::string folder = m_programFolder + "/review";
        std::filesystem::create_directories(folder);
        return WritePngFile(folder + "/" + name + ".png", twice.data(), 1280, 960, 3);
    }

    static Rect PlaneRect(const vekPlane* plane)
    {
        return {plane->GetX(), plane->GetY(), plane->GetX() + plane->GetWidth(), plane->GetY() + plane->GetHeight()};
    }

    // The bid box open for the seat at that position, with the live auction beside it: every
    // part the player needs shows but the other seats' hands under the box (and, with the box at
    // its second place, East's plate, letter and marker under it), and the auction's headers and
    // calls show whole.
    void ExpectCallShown(const std::string& when, bool right, i32 caller)
    {
        BridgeCallDialog* box = Box(right);
        BridgeAuctionDialog* grid = Host().GetAuctionDialog(false, false);
        ASSERT_TRUE(box && box->IsOpen() && grid && grid->IsOpen());
        const Rect boxRect = PlaneRect(box);
        // The dealer marker of West or North stands at the figure's foot, under the first box as
        // the figure itself.
        const vekFeature* marker = bridgeRoom->GetSeatMarker();
        ExpectShown(when, [&](const Needed& part) {
            return (part.hand && part.position != caller && Overlap(part.feature, box)) ||
                   (right && !part.hand && part.position == RIGHT && Overlap(part.feature, box)) ||
                   (!right && part.feature == marker && (part.position == LEFT || part.position == TOP) &&
                    Overlap(part.feature, box));
        });
        const std::vector<u8> shown = FrameAsShown();
        const std::vector<u8> noBox = FrameLeavingOut({box});
        std::vector<vekText*> texts;
        for (i32 c = 0; c < 4; ++c) {
            texts.push_back(grid->GetHeader(c));
            for (i32 r = 0; r < 5; ++r)
                texts.push_back(grid->GetCallText(r, c));
        }
        for (vekText* text : texts)
            if (text->IsVisible()) {
                EXPECT_TRUE(SameIn(shown, noBox, InkRectOf(text)))
                    << when << ": the auction's \"" << text->GetText() << "\" lies under the bid box";
            }
        // Beside the box at its first place the auction's picture clears the box entirely (at the
        // second the box lies over the auction's right edge, beyond its last calls).
        if (!right) {
            EXPECT_TRUE(SameIn(shown, FrameLeavingOut({grid}), boxRect)) << when << ": the auction runs into the box";
        }
    }

    // The box as a player reads it: every text whole and inside the frame, and the grid of bids
    // as far in from the frame on the right as on the left, at its first place beside the auction.
    void ExpectBidBoxTidy(const std::string& when)
    {
        BridgeCallDialog* box = Box(false);
        ASSERT_TRUE(box && box->IsOpen());
        EXPECT_EQ(box->GetX(), 0);
        EXPECT_EQ(box->GetY(), 0);
        ExpectTidy(box, when + ": the bid box", kBidBoxFrame);
        i32 left = box->GetWidth(), right = 0;
        for (i32 i = 3; i < BRIDGE_CALL_COUNT; ++i) {
            const Rect& r = box->GetButton(i)->GetRect();
            left = std::min(left, r.left);
            right = std::max(right, r.right);
        }
        const i32 leftMargin = left - kBidBoxFrame, rightMargin = box->GetWidth() - kBidBoxFrame - right;
        EXPECT_EQ(leftMargin, rightMargin) << when << ": the bids run from x " << left << " to " << right;
        EXPECT_GE(leftMargin, kBidGridMargin) << when;
        // The title stands in its band, the band's gold rule whole under it: drawn with and
        // without the title, the rows down to the rule are the same.
        vekText* title = nullptr;
        const vekList& cast = box->GetCast();
        for (i32 i = 0; i < cast.Size(); ++i)
            if (auto* text = dynamic_cast<vekText*>(static_cast<vekFeature*>(cast.At(i)));
                text && text->IsVisible() && std::string(text->GetText()) == GetText(kTextBidBoxTitle))
                title = text;
        ASSERT_NE(title, nullptr) << when;
        ExpectTitleCentred(box, title, kBidBoxFrame, kBidBoxBandRule, when + ": the bid box's title");
        const Rect boxRect = PlaneRect(box);
        const std::vector<u8> shown = FrameAsShown();
        title->Hide();
        const std::vector<u8> untitled = FrameAsShown();
        title->Show();
        const Rect band{boxRect.left, boxRect.top, boxRect.right, boxRect.top + kBidBoxBandRule - kTitleFeetClear};
        const Rect feet{boxRect.left, band.bottom, boxRect.right, boxRect.top + kBidBoxBandRule + 1};
        EXPECT_FALSE(SameIn(shown, untitled, band)) << when << ": the title is not drawn in its band";
        EXPECT_TRUE(SameIn(shown, untitled, feet)) << when << ": the title's letters reach the band's gold rule";
    }

    // The score sheet as a player reads it: every text and rule inside the gold rule, the grid
    // of both columns with a margin to it, the title in its band and everything else below it.
    void ExpectScoreSheetTidy(BridgeRubberScoreDialog* sheet, const std::string& when)
    {
        ASSERT_TRUE(sheet && sheet->IsOpen());
        ExpectTidy(sheet, when);
        ExpectTitleCentred(sheet, sheet->GetTitleText(), kDialogInset, kDialogTitleBandEnd, when + ": the title");
        const i32 limit = sheet->GetWidth() - kDialogInset - kSheetGridMargin;
        const i32 gridLeft = sheet->GetValue(0, 0)->GetLeft();
        for (i32 row = 0; row < BRIDGE_SHEET_ROWS; ++row) {
            vekText* cell = sheet->GetValue(1, row);
            EXPECT_LE(cell->GetLeft() + cell->GetBoxWidth(), limit) << when << ": the They cell of row " << row;
        }
        const vekList& cast = sheet->GetCast();
        for (i32 i = 0; i < cast.Size(); ++i) {
            auto* feature = static_cast<vekFeature*>(cast.At(i));
            if (!feature->IsVisible())
                continue;
            // Below the title band: the headers and every row.
            if (auto* text = dynamic_cast<vekText*>(feature); text && text != sheet->GetTitleText()) {
                std::vector<std::string> unused;
                const Rect ink = textfit::CheckText(text, &unused);
                EXPECT_TRUE(IsRectEmpty(ink) || ink.top > kDialogTitleBandEnd)
                    << when << ": \"" << text->GetText() << "\" reaches into the title band at " << textfit::Where(ink);
            }
            auto* rule = dynamic_cast<vekRect*>(feature);
            if (rule && rule->GetRect().left >= gridLeft) {
                EXPECT_LE(rule->GetRect().right, limit)
                    << when << ": a rule of the grid at " << textfit::Where(rule->GetRect());
            }
        }
    }

    static bool Overlap(const vekFeature* feature, const vekPlane* plane)
    {
        return !IsRectEmpty(IntersectRects(ScreenRectOf(feature), PlaneRect(plane)));
    }

    // The human's card: the first legal one, by right click; the table settles before the next.
    void PlayFirstLegalCard()
    {
        BridgeCardActor* card = FirstLegalCard();
        ASSERT_NE(card, nullptr);
        RightClickShownCard(card);
        Tick();
    }
};

TEST_F(BridgeTableLayout, TheBidBoxAtItsFirstPlaceLeavesThePlatesTheAuctionAndSouthsHandClear)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    ExpectCallShown("the first call", false, BOTTOM);
    ExpectBidBoxTidy("the first call");
    EXPECT_TRUE(WriteDoubleFrame("bridge-layout-bid-box"));
    // A second round of calls in the grid, the box open again.
    Key(13);
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    ExpectCallShown("the second call", false, BOTTOM);
    ExpectBidBoxTidy("the second call");
}

TEST_F(BridgeTableLayout, TheDealerMarkerAtEverySeatLeavesTheLettersAndPlatesClear)
{
    MakeShell();
    EnterBridge();
    ASSERT_EQ(WaitForHuman(), Turn::Call);
    const BridgeSeat dealer = Engine().GetCurrentRubber().GetCurrentDealer();
    for (i32 seat = 0; seat < 4; ++seat) {
        // The marker as it stands when the seat at that position deals.
        bridgeRoom->ShowSeatMarker(seat);
        ExpectCallShown("the dealer at position " + std::to_string(seat), false, BOTTOM);
    }
    bridgeRoom->ShowSeatMarker(bridgeGame->GetPlayerAtSeat(dealer).m_shSeat);
}

class BridgeTableLayoutAllHands : public BridgeTableLayout {};

TEST_F(BridgeTableLayoutAllHands, TheBidBoxAtItsSecondPlaceLeavesTheAuctionsCallsAndTheCallersHandClear)
{
    // With all four hands the second box serves West and North, the auction beside it.
    MakeShell(0, 0, 2);
    EnterBridge();
    bool seen = false;
    for (int guard = 0; guard < 12 && !seen; ++guard) {
        const Turn turn = WaitForHuman();
        ASSERT_TRUE(turn == Turn::Call || turn == Turn::CallRight);
        if (turn == Turn::CallRight) {
            seen = true;
            ExpectCallShown("a call for the left or top seat", true, static_cast<i32>(bridgeFlow->GetActiveSeat()));
            EXPECT_TRUE(WriteDoubleFrame("bridge-layout-bid-box-second-place"));
            break;
        }
        ExpectCallShown("a call for the bottom or right seat", false, static_cast<i32>(bridgeFlow->GetActiveSeat()));
        Key(13);
        Tick();
    }
    EXPECT_TRUE(seen);
}

TEST_F(BridgeTableLayout, ThePlayWithDummyOnEachSideTheReviewAndTheScoreSheet)
{
    MakeShell();
    EnterBridge();
    std::set<i32> dummies;
    bool reviewed = false, sheetSeen = false;
    // The computers' auctions decide where the other dummies sit: deals enough that each side
    // comes up.
    for (int deal = 0; deal < 48 && !(dummies.size() == 4 && sheetSeen); ++deal) {
        bool called = false, dealOver = false;
        for (int guard = 0; guard < 400 && !dealOver; ++guard) {
            const Turn turn = WaitForHuman();
            ASSERT_NE(turn, Turn::Timeout) << "state " << bridgeFlow->GetState();
            if (turn == Turn::Call) {
                // South declares (North is dummy) once; else the computers bid.
                BridgeCall seven;
                BridgeCallFromIndex(kSevenNotrump, seven);
                if (!called && !dummies.count(TOP) && Engine().GetCurrentAuction().IsCallLegal(seven))
                    ClickCall(false, kSevenNotrump);
                else
                    Key(13);
                called = true;
                Tick();
                continue;
            }
            if (turn == Turn::Sheet) {
                if (!sheetSeen && reviewed) {
                    sheetSeen = true;
                    // The sheet stands over the middle of the table; what lies outside it shows.
                    const Rect sheet = PlaneRect(Sheet());
                    ExpectShown("the score sheet", [&](const Needed& part) {
                        return !IsRectEmpty(IntersectRects(part.rect, sheet));
                    });
                    ExpectScoreSheetTidy(Sheet(), "the score sheet");
                    EXPECT_TRUE(WriteDoubleFrame("bridge-layout-score-sheet"));
                }
                Click(Sheet()->GetOkay());
                Tick();
                dealOver = true;
                continue;
            }
            i32 dummy = -1;
            for (i16 sh = 0; sh < 4; ++sh)
                if (bridgeDisplay->GetDummyLabel(sh)->IsVisible())
                    dummy = bridgeGame->GetPlayer(sh).m_shPosition;
            if (dummy >= 0 && dummies.insert(dummy).second) {
                ASSERT_TRUE(Host().GetPlaySummary(false) && Host().GetPlaySummary(false)->IsOpen());
                ExpectShown("the play with dummy at position " + std::to_string(dummy));
                EXPECT_TRUE(WriteDoubleFrame("bridge-layout-dummy-at-position-" + std::to_string(dummy)));
            } else if (dummy >= 0 && dummies.size() < 4) {
                // A dummy seen before: on to the next deal.
                bridgeRoom->OnRedeal();
                Tick();
                dealOver = true;
                continue;
            }
            PlayFirstLegalCard();
            // The deal's review: all four hands face up before the sheet.
            if (!reviewed && dummies.size() == 4 &&
                RunUntil([] { return bridgeFlow->GetState() == 42 || bridgeGame->IsHumanCardAwaited(); }, 2000) &&
                bridgeFlow->GetState() == 42) {
                reviewed = true;
                ExpectShown("the deal's review");
                EXPECT_TRUE(WriteDoubleFrame("bridge-layout-review"));
            }
        }
    }
    EXPECT_EQ(dummies.size(), 4u);
    EXPECT_TRUE(reviewed);
    EXPECT_TRUE(sheetSeen);
}

// West holds every top card and declares, East's dummy comes down beside its plate.
const char* const kWestDeclares =
    "SkipMovie=1\n"
    "BridgeDealer=0\n"
    "BridgeWestHand=AS KS QS JS AH KH QH AD KD QD AC KC QC\n"
    "BridgeSouthHand=10S 9S 8S 2S JH 10H 9H JD 10D 9D JC 10C 9C\n"
    "BridgeNorthHand=7S 6S 5S 8H 7H 6H 8D 7D 6D 8C 7C 6C 5C\n"
    "BridgeEastHand=4S 3S 5H 4H 3H 2H 5D 4D 3D 2D 4C 3C 2C\n";

class BridgeTableLayoutLongestNames : public BridgeTableLayout {
protected:
    BridgeTableLayoutLongestNames() : BridgeTableLayout(kWestDeclares)
    {
        // The characters take West, North and East in turn: the longest name goes to East.
        m_shellStarted = [this] {
            std::vector<i32> ids;
            for (i32 i = 0; i < shell->GetNumAICharacters(); ++i)
                ids.push_back(shell->GetAICharacterId(i));
            std::stable_sort(ids.begin(), ids.end(), [](i32 a, i32 b) {
                return std::strlen(shell->GetCharacterName(a)) > std::strlen(shell->GetCharacterName(b));
            });
            std::rotate(ids.begin(), ids.begin() + 1, ids.begin() + 3);
            SeatCharacters(ids);
        };
    }
};

TEST_F(BridgeTableLayoutLongestNames, EastsDummyLeavesTheLongestNameOnItsPlateClear)
{
    MakeShell();
    EnterBridge();
    Character* east = shell->GetCharacter(RIGHT);
    ASSERT_NE(east, nullptr);
    for (i32 i = 0; i < shell->GetNumAICharacters(); ++i)
        EXPECT_LE(std::strlen(shell->GetCharacterName(shell->GetAICharacterId(i))),
                  std::strlen(east->GetPlaque()->GetNameText()->GetText()));
    bool seen = false;
    for (int guard = 0; guard < 40 && !seen; ++guard) {
        const Turn turn = WaitForHuman();
        ASSERT_TRUE(turn == Turn::Call || turn == Turn::Card) << "state " << bridgeFlow->GetState();
        if (turn == Turn::Call) {
            Click(Box(false)->GetButton(0));
            Tick();
            continue;
        }
        const i16 player = bridgeGame->GetPlayerIndexAtPosition(RIGHT);
        ASSERT_TRUE(bridgeDisplay->GetDummyLabel(player)->IsVisible());
        seen = true;
        ExpectShown("East's dummy beside \"" + std::string(east->GetPlaque()->GetNameText()->GetText()) + "\"");
        EXPECT_TRUE(WriteDoubleFrame("bridge-layout-east-dummy-longest-name"));
    }
    EXPECT_TRUE(seen);
}

}  // namespace
