// Whole Pinochle games from the program's own entries: the variation dialog's four-handed button
// starts a team-auction game that South plays to its end through the bid box, the trump keys,
// the meld box, right clicks and drags and the standings; the games menu's two-handed entry
// starts two-hand, where South melds after won tricks. The statistics land in the player file.
// Review pictures of every step are kept.
#include "games/pinochle/PinochleRoomInterface.h"
#include "games/pinochle/table/PinochleRoomSupport.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "games/pinochle/PinochleCardActor.h"
#include "games/pinochle/PinochleDisplay.h"
#include "support/OwnHandCoverage.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekSpinBox.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

class PinochleRoomGame : public PinochleRoomTable {
protected:
    // Ann at South at play speed 0 and speech off, computer characters around her; Pinochle's
    // block holds the type.
    void Seat(int type)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->showGettingStarted[PINOCHLE_GAME_ID] = 0;
        u8* block = Block();
        InitPinochleSettings(block);
        SetPinochleSetting(block, PIN_GAME_TYPE, type);
        m_shell->SaveLoggedInPlayer();
        for (i32 seat = 1; seat < 4; ++seat) {
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
            m_shell->GetPlayer(seat)->CreateCharacter(seat + 2, nullptr, true);
        }
        Tick();
    }
    static u8* Block() { return shell->GetLoggedInPlayer()->GetGameBlock(PINOCHLE_GAME_ID); }

    // A picture of the step, the first time it is seen.
    void Picture(const std::string& name)
    {
        if (m_pictures.insert(name).second) {
            Tick();
            EXPECT_TRUE(WriteFrame(name));
            // Whatever South answers, every index and the upper half of her hand show.
            if (name.find("standings") == std::string::npos)
                ExpectOwnHandShown(name, SouthHand(), kOwnHandHalfCard, SouthHand(true));
        }
    }
    // South's cards, or their selection marks.
    static std::vector<vekFeature*> SouthHand(bool marks = false)
    {
        std::vector<vekFeature*> cards;
        const PinochleHand& hand = pinochleGame->Player(pinochleGame->GetPlayerAtPosition(0))->hand;
        for (i32 i = 0; i < hand.Size(); ++i)
            if (PinochleCardActor* actor = pinochleDisplay->Screen()->ActorOf(hand.CardAt(i)))
                cards.push_back(marks ? const_cast<vekView*>(&actor->Mark()) : static_cast<vekFeature*>(actor));
        return cards;
    }

    // The cards of one meld clicked in South's hand; false when she does not hold them all.
    bool Select(const std::vector<std::pair<int, int>>& cards)
    {
        PinochleHand& hand = pinochleGame->Player(0)->hand;
        std::vector<PinochleCard*> chosen;
        for (const auto& [rank, suit] : cards) {
            PinochleCard* card = hand.FindCard(rank, suit);
            if (card == nullptr)
                return false;
            chosen.push_back(card);
        }
        for (PinochleCard* card : chosen)
            if (PinochleCardActor* actor = pinochleDisplay->Screen()->ActorOf(card))
                Click(actor, 5, 12);
        return true;
    }

    // Every kind of meld South might hold, as the cards a player selects for it.
    static std::vector<std::vector<std::pair<int, int>>> MeldCandidates(int trump)
    {
        std::vector<std::vector<std::pair<int, int>>> melds;
        melds.push_back({{ACEHIGH, trump}, {TEN, trump}, {KING, trump}, {QUEEN, trump}, {JACK, trump}});
        for (int rank : {ACEHIGH, KING, QUEEN, JACK})
            melds.push_back({{rank, CLUBS}, {rank, DIAMONDS}, {rank, HEARTS}, {rank, SPADES}});
        melds.push_back({{JACK, DIAMONDS}, {QUEEN, SPADES}});
        for (int suit = CLUBS; suit <= SPADES; ++suit)
            melds.push_back({{KING, suit}, {QUEEN, suit}});
        melds.push_back({{NINE, trump}});
        return melds;
    }

    // South's next legal card, right-clicked or dragged into the middle of the table in turn.
    void PlayByMouse()
    {
        PinochleGame& game = *pinochleGame;
        PinochleHand& hand = game.Player(0)->hand;
        const bool stock = game.GetGameType() == PGT_TWOHANDPINOCHLE && game.trickNumber <= 12;
        for (i32 i = 0; i < hand.Size(); ++i) {
            i16 reason = 0;
            if (!stock && !game.IsLegalPlay(hand.CardAt(i), &reason))
                continue;
            PinochleCardActor* actor = pinochleDisplay->Screen()->ActorOf(hand.CardAt(i));
            ASSERT_NE(actor, nullptr);
            if (m_plays++ % 2 == 0)
                RightClickShownCard(actor);
            else
                DropShownCard(actor, 280, 170);
            ++m_mousePlays;
            return;
        }
    }

    // The box leaves every seat's plate in view: its panel and its two lines.
    static void ExpectClearOfThePlates(const vekDialogBox& box)
    {
        const Rect r{box.GetX(), box.GetY(), box.GetX() + box.GetWidth(), box.GetY() + box.GetHeight()};
        for (i32 seat = 1; seat < 4; ++seat) {
            Character* character = shell->GetCharacter(seat);
            Plaque* plaque = character ? character->GetPlaque() : nullptr;
            if (!plaque)
                continue;
            const Rect panel = OffsetRect(CardRoom::kPlaquePanel, plaque->GetX(), plaque->GetY());
            for (const Rect& plate : {panel, plaque->GetNameText()->GetRect(), plaque->GetSecondLine()->GetRect()})
                EXPECT_FALSE(r.left < plate.right && plate.left < r.right && r.top < plate.bottom && plate.top < r.bottom)
                    << "the box " << RectText(r) << " over the plate of seat " << seat << " " << RectText(plate);
        }
    }

    // One step of South's answers through the dialogs; false when the table waits for nothing
    // of South's.
    bool ActForSouth()
    {
        PinochleGame& game = *pinochleGame;
        PinochleHumanTable& human = Human();
        PinochleBidDialog* bid = human.dialogs.bidDialog;
        if (bid && bid->IsOpen()) {
            // In the first hand South bids the box's lowest bid up to 400 (the first time raised
            // by the spin box), so that she names trump; later she passes.
            if (m_bids++ == 0) {
                Click(bid->SpinBox()->GetIncrementArrow());
                Picture("pinochle_room_auction");
                ExpectClearOfThePlates(*bid);
                Click(bid->BidButton());
            } else if (game.handNumber == 1 && bid->SpinBox()->GetValue() <= 400) {
                Click(bid->BidButton());
            } else {
                Click(bid->PassButton());
            }
            return true;
        }
        if (human.dialogs.trumpDialog) {
            Picture("pinochle_room_trump_dialog");
            int key = 'h';
            if (game.GetGameType() == PGT_DOUBLEPACK && !game.Player(0)->hand.HoldsMarriage(HEARTS))
                key = 's';
            Key(static_cast<u8>(key));
            m_trumpByKey = true;
            return true;
        }
        if (game.meldShowMode == 1 && game.GetGameType() != PGT_TWOHANDPINOCHLE && human.meldBox.IsVisible()) {
            // The box opens with South's melds listed; Accept lays down what it lists.
            const i16 listed = game.Player(0)->meldPoints;
            m_found += listed > 0 ? 1 : 0;
            Picture("pinochle_room_meld_entry");
            Click(&human.meldBox.AcceptButton());
            EXPECT_EQ(game.Player(0)->meldPoints, listed);
            return true;
        }
        if (game.meldShowMode == 1 && human.meldBox.TwoHandButton().IsVisible()) {
            // The first meld she holds, or nothing.
            for (const auto& meld : MeldCandidates(game.trumpSuit))
                if (Select(meld))
                    break;
            Picture("pinochle_room_two_hand_meld");
            Click(&human.meldBox.TwoHandButton());
            ++m_twoHandMelds;
            return true;
        }
        if (game.meldShowMode == 2 && human.meldBox.OkButton().IsEnabled()) {
            Picture("pinochle_room_meld_review");
            // South's melds are laid down, and the rest of her hand stays in view beside them.
            for (vekFeature* card : SouthHand())
                EXPECT_TRUE(card->IsVisible()) << "a card of South's hidden in the review";
            Click(&human.meldBox.OkButton());
            return true;
        }
        PinochleDialogs& dialogs = human.dialogs;
        if (dialogs.standingsDialog || dialogs.fourHandStandingsDialog) {
            Picture(dialogs.standingsDialog ? "pinochle_room_standings" : "pinochle_room_standings_four_hand");
            ++m_standings;
            PressStandingsOk();
            return true;
        }
        if (SouthToPlay()) {
            if (game.Player(1)->cardPlayed && game.Player(2)->cardPlayed)
                Picture("pinochle_room_trick");
            if (game.GetGameType() == PGT_TWOHANDPINOCHLE && game.deck->GetTop() >= 0)
                Picture("pinochle_room_two_hand_stock");
            // Every index and the upper half of her hand, at each size it shrinks to.
            if (!m_handSizes.Seen(InDrawingOrder(SouthHand()).size())) {
                Window()->UpdateAll();
                m_handSizes.Check("South to play", SouthHand(), kOwnHandHalfCard, SouthHand(true));
            }
            PlayByMouse();
            return true;
        }
        return false;
    }

    std::set<std::string> m_pictures;
    OwnHandSizes m_handSizes;
    int m_bids = 0;
    int m_plays = 0;
    int m_mousePlays = 0;
    int m_standings = 0;
    int m_twoHandMelds = 0;
    int m_found = 0;
    bool m_trumpByKey = false;
};

TEST_F(PinochleRoomGame, TheVariationDialogStartsATeamAuctionGamePlayedToItsEnd)
{
    Seat(PGT_TWOHANDPINOCHLE);
    ASSERT_TRUE(shell->GetRoomInterface(PINOCHLE_GAME_ID)->ShowVariationDialog());
    ASSERT_NE(variationDialog, nullptr);
    Ticks(2);
    EXPECT_TRUE(WriteFrame("pinochle_variation_dialog"));
    Click(variationDialog->GetButton(PinochleGameVariationDialog::kFourHanded));
    ASSERT_TRUE(RunUntil([] { return pinochleRoom != nullptr && pinochleGame != nullptr; }, 200));
    EXPECT_EQ(pinochleGame->GetGameType(), PGT_TEAMAUCTION) << "two-hand became the team auction";
    EXPECT_EQ(shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[PINOCHLE_GAME_ID], 4);
    EXPECT_TRUE(pinochleRoom->GetMenuItemEnabled(PIN_MENU_TWO_HANDED));
    EXPECT_FALSE(pinochleRoom->GetMenuItemEnabled(PIN_MENU_FOUR_HANDED));
    ASSERT_TRUE(RunUntil(
        [&] {
            ActForSouth();
            return GetPinochleSetting(Block(), PIN_GAMES_PLAYED) == 1;
        },
        200000));
    // The game is over: South's side won when its score is the higher.
    const int south = pinochleGame->Player(pinochleGame->GetPlayerAtPosition(0))->gameScore;
    const int others = pinochleGame->Player(pinochleGame->GetPlayerAtPosition(1))->gameScore;
    // The last standings, after the game's end.
    ASSERT_TRUE(RunUntil([&] { return ActForSouth() && m_standings > 0 && !Human().dialogs.standingsDialog; }, 2000));
    EXPECT_GT(m_bids, 0);
    EXPECT_TRUE(m_trumpByKey) << "South won the first auction and named trump by its key";
    EXPECT_GT(m_mousePlays, 12);
    EXPECT_GE(m_standings, 2);
    EXPECT_GT(m_found, 0) << "South's melds were listed when her box opened";
    for (const char* picture : {"pinochle_room_auction", "pinochle_room_meld_entry", "pinochle_room_meld_review",
                                "pinochle_room_trick", "pinochle_room_standings"})
        EXPECT_EQ(m_pictures.count(picture), 1u) << picture;
    m_handSizes.ExpectEverySizeSeen(12);
    Player fromFile;
    ASSERT_TRUE(fromFile.Load("user0.log"));
    const u8* saved = fromFile.GetGameBlock(PINOCHLE_GAME_ID);
    EXPECT_EQ(GetPinochleSetting(saved, PIN_GAMES_PLAYED), 1);
    EXPECT_EQ(GetPinochleSetting(saved, PIN_GAMES_WON), south > others ? 1 : 0) << south << " to " << others;
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

TEST_F(PinochleRoomGame, TheGamesMenuStartsTwoHandWhereSouthMeldsAfterWonTricks)
{
    Seat(PGT_DOUBLEPACK);
    ASSERT_TRUE(shell->GetRoomInterface(PINOCHLE_GAME_ID)->DoMenuCommand(PIN_MENU_TWO_HANDED, PIN_MENU));
    ASSERT_TRUE(RunUntil([] { return pinochleRoom != nullptr && pinochleGame != nullptr; }, 200));
    EXPECT_EQ(pinochleGame->GetGameType(), PGT_TWOHANDPINOCHLE);
    EXPECT_FALSE(pinochleRoom->GetMenuItemEnabled(PIN_MENU_TWO_HANDED)) << "greyed while two-hand is played";
    EXPECT_TRUE(pinochleRoom->GetMenuItemEnabled(PIN_MENU_FOUR_HANDED));
    ASSERT_TRUE(RunUntil(
        [&] {
            ActForSouth();
            return m_standings > 0;
        },
        60000));
    EXPECT_GT(m_twoHandMelds, 0) << "South won a trick and melded";
    EXPECT_EQ(m_pictures.count("pinochle_room_two_hand_stock"), 1u);
    EXPECT_EQ(m_pictures.count("pinochle_room_standings"), 1u);
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

TEST_F(PinochleRoomGame, TheOptionsPageAsAPlayerSeesIt)
{
    for (int type : {PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE}) {
        Seat(type);
        ASSERT_TRUE(shell->GetRoomInterface(PINOCHLE_GAME_ID)
                        ->DoMenuCommand(type == PGT_TWOHANDPINOCHLE ? PIN_MENU_TWO_HANDED : PIN_MENU_FOUR_HANDED,
                                        PIN_MENU));
        ASSERT_TRUE(RunUntil([] { return pinochleRoom != nullptr && pinochleGame != nullptr; }, 200));
        ShowSettingsDialog(3);
        ASSERT_NE(settingsDialog, nullptr);
        Ticks(2);
        const std::string name = type == PGT_TWOHANDPINOCHLE ? "pinochle_settings_two_hand" : "pinochle_settings";
        EXPECT_TRUE(WriteFrame(name));
        EXPECT_EQ(textfit::FindOverflowsWhileHovering(settingsDialog, name), std::vector<std::string>{});
        Click(settingsDialog->GetButton(SettingsDialog::kCancelButton));
        Ticks(2);
        EXPECT_EQ(settingsDialog, nullptr);
        DeleteShell();
    }
}

}  // namespace
