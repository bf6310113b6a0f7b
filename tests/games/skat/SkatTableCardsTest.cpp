// South's cards as a table of cases: a drop counts only with the whole card inside the play area
// (one pixel in and out of each edge), an illegal card is refused with its reason by right click,
// by drop and, with the hints on, at the press; the computer players' cards and the skat never
// react, and nothing reacts while an animation runs. Every action asks the flow for its next step.
#include "SkatTableSupport.h"

namespace {

class SkatTableCards : public SkatTable {
protected:
    // South leads trick 1 of a suit game.
    void SouthLeads()
    {
        Deal(2);
        Playing(SKATCT_HEARTS, 1);
        ASSERT_EQ(skatState->GetCurrentPlayer(), 0);
        Show();
        room->played.clear();
        room->continued.clear();
        recordedBoxes.clear();
    }
    static bool BoxSaid(i32 text)
    {
        for (const RecordedBox& box : recordedBoxes)
            if (box.text == GetText(text) && box.caption == GetText(SKAT_TEXT_NOT_ALLOWED))
                return true;
        return false;
    }
};

TEST_F(SkatTableCards, ADropCountsOnlyWithTheWholeCardInsideThePlayArea)
{
    Enter();
    const Rect area = kSkatTable.playArea;
    struct Row {
        const char* edge;
        i32 left, top;
        bool played;
    };
    const i32 midX = 280, midY = 200;
    const Row rows[] = {
        {"left inside", area.left, midY, true},
        {"left outside", area.left - 1, midY, false},
        {"right inside", area.right - 54, midY, true},
        {"right outside", area.right - 53, midY, false},
        {"top inside", midX, area.top, true},
        {"top outside", midX, area.top - 1, false},
        {"bottom inside", midX, area.bottom - 77, true},
        {"bottom outside", midX, area.bottom - 76, false},
    };
    for (const Row& row : rows) {
        SouthLeads();
        SkatCardDisplay* card = HandOf(0).back();
        const CardCode code = card->GetCard();
        DropShownCard(card, row.left, row.top);
        EXPECT_EQ(card->GetRect().left, row.left) << row.edge;
        EXPECT_EQ(card->GetRect().top, row.top) << row.edge;
        EXPECT_EQ(room->played.size(), row.played ? 1u : 0u) << row.edge;
        EXPECT_EQ(SkatCurrentTrickCard(0), row.played ? code : EMPTY_CARD) << row.edge;
        EXPECT_EQ(room->continued, std::vector<int>{0}) << row.edge << ": the flow takes the next step";
        EXPECT_TRUE(recordedBoxes.empty()) << row.edge;
    }
    // A card dropped outside goes back to its place at the next refresh.
    SouthLeads();
    SkatCardDisplay* card = HandOf(0).front();
    const i32 x = card->GetX(), y = card->GetY();
    DropShownCard(card, 20, 20);
    Show();
    EXPECT_EQ(card->GetX(), x);
    EXPECT_EQ(card->GetY(), y);
}

TEST_F(SkatTableCards, AnIllegalCardIsRefusedByRightClickByDropAndWithHintsAtThePress)
{
    Enter();
    for (bool drop : {false, true}) {
        SouthFollowsAJackLead();
        room->continued.clear();
        recordedBoxes.clear();
        SkatCardDisplay* heart = Shown(Card("9H"));
        ASSERT_NE(heart, nullptr);
        if (drop)
            DropShownCard(heart, 280, 200);
        else
            RightClickShownCard(heart);
        EXPECT_TRUE(BoxSaid(SKAT_TEXT_ILLEGAL_CARD)) << (drop ? "drop" : "right click");
        EXPECT_TRUE(room->played.empty());
        EXPECT_EQ(SkatCurrentTrickCard(0), EMPTY_CARD);
        EXPECT_EQ(room->continued, std::vector<int>{0});
    }

    // With the hints on, the press itself is refused, saying that trumps were led.
    Set(SKAT_SHOW_PLAYING_HINTS, 1);
    SouthFollowsAJackLead();
    recordedBoxes.clear();
    SkatCardDisplay* heart = Shown(Card("9H"));
    ASSERT_NE(heart, nullptr);
    const i32 x = heart->GetX(), y = heart->GetY();
    i32 px, py;
    GrabPoint(heart, &px, &py);
    MouseDown(px, py);
    MouseMove(px + 60, py - 120);
    MouseUp(px + 60, py - 120);
    EXPECT_TRUE(BoxSaid(SKAT_TEXT_FOLLOW_TRUMP));
    EXPECT_EQ(heart->GetX(), x) << "the refused card does not move";
    EXPECT_EQ(heart->GetY(), y);
    EXPECT_TRUE(room->played.empty());
    // After a heart lead a jack (a trump in Grand) is refused with the general reason.
    SouthFollowsAJackLead("7H", "7D");
    recordedBoxes.clear();
    Shown(Card("JH"))->ShowIllegalCardMessage();
    EXPECT_TRUE(BoxSaid(SKAT_TEXT_ILLEGAL_CARD));

    // The legal jack is played by a right click.
    SouthFollowsAJackLead();
    RightClickShownCard(Shown(Card("JH")));
    ASSERT_EQ(room->played.size(), 1u);
    EXPECT_EQ(room->played[0], std::make_pair(0, Card("JH")));
}

TEST_F(SkatTableCards, TheComputerPlayersCardsAndTheSkatNeverReactNorAnythingDuringAnAnimation)
{
    Enter();
    SouthLeads();
    for (int p : {1, 2})
        for (SkatCardDisplay* card : HandOf(p)) {
            EXPECT_FALSE(card->IsClickable()) << "player " << p;
            RightClickShownCard(card);
        }
    EXPECT_TRUE(room->played.empty());
    EXPECT_TRUE(room->continued.empty());

    // The skat on the table in the exchange of a hand game, South to act.
    Deal(2);
    WinAuction(0);
    R().gameStage = SKAT_GS_EXCHANGE_SKAT;
    Show();
    for (SkatCardDisplay* skat : skatDisplay->skatDisplays) {
        ASSERT_NE(skat, nullptr);
        EXPECT_FALSE(skat->IsClickable());
        RightClickShownCard(skat);
    }
    EXPECT_TRUE(room->continued.empty());
    EXPECT_TRUE(HandOf(0).front()->IsClickable()) << "South's own cards may be touched";

    // While an animation runs, South's cards do nothing either.
    SouthLeads();
    room->animating = true;
    for (SkatCardDisplay* card : HandOf(0))
        EXPECT_FALSE(card->IsClickable());
    RightClickShownCard(HandOf(0).front());
    DropShownCard(HandOf(0).back(), 280, 200);
    EXPECT_TRUE(room->played.empty());
    EXPECT_TRUE(room->continued.empty());
    // Nor while the flow has a table-talk event or a Ramsch effect to show first.
    room->animating = false;
    skatState->SetLastEvent(3, 1, false, false);
    EXPECT_FALSE(HandOf(0).front()->IsClickable());
    skatState->SetLastEvent(SKAT_LE_NONE, 0, false, false);
    room->ramschEffectPending = true;
    EXPECT_FALSE(HandOf(0).front()->IsClickable());
    room->ramschEffectPending = false;
    EXPECT_TRUE(HandOf(0).front()->IsClickable());
}

}  // namespace
