// Where the bids' ribbons lie at the Tarot table: clear of every plate, hand, score box, dialog,
// trick card, figure and declaration badge, whichever seat takes, in every phase a ribbon shows,
// with the longest names seated.
#include "TarotTableSupport.h"

#include "playthrough/HumanSeat.h"
#include "shell/Character.h"
#include "shell/Plaque.h"

#include <string>
#include <vector>

namespace {

// Lays out Tarot tables phase by phase and checks by rectangle that no bid ribbon covers anything
// else. Shown collects a named Box for each thing that is visible, and ExpectRibbonsClear tests
// each visible ribbon against those boxes, the table's edges and the other ribbons. The rectangles
// are read from the live display, so Show has to run after the record is changed and before the
// check. The test goes through the auction once, then the chien, the discard and the play with
// each seat as taker.
struct Box {
    std::string what;
    Rect rect;
};

class TarotContractRibbon : public playthrough::HumanSeat<TarotScreenTable> {
protected:
    // Strict comparisons let edges touch: a ribbon ending at x 200 and a plate starting at x 200
    // do not overlap.
    static bool Overlap(const Rect& a, const Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    static void AddShown(std::vector<Box>& boxes, const std::string& what, const vekFeature* f)
    {
        // A feature without width is left out, because Overlap would still report it: an empty box
        // at x 100 lies inside a ribbon from 90 to 150.
        if (f && f->IsVisible() && f->GetRect().right > f->GetRect().left)
            boxes.push_back({what, f->GetRect()});
    }
    // Everything on the table a ribbon must leave free, as shown now.
    static std::vector<Box> Shown()
    {
        // The ribbons and their texts are not collected, since a ribbon would then be found lying
        // on itself.
        std::vector<Box> boxes;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            const std::string s = " of seat " + std::to_string(seat);
            Character* character = shell->GetCharacter(seat);
            // Plates are added without a visibility test, so their space has to stay free in every
            // phase.
            boxes.push_back({"plate" + s, character->GetPlaque()->GetRect()});
            AddShown(boxes, "figure" + s, character->GetFigurePart());
            TarotPlayerDisplay* p = D().GetSeat(seat);
            for (int k = 0; k < TAROT_MAX_HAND; ++k)
                AddShown(boxes, "hand card" + s, p->GetHandCard(k));
            AddShown(boxes, "trick card" + s, p->GetTrickCard());
            AddShown(boxes, "poignee badge" + s, p->GetPoigneeBadge());
            AddShown(boxes, "misere badge" + s, p->GetMisereBadge());
            AddShown(boxes, "slam badge" + s, p->GetSlamBadge());
        }
        AddShown(boxes, "score box", D().GetScorePanel()->GetPanel());
        AddShown(boxes, "count box", D().GetCountPanel()->GetPanel());
        AddShown(boxes, "card value box", D().GetCardValuePanel()->GetPanel());
        AddShown(boxes, "chien", D().GetChienPanel()->GetPanel());
        AddShown(boxes, "poignee panel", D().GetPoigneePanel()->GetPanel());
        AddShown(boxes, "last trick button", D().GetReviewButton());
        // The dialog gives a position and a size, so the right and bottom edges are sums: x 100
        // and width 200 make a right edge of 300.
        if (const TarotBidDialog* bid = D().GetBidDialog(); bid->IsOpen())
            boxes.push_back({"bid box", {bid->GetX(), bid->GetY(), bid->GetX() + bid->GetWidth(), bid->GetY() + bid->GetHeight()}});
        return boxes;
    }
    // Every ribbon shown lies inside the table, on nothing else and on no other ribbon.
    static int ExpectRibbonsClear(const std::string& when)
    {
        const std::vector<Box> boxes = Shown();
        int shown = 0;
        for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
            const vekView* ribbon = D().GetSeat(seat)->GetContractBadge();
            if (!ribbon->IsVisible())
                continue;
            ++shown;
            const Rect& r = ribbon->GetRect();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 455)
                << when << ": seat " << seat << "'s ribbon leaves the table";
            for (const Box& box : boxes)
                EXPECT_FALSE(Overlap(r, box.rect))
                    << when << ": seat " << seat << "'s ribbon " << r.left << "," << r.top << " lies on the " << box.what
                    << " " << box.rect.left << "," << box.rect.top << "-" << box.rect.right << "," << box.rect.bottom;
            // Starting after the current seat tests each pair once; a hidden neighbour is ignored.
            for (int other = seat + 1; other < TAROT_NUM_PLAYERS; ++other) {
                const vekView* next = D().GetSeat(other)->GetContractBadge();
                EXPECT_FALSE(next->IsVisible() && Overlap(r, next->GetRect()))
                    << when << ": the ribbons of seats " << seat << " and " << other << " overlap";
            }
            // The bid's name is on its ribbon.
            const Rect& t = D().GetSeat(seat)->GetContractText()->GetRect();
            // Any shared area is enough here; the text may still reach past the ribbon's edge.
            EXPECT_TRUE(Overlap(t, r)) << when << ": seat " << seat << "'s bid off its ribbon";
        }
        return shown;
    }
    // Builds a crowded table: 13 cards in each hand and a full trick, led by seat 3 and followed
    // by 2, 1 and 0.
    void PlayPhase(int taker)
    {
        Deal(1);
        Contract(taker, TAROT_GARDE);
        R().phase = TAROT_PHASE_PLAY;
        R().trickNumber = 4;
        SetHand(0, "RH DH 2H 5S 7S 9S VC 1C 4D 8D 10D 3T 15T");
        SetHand(1, "1H 3H 4H 6S 8S 10S CC 2C 3D 9D RD 4T 16T");
        SetHand(2, "5H 6H 7H 1S 2S 3S 4S 5C 6C 7C 5T 6T 7D");
        SetHand(3, "8H 9H 10H VS CS DS 8C 9C 10C 7T 8T 9T 6D");
        R().leader = 3;
        R().players[3].cardPlayed = TarotCard("VH");
        R().players[2].cardPlayed = TarotCard("CH");
        R().players[1].cardPlayed = TarotCard("1H");
        R().players[0].cardPlayed = TarotCard("4H");
        // The taker gets all three declarations at once, so the badges compete with the ribbon for
        // room at the same seat.
        R().players[taker].poigneeLevel = 3;
        R().players[taker].misere = 1;
        R().players[taker].slamAnnounced = 1;
        Show();
    }
};

TEST_P(TarotContractRibbon, EveryRibbonLiesClearOfPlatesHandsAndBoxesWhicheverSeatTakes)
{
    playthrough::FindingLog log(playthrough::kNames[GetParam()]);
    SetTextObserver(&log);
    // The names are seated before Enter, so the room opens with them on its plates.
    playthrough::SeatLongNames(*this, playthrough::kNames[GetParam()]);
    Enter();
    // The auction: South to bid after the others.
    Deal(3);
    R().players[1].bid = TAROT_PRISE;
    R().players[2].bid = TAROT_PASS;
    R().players[3].bid = TAROT_GARDE;
    R().phase = TAROT_PHASE_BIDDING;
    R().promptSeat = 0;
    Show();
    ASSERT_TRUE(D().GetBidDialog()->IsOpen());
    // Three ribbons for the three bids made, the pass of seat 2 included; South has not bid yet.
    EXPECT_EQ(ExpectRibbonsClear("bidding"), 3);
    for (int taker = 0; taker < TAROT_NUM_PLAYERS; ++taker) {
        const std::string t = " with seat " + std::to_string(taker) + " taking";
        Deal(1);
        Contract(taker, TAROT_GARDE);
        R().phase = TAROT_PHASE_CHIEN_SHOWN;
        Show();
        // With the chien shown all four seats still have their ribbons; from the discard on only
        // one remains.
        EXPECT_EQ(ExpectRibbonsClear("the chien shown" + t), 4);
        if (taker == 3)
            WriteFrame("tarot-ribbons-chien-shown", 2);
        TakeChien();
        Show();
        EXPECT_EQ(ExpectRibbonsClear("the discard" + t), 1);
        // Deals again and sets its own hands, so the play does not depend on the discard position
        // checked just before.
        PlayPhase(taker);
        EXPECT_EQ(ExpectRibbonsClear("the play" + t), 1);
        if (taker == 3)
            WriteFrame("tarot-ribbon-east-plays", 2);
    }
    SetTextObserver(nullptr);
    for (const std::string& line : log.Found())
        ADD_FAILURE() << line;
    EXPECT_EQ(tarotAssertsSeen, 0);
}
// The widest name: the table's plates and score box as full as they get.
INSTANTIATE_TEST_SUITE_P(WidestName, TarotContractRibbon, ::testing::Values(3), playthrough::KeyName);

}  // namespace
