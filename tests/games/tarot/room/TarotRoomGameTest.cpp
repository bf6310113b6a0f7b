// French Tarot from the games menu to the end of a game: South bids in the dialog, discards by
// right click and by drag, shows a poignee, plays by right click and by drag, and closes every
// standings; pictures of the deal, the auction, the discard, a poignee, a trick and the standings
// are kept in the build's artefacts folder; the player file then holds the game's statistics.
#include "TarotRoomTestSupport.h"

namespace {

class TarotRoomGameTest : public TarotRoomTest {};

TEST_F(TarotRoomGameTest, AWholeGameFromTheGamesMenuToTheGameOverStandings)
{
    Enter(0, 3);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), TAROT_GAME_ID);
    for (i32 seat = 1; seat < TAROT_NUM_PLAYERS; ++seat)
        EXPECT_TRUE(m_shell->IsPlayerAI(seat)) << seat;
    const i32 playedBefore = TarotSettings::GetGamesPlayed();
    const i32 poigneesBefore = TarotSettings::GetPoigneesDeclared();
    // The first hand is South's: twelve trumps, a garde, a poignee to show.
    PresetStrongSouth();
    checkOwnHand = true;

    // The deal in progress, then the auction.
    ASSERT_TRUE(RunUntil([] { return CountTarotCardsInSuit(R().players[0].hand, TAROT_MAX_HAND, 0) >= 9; }, 2000));
    EXPECT_TRUE(Screenshot("tarot-room-deal"));
    ASSERT_TRUE(RunUntil([] { return D().GetBidDialog()->IsOpen() && Idle(); }, 5000));
    PresetDeal({}, "");
    EXPECT_TRUE(Screenshot("tarot-room-auction"));
    onDiscard = [this] {
        if (rightClicked + dropped == 0)
            Screenshot("tarot-room-discard");
    };
    onPoignee = [this] {
        if (poigneesAccepted == 0)
            Screenshot("tarot-room-poignee");
    };
    bool trickShown = false;
    onSouthPlays = [&] {
        int onTable = 0;
        for (const TarotPlayerRecord& p : R().players)
            onTable += p.cardPlayed != EMPTY_CARD;
        if (R().trickNumber >= 3 && onTable >= 2 && !trickShown)
            trickShown = Screenshot("tarot-room-trick");
    };
    ASSERT_TRUE(PlayHand(TAROT_GARDE, true));
    EXPECT_EQ(R().taker, 0);
    EXPECT_EQ(R().players[0].bid, TAROT_GARDE);
    EXPECT_EQ(R().players[0].poigneeLevel, 1);
    EXPECT_EQ(rightClicked, 3);
    EXPECT_EQ(dropped, 3);
    EXPECT_GE(poigneesAccepted, 1);
    EXPECT_EQ(cardsPlayed, TAROT_NUM_TRICKS);
    EXPECT_TRUE(trickShown);
    EXPECT_TRUE(Screenshot("tarot-room-standings"));
    onSouthPlays = nullptr;
    EXPECT_EQ(TarotSettings::GetPoigneesDeclared(), poigneesBefore + 1);

    int hands = 1;
    for (; hands < 10 && !tarotState->IsGameOver(); ++hands) {
        Click(D().GetStandingsDialog()->GetOkButton());
        ASSERT_TRUE(PlayHand(TAROT_PASS)) << "hand " << hands + 1;
    }
    ASSERT_TRUE(tarotState->IsGameOver());
    EXPECT_EQ(hands, 3);
    EXPECT_EQ(ownHandChecked, (std::set<std::string>{"bid", "chien", "declarations", "discard", "play", "play-last-tricks", "poignee"}))
        << "each moment of South's hand is looked at";
    ownHandSizes.ExpectEverySizeSeen(TAROT_HAND_SIZE);
    EXPECT_EQ(celebrated, tarotState->GetLeadingPlayer() == 0);
    EXPECT_TRUE(Screenshot("tarot-room-game-over"));
    EXPECT_EQ(TarotSettings::GetGamesPlayed(), playedBefore + 1);
    EXPECT_EQ(TarotSettings::GetGamesWon(), tarotState->GetLeadingPlayer() == 0 ? 1 : 0);
    EXPECT_EQ(TarotSettings::GetChelemsAnnounced(), 0);
    ExpectNoAsserts();

    // The player file holds them: read back from a fresh login.
    m_shell->SaveLoggedInPlayer();
    const u8* block = m_shell->GetLoggedInPlayer()->GetGameBlock(TAROT_GAME_ID);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[28], playedBefore + 1);

    // OK starts the next game.
    Click(D().GetStandingsDialog()->GetOkButton());
    ASSERT_TRUE(RunUntil([] { return R().handNumber == 1 && R().trickNumber >= 1; }, 200));
}

} // namespace
