// The Skat table laid out from the state, as a table of refreshes: the seat marker, the skat face
// down until play, the concede button, the twelve-card bottom hand, which hands lie face down,
// the plaque lines, the announcement tooltip, and a second refresh that changes nothing. The
// deal, the exchange and a trick with the hints on are kept as pictures.
#include "SkatTableSupport.h"

#include "card/CardRoom.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "veklib/vekRect.h"
#include "veklib/vekRectArea.h"
#include "veklib/vekText.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Writes a situation into the Skat state, has the table drawn from it, and reads the features that
// result: their visibility, place, face, view and text. Each test enters the room first, then
// deals, and moves on to the exchange or to play where it needs them. A change to the state or to
// an option reaches the table with the next Show(), so each group of expectations follows one.
// Some frames are also written out as pictures.
class SkatTableLayout : public SkatTable {};

// A room without a marker counts as one whose marker is hidden.
bool MarkerShown() { return cardRoom->GetSeatMarker() && cardRoom->GetSeatMarker()->IsVisible(); }

TEST_F(SkatTableLayout, TheSeatMarkerHidesInTheAuctionAndTheSkatLiesFaceDownUntilPlay)
{
    Enter();
    Deal();
    struct Row {
        i32 stage;
        bool marker;
    };
    // The marker is away in the three auction stages, where no trick is being played, and there in
    // the others. Only the stage changes from row to row, so one deal is drawn six times.
    const Row rows[] = {{SKAT_GS_DEAL_CARDS, true},   {SKAT_GS_AUCTION_FM, false},      {SKAT_GS_AUCTION_MR, false},
                        {SKAT_GS_NO_BIDS_YET, false}, {SKAT_GS_RAMSCH_GRAND_BID, true}, {SKAT_GS_PICKUP_SKAT, true}};
    for (const Row& row : rows) {
        R().gameStage = row.stage;
        Show();
        EXPECT_EQ(MarkerShown(), row.marker) << "stage " << row.stage;
        for (int i = 0; i < 2; ++i) {
            SkatCardDisplay* skat = skatDisplay->skatDisplays[i];
            // A skat that is not drawn has a null entry, as after the exchange below, so the test
            // stops here before it reads the card.
            ASSERT_NE(skat, nullptr) << "stage " << row.stage;
            EXPECT_TRUE(skat->IsVisible() && skat->IsFaceDown()) << "stage " << row.stage;
            EXPECT_EQ(skat->owner, SKAT_OWNER_SKAT);
        }
    }
    EXPECT_TRUE(WriteFrame("skat-after-deal"));

    // Taken up, the skat is no longer drawn on the table; in play it is never drawn.
    Exchanging(1);
    Show();
    EXPECT_EQ(skatDisplay->skatDisplays[0], nullptr);
    EXPECT_EQ(skatDisplay->skatDisplays[1], nullptr);
    Playing(SKATCT_HEARTS, 1);
    Show();
    // The marker is back for play, while the skat's entries stay null.
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(skatDisplay->skatDisplays[0], nullptr);
}

TEST_F(SkatTableLayout, TheConcedeButtonShowsOnlyInPlayWithSchenkenOnOutsideRamschGreyedOutOfTurn)
{
    Enter();
    struct Row {
        bool schenken;
        i32 contract;
        int current;  // the player to move; player 1 declares
        bool busy;
        bool shown, enabled;
    };
    // The button belongs to South as an opponent of player 1. On his turn it can be pressed; with
    // player 2 or the declarer to move, or an animation running, it stays in view but greyed.
    // Without Schenken, or in Ramsch, it is gone altogether.
    const Row rows[] = {
        {true, SKATCT_CLUBS, 0, false, true, true},   {true, SKATCT_CLUBS, 2, false, true, false},
        {true, SKATCT_CLUBS, 0, true, true, false},   {true, SKATCT_CLUBS, 1, false, true, false},
        {false, SKATCT_CLUBS, 0, false, false, false}, {true, SKATCT_RAMSCH, 0, false, false, false},
    };
    for (const Row& row : rows) {
        Deal();
        Set(SKAT_ALLOW_SCHENKEN, row.schenken);
        Playing(row.contract, 1);
        // The row's player is set after Playing, which has its own player to move.
        skatState->SetCurrentPlayer(row.current);
        room->animating = row.busy;
        Show();
        vekButton* button = skatDisplay->schenkenButton;
        EXPECT_EQ(button->IsVisible(), row.shown) << row.contract << " " << row.current;
        // For a hidden button the row's enabled value has no meaning, so it is not compared.
        if (row.shown) {
            EXPECT_EQ(button->IsEnabled(), row.enabled) << row.contract << " " << row.current << " " << row.busy;
        }
    }
    // Outside play it never shows.
    room->animating = false;
    // The last row switched Schenken on, so it is the stage before play that hides the button
    // here, not the option.
    Deal();
    Show();
    EXPECT_FALSE(skatDisplay->schenkenButton->IsVisible());
}

TEST_F(SkatTableLayout, HandsSitInTheirPlacesAndOnlyTheRightOnesLieFaceDown)
{
    Enter();
    Deal();
    Show();
    // Ten cards at the bottom start at the seat's place; at the sides they move down 4 a card short.
    EXPECT_EQ(HandOf(0).size(), 10u);
    EXPECT_EQ(HandOf(0).front()->GetX(), 203);
    EXPECT_EQ(HandOf(1).front()->GetX(), 90);
    EXPECT_EQ(HandOf(2).front()->GetX(), 496);
    EXPECT_EQ(HandOf(1).front()->GetY(), 155);

    Exchanging(0);
    Show();
    // Ten dealt cards and the two of the skat. The wider hand starts at 203 - 20 = 183.
    ASSERT_EQ(HandOf(0).size(), 12u);
    EXPECT_EQ(HandOf(0).front()->GetX(), 183) << "the twelve-card hand starts 20 further left";
    // The two cards from the skat stand 20 higher while the human exchanges.
    int raised = 0;
    for (SkatCardDisplay* card : HandOf(0)) {
        // A card is known as one from the skat by comparing it with the two received cards: those
        // stand at 306 - 20 = 286, the rest at 306.
        const bool fromSkat = card->GetCard() == R().receivedSkat[0] || card->GetCard() == R().receivedSkat[1];
        EXPECT_EQ(card->GetY(), fromSkat ? 286 : 306) << CardName(card->GetCard());
        raised += fromSkat;
    }
    // Without this count a hand that lacked both skat cards would pass the loop above.
    EXPECT_EQ(raised, 2);

    struct Row {
        const char* what;
        bool showAll, reveal, open;
        int trick;
        bool computerFaceDown, declarerFaceDown;
    };
    // computerFaceDown is for player 2, an opponent, and declarerFaceDown for player 1. An open
    // contract turns up the declarer's hand alone; a reveal, or the end of the tenth trick, turns
    // up both. South's own cards are face up in every row.
    const Row rows[] = {
        {"in play", false, false, false, 1, true, true},
        {"revealed", false, true, false, 1, false, false},
        {"open contract", false, false, true, 1, true, false},
        {"after the tenth trick", false, false, false, 11, false, false},
    };
    for (const Row& row : rows) {
        Deal();
        Playing(SKATCT_GRAND, 1);
        skatState->SetAnnouncements(row.open ? SKATA_OPEN : 0);
        // Only the trick number is moved on and no card is played, so the hands are still full and
        // there are cards to look at even in the row for trick 11.
        R().trickNumber = static_cast<i8>(row.trick);
        Show(row.reveal);
        for (SkatCardDisplay* card : HandOf(0))
            EXPECT_FALSE(card->IsFaceDown()) << row.what;
        for (SkatCardDisplay* card : HandOf(2))
            EXPECT_EQ(card->IsFaceDown(), row.computerFaceDown) << row.what;
        for (SkatCardDisplay* card : HandOf(1))
            EXPECT_EQ(card->IsFaceDown(), row.declarerFaceDown) << row.what;
    }
}

TEST_F(SkatTableLayout, PlaqueLinesTellTheBidTheRoleAndTheContract)
{
    Enter();
    Deal(2);  // player 0 forehand, player 1 middlehand, player 2 deals
    skatState->SetBid(20);
    R().gameStage = SKAT_GS_AUCTION_FM;
    // With middlehand to move, the bid of 20 stands against him, so it is forehand's plate that
    // shows it and his own stays empty.
    skatState->SetCurrentPlayer(1);
    Show();
    const auto line = [](int p) { return std::string(skatDisplay->seatDisplays[p]->plaqueTexts[0]->GetText()); };
    // A hidden tag reads as 0, so one comparison checks both that a tag shows and which one it is.
    const auto tag = [](int p, int i) {
        SkatPlaqueTag* t = skatDisplay->seatDisplays[p]->tags[i];
        return t->IsVisible() ? t->GetView() : 0;
    };
    EXPECT_EQ(line(0), "Bid 20") << "forehand answers middlehand's bid";
    EXPECT_EQ(line(1), "");
    EXPECT_EQ(tag(0, 0), SKAT_VIEW_TAG_FOREHAND);
    EXPECT_EQ(tag(1, 0), SKAT_VIEW_TAG_MIDDLEHAND);
    EXPECT_EQ(tag(2, 0), SKAT_VIEW_TAG_DEALER);
    skatState->SetPassed(2, true);
    Show();
    EXPECT_EQ(line(2), GetText(SKAT_TEXT_PASSED));

    Playing(SKATCT_SPADES, 1);
    skatState->SetHandGame(true);
    skatState->SetBid(22);
    skatState->SetAnnouncements(SKATA_SCHNEIDER);
    Set(SKAT_ALLOW_KONTRA, 1);
    skatState->SetMultiplier(4);
    Show();
    // The space at the end parts the bid from the contract's symbol, which is a view of its own;
    // the word for a hand game follows in a second text.
    EXPECT_EQ(line(1), "22 ");
    // Each plate's line reads whole under the name, centred on the plate's panel.
    for (int p = 0; p < 3; ++p) {
        const Plaque* plaque = shell->GetCharacter(SkatState::PlayerToSeat(p))->GetPlaque();
        const SkatPlayerDisplay& seat = *skatDisplay->seatDisplays[p];
        // The panel is given relative to the plaque, so it is moved to where this plaque stands
        // before anything is compared with it.
        const Rect panel = OffsetRect(CardRoom::kPlaquePanel, plaque->GetX(), plaque->GetY());
        // The box starts inside out, with its left at the panel's right and its top at the bottom,
        // so that the first visible part sets all four edges and the later ones can only widen it.
        Rect ink{panel.right, panel.bottom, panel.left, panel.top};
        for (const vekFeature* part : {static_cast<const vekFeature*>(seat.plaqueTexts[0]),
                                       static_cast<const vekFeature*>(seat.contractView),
                                       static_cast<const vekFeature*>(seat.plaqueTexts[1])}) {
            if (!part->IsVisible())
                continue;
            const Rect& r = part->GetRect();
            // A text's rectangle may be wider than its letters, which would spoil the centring
            // check, so a text counts with its line width and only the symbol with its rectangle.
            const i32 width = part == seat.contractView ? r.right - r.left
                                                        : static_cast<const vekText*>(part)->GetSingleLineWidth();
            ink = {std::min(ink.left, r.left), std::min(ink.top, r.top), std::max(ink.right, r.left + width),
                   std::max(ink.bottom, r.bottom)};
        }
        SCOPED_TRACE("player " + std::to_string(p));
        EXPECT_GE(ink.top, plaque->GetNameText()->GetRect().bottom) << "under the name";
        EXPECT_LE(ink.bottom, panel.bottom) << "inside the panel";
        // The two sums differ by twice the distance between the centres, so 2 allows one pixel. A
        // panel from 0 to 100 and ink from 31 to 71 give 102 - 100 = 2, which still passes.
        EXPECT_LE(std::abs((ink.left + ink.right) - (panel.left + panel.right)), 2) << "centred";
    }
    EXPECT_STREQ(skatDisplay->seatDisplays[1]->plaqueTexts[1]->GetText(), GetText(SKAT_TEXT_HAND));
    EXPECT_TRUE(skatDisplay->seatDisplays[1]->plaqueTexts[1]->IsVisible());
    EXPECT_EQ(skatDisplay->seatDisplays[1]->contractView->GetView(), 3100061);
    EXPECT_TRUE(skatDisplay->seatDisplays[1]->contractView->IsVisible());
    EXPECT_EQ(line(0), GetText(SKAT_TEXT_DEFENDER));
    EXPECT_EQ(line(2), GetText(SKAT_TEXT_DEFENDER));
    // In play the declarer's first tag names the announcement, where it named his position in the
    // auction; the second tag is for the multiplier, and 4 is Re.
    EXPECT_EQ(tag(1, 0), SKAT_VIEW_TAG_SCHNEIDER);
    EXPECT_EQ(tag(1, 1), SKAT_VIEW_TAG_RE);
    EXPECT_EQ(tag(0, 1), 0) << "the multiplier shows at the declarer's seat only";
    // The multiplier is still 4 here, so it is the option alone that takes the tag away.
    Set(SKAT_ALLOW_KONTRA, 0);
    Show();
    EXPECT_EQ(tag(1, 1), 0) << "and only with Kontra allowed";

    // The Null and Grand symbols, and no hand mark outside a hand game.
    for (i32 contract : {SKATCT_NULL, SKATCT_GRAND}) {
        // The contract is changed in the middle of the same hand, which is enough because the
        // symbol is picked from the state at each refresh: the base view plus the contract's
        // number.
        skatState->SetContract(contract);
        skatState->SetHandGame(false);
        Show();
        EXPECT_EQ(skatDisplay->seatDisplays[1]->contractView->GetView(), SKAT_VIEW_CONTRACT_BASE + contract);
        EXPECT_FALSE(skatDisplay->seatDisplays[1]->plaqueTexts[1]->IsVisible());
    }
}

TEST_F(SkatTableLayout, AnAnnouncementTagShowsItsTooltipOnTwoLinesFromTwentyThreeCharacters)
{
    Enter();
    Deal();
    Playing(SKATCT_CLUBS, 1);
    skatState->SetAnnouncements(SKATA_SCHWARZ);
    Show();
    SkatPlaqueTag* tag = skatDisplay->seatDisplays[1]->tags[0];
    ASSERT_TRUE(tag->IsVisible());
    ASSERT_EQ(tag->GetView(), SKAT_VIEW_TAG_SCHWARZ);
    i32 x, y;
    WindowPoint(tag, -1, -1, &x, &y);
    // Moving off the tag and back on makes each call a new entry, so the box is measured for the
    // text loaded at that moment. The width stays at 125; only the height follows the text.
    const auto boxHeight = [&] {
        MouseMove(10, 10);
        MouseMove(x, y);
        EXPECT_TRUE(tag->tooltipBox->IsVisible() && tag->tooltipText->IsVisible());
        const Rect& box = tag->tooltipBox->GetRect();
        EXPECT_EQ(box.right - box.left, 125);
        return box.bottom - box.top;
    };
    // The division drops the remainder, so every full 23 characters add a line of 20 to the first:
    // 22 characters give 0 x 20 + 20 = 20, and 23 give 40.
    EXPECT_EQ(boxHeight(), static_cast<i32>(std::strlen(GetText(SKAT_TEXT_TIP_SCHWARZ)) / 23) * 20 + 20);
    EXPECT_STREQ(tag->tooltipText->GetText(), GetText(SKAT_TEXT_TIP_SCHWARZ));
    Tick();
    EXPECT_TRUE(WriteFrame("skat-tooltip"));
    MouseMove(10, 10);
    EXPECT_FALSE(tag->tooltipBox->IsVisible());

    // The same tooltip's text at 22 characters fills one line, at 23 two.
    const std::string source = std::string(std::getenv("ZELBO_SOURCE_DIR")) + "/assets/strings.txt";
    std::ifstream in(source);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The key ends with its space, so the text to be replaced starts right behind it and runs to
    // the end of the line.
    const std::string key = "SKAT_TIP_SCHWARZ 3118188 ";
    const size_t at = all.find(key);
    ASSERT_NE(at, std::string::npos);
    for (const auto& [length, height] : {std::pair{22, 20}, std::pair{23, 40}}) {
        // Each row starts from the untouched file and changes this one text, so all other strings
        // load as usual and the row before leaves nothing behind.
        std::string texts = all;
        texts.replace(at + key.size(), texts.find('\n', at) - at - key.size(), std::string(length, 'x'));
        m_folder.Write("strings.txt", texts);
        ASSERT_TRUE(LoadStringsFromFile(m_folder.File("strings.txt").c_str()));
        EXPECT_EQ(boxHeight(), height) << length;
    }
    // The loop left the tooltip as a row of x, so the real strings are loaded again for whatever
    // runs next.
    ASSERT_TRUE(LoadStringsFromFile(source.c_str()));
}

TEST_F(SkatTableLayout, TwoRefreshesInARowDrawTheSameTable)
{
    Enter();
    Deal(0);
    Set(SKAT_SHOW_PLAYING_HINTS, 1);
    Playing(SKATCT_DIAMONDS, 0);
    // Player 0 deals, so player 1 leads and player 2 follows. That leaves two cards in the trick
    // and South to move, the moment at which his hints are drawn.
    PlayInTurn(FirstLegal());
    PlayInTurn(FirstLegal());
    Show();
    const std::vector<u8> first = FrameRgb();
    const int used = skatDisplay->GetPoolCardsUsed();
    Show();
    // Equal pictures would not show a refresh that takes further cards from the pool and lays them
    // over the old ones, so the number in use is compared too.
    EXPECT_EQ(skatDisplay->GetPoolCardsUsed(), used);
    const std::vector<u8> second = FrameRgb();
    // memcmp reads the first frame's length from both, so the sizes must agree before it runs.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);
    EXPECT_TRUE(WriteFrame("skat-mid-trick-hints"));
}

}  // namespace
