// A whole six-hand game from the games menu's Skat entry, South answering every dialog as a
// player does: a raise on the spin box, a hold, passes, the skat picked up and two cards laid
// into the tray by drag and by right click, a hand game with an announcement, an open Null, the
// score sheet's OK after each hand. The deals are preset so that each of those moments comes;
// the computer players pass where the moment needs South to win the auction. South wins: the
// game-over title, the celebration, and the statistics in the player file. A picture of every
// dialog and phase is kept for review.
#include "SkatRoomSupport.h"

#include "games/skat/SkatBidDialog.h"
#include "games/skat/SkatContractDialog.h"
#include "games/skat/SkatDialogResources.h"
#include "games/skat/SkatExchangeScript.h"
#include "games/skat/SkatPickupDialog.h"
#include "games/skat/SkatSettings.h"
#include "shell/Player.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

#include <set>

namespace {

enum class Bidding { Raise, Bid, HoldThenPass, Pass };

// One deal: the dealer, South's cards, the skat and West's (East holds the rest), how South
// bids and, when South declares, the choices in the pick-up and contract dialogs.
struct Deal {
    const char* name;
    int dealer;
    const char* south;
    const char* skat;
    const char* west;
    bool computersPass;
    Bidding bidding;
    bool pickUp;
    i32 contractButton;
    i32 announcementButton;  // 0: none chosen
};

// South's hands win where South declares; West's second hand bids hearts with two jacks.
constexpr Deal kDeals[] = {
    {"clubs after a raise", 1, "JC JS JH JD AC 10C KC QC AS 10S", "7H 8H", nullptr, true, Bidding::Raise, true, 4, 0},
    {"a hold", 2, "JH JD AD 10D KD QD 9D AC 10C 7S", "9S 8S", "JC JS AH 10H KH QH 9H 8H AS KS", false,
     Bidding::HoldThenPass, true, 1, 0},
    {"grand from the hand, Schneider announced", 2, "JC JS JH JD AC 10C KC AS 10S AH", "7D 8D", nullptr, true,
     Bidding::Bid, false, 5, 8},
    {"open Null", 0, "7C 8C 9C 7S 8S 9S 7H 8H 9H 7D", "8D 9D", nullptr, true, Bidding::Bid, true, 6, 10},
    {"passed in", 1, "7C 8C 9C 7S 8S 9S 7H 8H 9H 7D", "8D 9D", nullptr, true, Bidding::Pass, true, 0, 0},
    {"spades", 2, "JC JS JH AS 10S KS QS 9S AC AD", "7H 8H", nullptr, true, Bidding::Bid, true, 2, 0},
    {"diamonds", 2, "JC JS JD AD 10D KD QD 9D AH AC", "7S 8S", nullptr, true, Bidding::Bid, true, 1, 0},
};

std::vector<std::string> Words(const char* text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char* c = text; c && *c; ++c) {
        if (*c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t count)
{
    std::string text;
    for (size_t i = from; i < from + count && i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

class SkatWholeGame : public SkatRoomTable {
protected:
    // The deal's cards as the settings file's preset keys, for the next deal's end.
    void Preset(const Deal& deal)
    {
        std::set<std::string> taken;
        for (const char* cards : {deal.south, deal.skat, deal.west})
            for (const std::string& card : Words(cards))
                taken.insert(card);
        std::vector<std::string> rest;
        for (const char* suit : {"C", "S", "H", "D"})
            for (const char* rank : {"7", "8", "9", "10", "J", "Q", "K", "A"})
                if (!taken.count(std::string(rank) + suit))
                    rest.push_back(std::string(rank) + suit);
        const std::string west = deal.west ? deal.west : Join(rest, 0, 10);
        const std::string east = Join(rest, deal.west ? 0 : 10, 10);
        VIniFile* ini = application->GetIniFile();
        ini->WriteString("SkatSouthHand", deal.south);
        ini->WriteString("SkatWestHand", west.c_str());
        ini->WriteString("SkatEastHand", east.c_str());
        ini->WriteString("SkatSkat", deal.skat);
        ini->WriteString("SkatDealer", std::to_string(deal.dealer).c_str());
    }

    // A new deal has begun: its preset and whether the computer players pass.
    void NoteDeal()
    {
        const i32 stage = skatState->GetGameStage();
        if (stage == SKAT_GS_DEAL_CARDS && m_lastStage >= 0 && m_lastStage != SKAT_GS_DEAL_CARDS) {
            ++m_deal;
            ASSERT_LT(m_deal, std::size(kDeals)) << "more deals than planned";
            Preset(kDeals[m_deal]);
        }
        if (m_deal < std::size(kDeals))
            skatGame->forceRamsch = kDeals[m_deal].computersPass ? 1 : 0;
        m_lastStage = stage;
    }

    const Deal& Current() const { return kDeals[m_deal]; }

    void Bid()
    {
        SkatBidDialog& dialog = *skatDialogs->bid;
        const bool holding = dialog.bidButton->GetLabelText() &&
                             std::string(dialog.bidButton->GetLabelText()) == GetText(SKAT_TEXT_HOLD_BUTTON);
        switch (Current().bidding) {
        case Bidding::Raise:
            ASSERT_TRUE(dialog.spinBox->IsVisible());
            Click(dialog.spinBox->GetIncrementArrow());
            Click(dialog.spinBox->GetIncrementArrow());
            EXPECT_EQ(dialog.spinBox->GetValue(), 22);
            Picture("skat-whole-bid-raise", true);
            Click(dialog.bidButton);
            EXPECT_EQ(skatState->GetBid(), 22);
            ++raises;
            break;
        case Bidding::Bid: Click(dialog.bidButton); break;
        case Bidding::HoldThenPass:
            if (holding && holds == 0) {
                Picture("skat-whole-bid-hold", true);
                Click(dialog.bidButton);
                ++holds;
                break;
            }
            [[fallthrough]];
        case Bidding::Pass:
            Picture("skat-whole-bid-pass", true);
            Click(dialog.GetButton(SkatBidDialog::kPassButton));
            ++passes;
            break;
        }
    }

    void PickUp()
    {
        Picture("skat-whole-pickup", true);
        Click(skatDialogs->pickup->GetButton(Current().pickUp ? 1 : 2));
        Current().pickUp ? ++pickUps : ++handGames;
    }

    // The skat's two cards go back: the first dragged into the tray, the second right-clicked;
    // then the tray's OK.
    void LayAwayByHand()
    {
        CardCode cards[2] = {};
        for (int i = 0; i < 2; ++i) {
            int rank = 0, suit = 0;
            ASSERT_TRUE(ParseCard(Current().skat, i, &rank, &suit));
            cards[i] = MakeCard(rank, suit);
        }
        Picture("skat-whole-skat-picked-up", true);
        Use(cards[0], true, SkatTray::GetArea().left + 20, SkatTray::GetArea().top + 20);
        Ticks(2);
        Use(cards[1], false, 0, 0);
        Ticks(2);
        ASSERT_EQ(skatDisplay->tray->GetNumberCardsInTray(), 2);
        Picture("skat-whole-tray", true);
        Click(skatDisplay->tray->okButton);
        ++layAways;
    }

    void Declare()
    {
        SkatContractDialog& dialog = *skatDialogs->contract;
        Click(dialog.GetRadioButton(Current().contractButton, SkatContractDialog::kContractGroup));
        if (Current().announcementButton) {
            vekRadioButton* announce = dialog.GetRadioButton(Current().announcementButton, SkatContractDialog::kAnnounceGroup);
            EXPECT_TRUE(announce->IsEnabled());
            Click(announce);
            Picture(Current().contractButton == 6 ? "skat-whole-contract-null-open" : "skat-whole-contract-announced",
                    true);
        } else {
            Picture("skat-whole-contract", true);
        }
        Click(dialog.playButton);
        ++declared;
        announced += skatState->GetAnnouncements() != 0;
        openNulls += skatState->GetContract() == SKATCT_NULL && skatState->GetAnnouncements() == SKATA_NULL_OPEN;
    }

    // South's answer where the table waits on South.
    void Act()
    {
        const i32 stage = skatState->GetGameStage();
        if (skatDialogs->bid && skatDialogs->bid->IsOpen())
            Bid();
        else if (skatDialogs->pickup && skatDialogs->pickup->IsOpen())
            PickUp();
        else if (stage == SKAT_GS_EXCHANGE_SKAT && skatDisplay->tray->IsVisible())
            LayAwayByHand();
        else if (skatDialogs->contract && skatDialogs->contract->IsOpen())
            Declare();
        else if (stage == SKAT_GS_PLAYING)
            SouthMoves(++m_plays % 2 == 0);
    }

    int raises = 0, holds = 0, passes = 0, pickUps = 0, handGames = 0, layAways = 0, declared = 0, announced = 0,
        openNulls = 0, sheets = 0;
    size_t m_deal = 0;

private:
    i32 m_lastStage = -1;
    int m_plays = 0;
};

TEST_F(SkatWholeGame, SouthPlaysASixHandGameThroughEveryDialogAndWins)
{
    StartShell();
    GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
    settings->playDelay = 0;
    settings->showGettingStarted[SKAT_GAME_ID] = 0;
    settings->speechOn = 0;
    settings->animationsOn = 1;
    Set(SKAT_GAME_TYPE, SKAT_GAMETYPE_HANDS);
    Set(SKAT_NUM_HANDS, 6);
    Set(SKAT_RAMSCH_VERSION, SKATR_NONE);
    Set(SKAT_ALLOW_FINISH_EARLY, 1);
    pictures = true;
    checkOwnHand = true;
    Preset(kDeals[0]);
    Tick();
    // The games menu's Skat entry starts the game.
    ASSERT_TRUE(shell->GetRoomInterface(SKAT_GAME_ID)->DoMenuCommand(SKAT_TEXT_BASE, 100011));
    ASSERT_TRUE(RunUntil([] { return skatRoom != nullptr && skatState != nullptr; }, 200));

    bool celebrated = false, gameOverSheet = false;
    int celebrationTicks = 0;
    std::string gameOverTitle;
    for (int i = 0; i < 60000 && !gameOverSheet; ++i) {
        NoteDeal();
        Picture("skat-whole-deal", skatState->GetGameStage() == SKAT_GS_DEAL_CARDS && skatState->GetPlayerHandSize(0) == 5);
        if (SkatExchangeSkatScript* exchange = dynamic_cast<SkatExchangeSkatScript*>(Running()))
            Picture("skat-whole-skat-to-its-owner", exchange->GetState() == 2 && skatState->GetGameStage() == SKAT_GS_SCORING);
        if (skatRoom->GetWinAnimation()) {
            celebrated = true;
            Picture("skat-whole-celebration", ++celebrationTicks == 30);
        }
        if (ScoreSheetOpen() && !skatRoom->IsBusy() && !skatRoom->IsFlowPending()) {
            ++sheets;
            if (skatState->IsGameOver()) {
                gameOverSheet = true;
                gameOverTitle = skatDialogs->score->GetTitleLine()->GetText() ? skatDialogs->score->GetTitleLine()->GetText() : "";
                Picture("skat-whole-game-over", true);
                break;
            }
            Picture("skat-whole-score-sheet", true);
            Click(skatDialogs->score->GetOkButton());
        } else if (SouthToAct() || (Idle() && skatState->GetGameStage() == SKAT_GS_EXCHANGE_SKAT &&
                                    skatDisplay->tray->IsVisible())) {
            // Every index and the upper half of South's hand, at each size it shrinks to.
            if (!ownHandSizes.Seen(InDrawingOrder(SouthHand()).size())) {
                Window()->UpdateAll();
                ownHandSizes.Check("South to act", SouthHand(), kOwnHandHalfCard);
            }
            Act();
        }
        Tick();
    }
    ASSERT_TRUE(gameOverSheet) << "deal " << m_deal << " stage " << skatState->GetGameStage();
    // Claims end its hands early: the own-hand test takes the hand on to the last card.
    ownHandSizes.ExpectEverySizeSeen(SKAT_HAND_SIZE, 4);
    EXPECT_EQ(m_deal, std::size(kDeals) - 1) << "every planned deal was dealt";
    EXPECT_EQ(sheets, 6) << "a sheet after each hand, the last the game's end";
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(holds, 1);
    EXPECT_GE(passes, 2) << "after the hold, and a hand passed in";
    EXPECT_GE(pickUps, 3);
    EXPECT_EQ(handGames, 1);
    EXPECT_GE(layAways, 3);
    EXPECT_GE(announced, 2);
    EXPECT_EQ(openNulls, 1);
    EXPECT_EQ(skatState->GetGameWinner(), 0);
    EXPECT_NE(gameOverTitle.find("Ann"), std::string::npos) << gameOverTitle;
    EXPECT_TRUE(celebrated);

    Player fromFile;
    ASSERT_TRUE(fromFile.Load("user0.log"));
    const u8* saved = fromFile.GetGameBlock(SKAT_GAME_ID);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_GAMES_PLAYED), 1);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_GAMES_WON), 1);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_HAND_PLAYED), 1);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_NULL_PLAYED), 1);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_OPEN_PLAYED), 1);
    EXPECT_EQ(GetSkatSetting(saved, SKAT_STAT_SCHNEIDER_ANNOUNCED), 1);

    // OK at the game's end starts the next game unasked; nothing is played past its deal.
    Click(skatDialogs->score->GetOkButton());
    ASSERT_TRUE(RunUntil([] { return skatState->GetGameStage() == SKAT_GS_DEAL_CARDS; }, 60));
    EXPECT_EQ(skatState->GetScore(0), 0);
    for (const std::string& assertion : recordedAsserts)
        ADD_FAILURE() << "assertion " << assertion;
}

}  // namespace
