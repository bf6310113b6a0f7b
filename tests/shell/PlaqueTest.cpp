// The name plate: its plate and texts, the flash of the seat to move, and clicks.
#include "shell/CharacterTestSupport.h"

#include "shell/Plaque.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

using namespace chartest;

namespace {

constexpr i32 kPlate = 2300602;
constexpr i32 kLitPlate = 2300603;

class PlaqueFixture : public CharacterTest {
protected:
    PlaqueFixture()
    {
        // The width matters to the tests: the text boxes are 12 narrower than the plate, 104 - 12
        // = 92.
        bank.AddSolid(kPlate, 104, 40, 7);
        bank.AddSolid(kLitPlate, 104, 40, 8);
        AddCharacterArt(0);
        AddCharacterArt(1);
    }
    Character* Seated(Seat& seat, i32 id, i32 x)
    {
        Character* c = Make(seat, SEAT_KIND_COMPUTER, id);
        c->SetPosition(x, 100);
        c->Show(false, 0);
        return c;
    }
    // The plate views shown over the ticks, one entry per change, with the clock's millisecond.
    std::vector<std::pair<i32, u32>> PlateChanges(Plaque* plaque, i32 ticks)
    {
        std::vector<std::pair<i32, u32>> changes;
        // The view at the start is not recorded as a change. The clock is read after the tick that
        // brought the change, so times are exact to one tick.
        i32 last = plaque->GetView();
        for (i32 i = 0; i < ticks; ++i) {
            Tick();
            if (plaque->GetView() != last) {
                last = plaque->GetView();
                changes.push_back({last, app.clock.GetMilliseconds()});
            }
        }
        return changes;
    }

    Seat south;
    Seat west;
};

}  // namespace

TEST_F(PlaqueFixture, ThePlateCarriesTheNameAndTheSecondLine)
{
    // Set before the character is made, so that the plaque knows its plate from the start. A later
    // test covers the other order.
    host.plaqueView = kPlate;
    Character* c = Seated(south, 0, 100);
    Plaque* plaque = c->GetPlaque();
    EXPECT_TRUE(plaque->IsVisible());
    EXPECT_EQ(plaque->GetView(), kPlate);
    EXPECT_TRUE(plaque->GetPixelHitTest());
    for (vekText* text : {plaque->GetNameText(), plaque->GetSecondLine()}) {
        EXPECT_EQ(text->GetFont(), 31);
        EXPECT_EQ(text->GetBoxWidth(), 104 - 12);
        EXPECT_EQ(text->GetBoxHeight(), 16);
        EXPECT_EQ(text->GetAlignment(), kAlignHCenter | kAlignVCenter);
        EXPECT_TRUE(text->IsVisible());
    }
    EXPECT_STREQ(plaque->GetNameText()->GetText(), "Tester");
    // The texts follow the plaque's priority at 2 and 3 above it, which keeps them in front of the
    // plate.
    plaque->SetPriority(40);
    EXPECT_EQ(plaque->GetNameText()->GetPriority(), 42);
    EXPECT_EQ(plaque->GetSecondLine()->GetPriority(), 43);

    // A room without plates keeps the plaque and its texts hidden.
    host.plaqueView = 0;
    c->Show(false, 0);
    EXPECT_TRUE(plaque->IsHidden());
    EXPECT_TRUE(plaque->GetNameText()->IsHidden());
    EXPECT_TRUE(plaque->GetSecondLine()->IsHidden());
    // A plate handed to Show is remembered for later shows.
    c->Show(false, kLitPlate);
    EXPECT_EQ(plaque->GetView(), kLitPlate);
    c->Show(false, 0);
    // The host still offers no plate here, so the view can only come from the one remembered.
    EXPECT_EQ(plaque->GetView(), kLitPlate);
}

TEST_F(PlaqueFixture, APlaqueMadeWithoutAPlateLearnsItsTextWidthFromTheFirstOne)
{
    Character* c = Seated(south, 0, 100);
    Plaque* plaque = c->GetPlaque();
    EXPECT_TRUE(plaque->IsHidden());
    // With no plate there is no width to subtract the margin from, so the box has no usable width
    // until a Show brings a plate.
    EXPECT_LE(plaque->GetNameText()->GetBoxWidth(), 0);
    host.plaqueView = kPlate;
    c->Show(false, 0);
    EXPECT_EQ(plaque->GetNameText()->GetBoxWidth(), 104 - 12);
    EXPECT_EQ(plaque->GetSecondLine()->GetBoxWidth(), 104 - 12);
}

TEST_F(PlaqueFixture, ACharacterMadeWithoutAPlaqueNeverShowsOne)
{
    host.plaqueView = kPlate;
    // The last argument leaves the plaque out. GetPlaque() still gives an object, which stays
    // hidden although the host offers a plate.
    Character* c = Make(south, SEAT_KIND_COMPUTER, 0, false);
    c->Show(false, 0);
    EXPECT_TRUE(c->GetPlaque()->IsHidden());
}

TEST_F(PlaqueFixture, ThePlateOfTheSeatToMoveFlashesEveryHalfSecondUntilTheTurnPassesOn)
{
    host.plaqueView = kPlate;
    host.gameRoom = true;
    shell->SetCurrentRoomNum(7);
    Character* first = Seated(south, 0, 100);
    Character* second = Seated(west, 1, 400);
    host.toMove = second;
    const auto changes = PlateChanges(second->GetPlaque(), 200);
    ASSERT_GE(changes.size(), 5u);
    for (size_t i = 0; i < changes.size(); ++i) {
        // The plate starts plain, so the changes alternate from lit: even entries are lit and odd
        // ones plain.
        EXPECT_EQ(changes[i].first, i % 2 == 0 ? kLitPlate : kPlate);
        if (i > 0) {
            EXPECT_GE(changes[i].second - changes[i - 1].second, 500u);
            // The half second is noticed only at a tick, so a change can come a little late but
            // not early.
            EXPECT_LT(changes[i].second - changes[i - 1].second, 520u);
        }
    }
    EXPECT_TRUE(PlateChanges(first->GetPlaque(), 1).empty());
    EXPECT_EQ(first->GetPlaque()->GetView(), kPlate);

    // Caught lit, the plate goes plain at the next tick once another seat is to move.
    while (!second->GetPlaque()->IsHighlighted())
        Tick();
    host.toMove = first;
    Tick();
    EXPECT_FALSE(second->GetPlaque()->IsHighlighted());
    EXPECT_EQ(second->GetPlaque()->GetView(), kPlate);
    EXPECT_TRUE(PlateChanges(second->GetPlaque(), 120).empty());
}

TEST_F(PlaqueFixture, OutsideGameRoomsThePlateNeverFlashes)
{
    host.plaqueView = kPlate;
    host.gameRoom = false;
    shell->SetCurrentRoomNum(1000);
    Character* c = Seated(south, 0, 100);
    // The character is the one to move, so only the kind of room keeps the plate from flashing.
    host.toMove = c;
    EXPECT_TRUE(PlateChanges(c->GetPlaque(), 120).empty());
}

TEST_F(PlaqueFixture, AClickReleasedOnThePlateReachesTheRoomWithTheSeatsPlayer)
{
    host.plaqueView = kPlate;
    Character* c = Seated(south, 0, 100);
    Plaque* plaque = c->GetPlaque();
    vekEvent down;
    down.type = kEventButtonDown;
    down.modifiers = kModLeftButton;
    // The point is taken from the plaque's own position, 10 pixels inside its corner, so the test
    // does not depend on where the plate is laid out.
    down.x = plaque->GetX() + 10;
    down.y = plaque->GetY() + 10;
    shell->pMainPlane->HandleEvent(&down);
    EXPECT_TRUE(down.claimed);
    EXPECT_TRUE(plaque->IsPressed());
    vekEvent up = down;
    up.type = kEventButtonUp;
    // The copy carries the claim made on the press. It is cleared so that the check below proves
    // that the release itself was claimed.
    up.claimed = false;
    shell->pMainPlane->HandleEvent(&up);
    EXPECT_TRUE(up.claimed);
    EXPECT_FALSE(plaque->IsPressed());
    // The room hears of one click for the pair of events, and it is given the player of the seat
    // and not the plaque.
    ASSERT_EQ(host.plaqueClicks.size(), 1u);
    EXPECT_EQ(host.plaqueClicks[0], south.AsPlayer());
}
