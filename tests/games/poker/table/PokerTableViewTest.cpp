// The poker table's views in the real card shell, headless: eight seats with long chip counts,
// two-line plaques, the three markers and five cards each, the dealer marker, thirty chip piles
// and the pot panel. Each seat's views stay inside the window and clear of every other seat's
// and of the pot; the picture is written for review.
#include "PokerScreenSupport.h"
#include "games/poker/table/PokerResources.h"
#include "games/poker/ai/PokerSeats.h"
#include "card/TableText.h"
#include "base/MessageTexts.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Right and bottom count as just past the rectangle, so neighbours that only share an edge do not
// overlap: with a.right and b.left both 100, 100 < 100 is false.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The far edges are exclusive too, so a view ending exactly at 640 or 480 still fits the window.
bool Inside(const Rect& r) { return r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480; }
}  // namespace

using PokerTableView = PokerScreenTest;

TEST_F(PokerTableView, EightSeatsStayInTheirPlaces)
{
    Enter();
    PokerScreenHost host;
    auto game = std::make_unique<PokerGame>(host);
    PokerTableDisplay display(*game);
    // The host's refresh calls do nothing while this is null, so it is set before SetupTable and
    // StartGame run.
    host.display = &display;
    game->SetupTable();
    display.Create();
    game->StartGame();
    for (int seat = 0; seat < 8; ++seat)
        ASSERT_EQ(game->GetPlayer(seat)->GetPlayerType() != PokerPlayer::EMPTYSEAT, true) << seat;

    game->ShuffleForDeal(true);
    const int first = game->GetCurrentPlayer();
    // Forty cards go round one at a time from the current player, the modulo wrapping past seat 7:
    // with first at 5, k = 3 deals to seat 0. Forty over eight seats gives the five each that the
    // hand size check below relies on.
    for (int k = 0; k < 40; ++k)
        game->DealCards(game->GetPlayer((first + k) % 8), 1, false, false, 0, false);
    game->ArrangeHands(-1, true);
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer& player = *game->GetPlayer(seat);
        // Every count has seven digits. Seat 3 gets the round million whose text is compared
        // below, and seat 7 gets 1000000 + 777777 = 1777777, the same figure the text fit check
        // uses.
        player.SetChips(seat == 3 ? 1000000 : 1000000 + 111111 * seat);
        player.ShowChips(false);
        // Every optional view of the seat is switched on at once, so the overlap check meets each
        // seat at its fullest.
        player.SetPlaqueText("Raise", "$2,500");
        player.ShowShowdownMarker();
        player.ShowLowWinMarker(0);
        player.ShowHighWinMarker();
        player.ShowCards(true);
        display.RefreshSeat(seat);
    }
    game->thePot.Initialize(8);
    game->thePot.SetTotalPot(123456);
    const int amounts[] = {3, 10, 60, 250, 700, 2500, 9000, 30000};
    // Thirty additions run through the eight amounts three times and then take the first six
    // again, so piles of every listed amount are laid out. Each addition has to leave its own pile
    // for the count of 30 to hold.
    for (int i = 0; i < 30; ++i)
        game->AddToPot(amounts[i % 8]);
    game->ShowHandsText();
    display.Refresh();
    Ticks(3);
    ASSERT_TRUE(WriteFrame("poker_eight_seats"));

    EXPECT_EQ(display.Seat(3).chipsText->GetText(), std::string("$1,000,000"));
    EXPECT_TRUE(display.potPanel->IsVisible());
    EXPECT_EQ(game->GetChipPileCount(), 30);

    // The pot: its panel and every pile's place.
    std::vector<Rect> pot = {display.potPanel->GetRect()};
    // Together with the panel this makes 31 rectangles that no seat's view may touch.
    for (int i = 0; i < 30; ++i)
        pot.push_back(display.chipViews[static_cast<size_t>(i)]->GetRect());
    for (const Rect& r : pot)
        EXPECT_TRUE(Inside(r));

    std::vector<std::vector<Rect>> seats(8);
    for (int seat = 0; seat < 8; ++seat) {
        PokerSeatDisplay& views = display.Seat(seat);
        // Only views that must keep clear of other seats are gathered. A seat's own views may
        // cover each other, as a plaque and its text lines do, so they are never compared among
        // themselves.
        std::vector<vekFeature*> features = {views.chipsText, views.plaqueView, views.plaqueText[0], views.plaqueText[1]};
        for (vekView* marker : views.markers)
            features.push_back(marker);
        for (const PokerCard* card : game->GetPlayer(seat)->GetHand())
            features.push_back(display.CardActor(card));
        // A short hand would leave fewer cards to check and let the overlap test pass on less than
        // a full seat.
        ASSERT_EQ(game->GetPlayer(seat)->GetHand().size(), 5u);
        for (vekFeature* feature : features) {
            // This has to be an ASSERT, since the lines after it dereference the pointer.
            ASSERT_NE(feature, nullptr);
            EXPECT_TRUE(feature->IsVisible()) << "seat " << seat;
            EXPECT_TRUE(Inside(feature->GetRect())) << "seat " << seat << " at " << feature->GetRect().left << ","
                                                    << feature->GetRect().top;
            seats[static_cast<size_t>(seat)].push_back(feature->GetRect());
        }
    }
    for (int a = 0; a < 8; ++a) {
        for (const Rect& r : seats[static_cast<size_t>(a)]) {
            for (int b = 0; b < 8; ++b) {
                // Without this skip each rectangle would be compared with itself and always
                // overlap.
                if (b == a)
                    continue;
                for (const Rect& other : seats[static_cast<size_t>(b)]) {
                    EXPECT_FALSE(Overlap(r, other)) << "seats " << a << " and " << b;
                }
            }
            for (const Rect& p : pot)
                EXPECT_FALSE(Overlap(r, p)) << "seat " << a << " and the pot";
        }
    }

    // The seat points by the table's half: left seats lay out rightwards, right seats leftwards.
    for (int seat = 0; seat < 8; ++seat) {
        const PokerPlayer& player = *game->GetPlayer(seat);
        // With an anchor x of 100, a left seat has its cards at 186, first name at 202 and first
        // marker at 190; with 600, a right seat has them at 525, 511 and 595. The cards' y is 79
        // above the anchor on both sides.
        const i32 px = GetPokerSeatAnchorX(seat), py = GetPokerSeatAnchorY(seat);
        const bool left = kPokerSeatX[seat] <= 320;
        EXPECT_EQ(player.nCardX, left ? px + 86 : px - 75) << seat;
        EXPECT_EQ(player.nCardY, py - 79) << seat;
        EXPECT_EQ(player.nNameX[0], left ? px + 102 : px - 89) << seat;
        EXPECT_EQ(player.nMarkerX[0], left ? px + 90 : px - 5) << seat;
    }

    // The longest texts a seat and the pot show fit their boxes.
    const Rect window{0, 0, 640, 480};
    const std::vector<std::string> none;
    // TextOverflow returns a list of complaints, so an empty list means the text fits.
    for (const std::string& chips : {std::string(GetText(POKER_TEXT_BROKE)), std::string("$1,777,777"), std::string("???")})
        EXPECT_EQ(TextOverflow(display.Seat(7).chipsText, chips, window, "chips"), none);
    EXPECT_EQ(TextOverflow(display.Seat(0).plaqueText[0], "Raise", window, "plaque"), none);
    EXPECT_EQ(TextOverflow(display.handsText, FormatTableText(GetText(POKER_TEXT_HANDS_OF), {"50", "50"}), window, "hands"),
              none);
    EXPECT_EQ(TextOverflow(display.handsText, GetText(POKER_TEXT_HANDS_NO_LIMIT), window, "hands"), none);

    // The chip pictures are the sizes the table lays them out by.
    for (int i = 0; i < 8; ++i) {
        i32 w = 0, h = 0;
        // The size comes from the picture itself through a probe view. A chip picture redrawn at
        // another size fails here until kPokerChipPileSizes follows it.
        host.GetPictureSize(POKER_VIEW_CHIPS_FIRST + i, &w, &h);
        EXPECT_EQ(w, kPokerChipPileSizes[i].width);
        EXPECT_EQ(h, kPokerChipPileSizes[i].height);
    }
    // Locals are destroyed in reverse order, display first, then game, then host. Clearing the
    // pointer keeps a late refresh from reaching a display that is gone.
    host.display = nullptr;
}

TEST_F(PokerTableView, StatisticsSurviveThePlayerFile)
{
    // Enter also gives the logged-in player a default Poker block, which the settings calls below
    // write to and read from.
    Enter();
    PokerHeadlessHost host;
    PokerGame game(host);
    game.SetupTable();
    game.StartGame();
    Player* ann = m_shell->GetLoggedInPlayer();
    PokerSettings settings;
    settings.nGameLength = 2;
    settings.nGamesPlayed = 7;
    settings.nGamesWon = 3;
    settings.lNetWinnings = -12000;
    // The earlier totals must be in the block before CheckGameOver, which is expected to add to
    // what it finds there.
    WritePokerSettings(settings, ann->GetGameBlock(POKER_GAME_ID), POKER_SETTINGS_SIZE);
    game.GetPlayer(0)->SetChips(3200);
    // With every other seat at zero the human is the only one left with money, so the game is over
    // and counts as won.
    for (int seat = 1; seat < 8; ++seat)
        game.GetPlayer(seat)->SetChips(0);
    ASSERT_TRUE(game.CheckGameOver());

    const PokerSettings after = ReadPokerSettings(ann->GetGameBlock(POKER_GAME_ID), POKER_SETTINGS_SIZE);
    // Played goes from 7 to 8 and won from 3 to 4, yet the net drops by 1800, from -12000 to
    // -13800: a won game can still lower the winnings.
    EXPECT_EQ(after.nGamesPlayed, 8);
    EXPECT_EQ(after.nGamesWon, 4);
    EXPECT_EQ(after.lNetWinnings, -13800);
    Player reread;
    reread.Reset(0, 2);
    // The test never saves the player itself, so the file read back matches only if the result was
    // already written out by this point.
    ASSERT_TRUE(reread.Load(ann->GetUserFileName()));
    // The size is asserted first because the comparison below reads 16 bytes from each block.
    ASSERT_EQ(reread.GetGameBlockSize(POKER_GAME_ID), 16);
    EXPECT_EQ(std::vector<u8>(reread.GetGameBlock(POKER_GAME_ID), reread.GetGameBlock(POKER_GAME_ID) + 16),
              std::vector<u8>(ann->GetGameBlock(POKER_GAME_ID), ann->GetGameBlock(POKER_GAME_ID) + 16));
}
