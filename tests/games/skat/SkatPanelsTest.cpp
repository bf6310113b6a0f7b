// The score and key panels along the top of the Skat table, refreshed from the state: who stands
// in which row, the card points and the hand line; the legend of trumps and suits, the contract
// values or the Ramsch phase; everything inside its frame and nothing over the hands.
#include "SkatTableSupport.h"

#include "games/skat/SkatKeyDisplay.h"
#include "games/skat/SkatPanelsResources.h"
#include "games/skat/SkatScoreDisplay.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

constexpr i32 kBeforePlay = -1;

struct PanelCase {
    const char* name;
    i32 contract;  // kBeforePlay: the auction, the human sorting for hearts
    int declarer;
    bool cardPoints, keyOn, handsGame;
    // Expected: the players row by row, the score column, the card points row by row (-1 none,
    // else the trick whose points it shows; 0 nothing taken) and their tops, the panel's cel,
    // the hand line.
    int rows[3];
    i32 scoreX, scoreWidth;
    int pointsOf[3];
    i32 pointsTop[3];
    i32 cel;
    const char* footer;
    // The legend's two rows (texts joined by blanks) and the suit symbols of the trumps row.
    const char* trumps;
    std::vector<i32> trumpSuits;
    const char* suits;
    // The contract panel: its title and texts in order, the suit symbols, or the Ramsch phase.
    i32 panelTitle;
    const char* panel;
    std::vector<i32> panelSuits;
    i32 ramschText;
};

const char* const kSuitRow = "A -10 -K -Q -9 -8 -7";
const char* const kValues = "Base values: 9 10 11 12, Grand 24";
const std::vector<i32> kValueSuits = {SKATCT_DIAMONDS, SKATCT_HEARTS, SKATCT_SPADES, SKATCT_CLUBS};
const std::vector<i32> kJacks = {SKATCT_CLUBS, SKATCT_SPADES, SKATCT_HEARTS, SKATCT_DIAMONDS};

std::vector<i32> JacksThen(i32 suit)
{
    std::vector<i32> suits = kJacks;
    suits.insert(suits.end(), 7, suit);
    return suits;
}

const PanelCase kCases[] = {
    {"before-play", kBeforePlay, 1, true, true, true, {0, 1, 2}, 111, 60, {-1, -1, -1}, {}, 1, "Hand 3 of 12",
     "J -J -J -J -A -10 -K -Q -9 -8 -7", JacksThen(SKATCT_HEARTS), kSuitRow, SKAT_TEXT_VALUES_TITLE, kValues,
     kValueSuits, 0},
    {"suit", SKATCT_SPADES, 1, true, true, true, {1, 2, 0}, 99, 34, {1, 2, -1}, {23, 53, 0}, 0, "Hand 3 of 12",
     "J -J -J -J -A -10 -K -Q -9 -8 -7", JacksThen(SKATCT_SPADES), kSuitRow, SKAT_TEXT_VALUES_TITLE, kValues,
     kValueSuits, 0},
    {"grand", SKATCT_GRAND, 2, true, true, false, {2, 0, 1}, 99, 34, {1, 2, -1}, {23, 53, 0}, 0, "Hand 3",
     "J -J -J -J", kJacks, kSuitRow, SKAT_TEXT_VALUES_TITLE, kValues, kValueSuits, 0},
    {"null", SKATCT_NULL, 0, true, true, true, {0, 1, 2}, 99, 34, {1, 2, -1}, {23, 53, 0}, 0, "Hand 3 of 12",
     "none in a Null game", {}, "A -K -Q -J -10 -9 -8 -7", SKAT_TEXT_NULL_VALUES_TITLE,
     "Null 23 Null Hand 35 Null Open 46 Null Open Hand 59", {}, 0},
    {"points-off", SKATCT_CLUBS, 2, false, true, false, {2, 0, 1}, 111, 60, {-1, -1, -1}, {}, 0, "Hand 3",
     "J -J -J -J -A -10 -K -Q -9 -8 -7", JacksThen(SKATCT_CLUBS), kSuitRow, SKAT_TEXT_VALUES_TITLE, kValues,
     kValueSuits, 0},
    {"ramsch-key-off", SKATCT_RAMSCH, 0, true, false, true, {0, 1, 2}, 99, 34, {0, 1, 2}, {23, 43, 63}, 1,
     "Hand 3 of 12", "", {}, "", 0, "", {}, SKAT_TEXT_RAMSCH_PLAY_PHASE},
    {"ramsch-key-on", SKATCT_RAMSCH, 0, false, true, false, {0, 1, 2}, 111, 60, {-1, -1, -1}, {}, 1, "Hand 3",
     "J -J -J -J", kJacks, kSuitRow, 0, "", {}, SKAT_TEXT_RAMSCH_PLAY_PHASE},
};

// The shown texts of the list on the row (any row for -1), joined by blanks, left to right.
std::string Joined(vekText* const* texts, int count, i32 top = -1)
{
    std::string joined;
    for (int i = 0; i < count; ++i)
        if (texts[i]->IsVisible() && (top < 0 || texts[i]->GetTop() == top))
            joined += (joined.empty() ? "" : " ") + std::string(texts[i]->GetText());
    return joined;
}

std::vector<i32> SuitsShown(vekView* const* views, int count)
{
    std::vector<i32> suits;
    for (int i = 0; i < count; ++i)
        if (views[i]->IsVisible())
            suits.push_back(views[i]->GetView() - SKAT_VIEW_SUIT_BASE);
    return suits;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where the text's lines are drawn; a text that does not fit its box fails.
Rect Ink(vekText* text, const std::string& what)
{
    std::vector<std::string> found;
    const Rect ink = textfit::CheckText(text, &found);
    for (const std::string& finding : found)
        ADD_FAILURE() << what << ": " << finding;
    return ink;
}

// The picture's frame less its rule.
Rect Within(vekView* frame)
{
    Rect r = frame->GetRect();
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

class SkatPanels : public SkatTable {
protected:
    // The case's hand on the table, two tricks taken: the first by the declarer (in a Ramsch by
    // player 1), the second by the next player.
    void SetUp(const PanelCase& c)
    {
        Set(SKAT_SHOW_CARD_POINTS, c.cardPoints);
        Set(SKAT_SHOW_KEY_DISPLAY, c.keyOn);
        Set(SKAT_GAME_TYPE, c.handsGame ? SKAT_GAMETYPE_HANDS : SKAT_GAMETYPE_POINTS);
        Set(SKAT_NUM_HANDS, 12);
        Set(SKAT_RAMSCH_VERSION, c.contract == SKATCT_RAMSCH ? SKATR_RAMSCH : SKATR_NONE);
        Deal(2);
        room->ramschEffectPending = false;
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
            skatState->SetScore(p, 100 + p);
        skatState->SetHandNumber(3);
        if (c.contract == kBeforePlay) {
            skatState->SetPlayerSortContract(0, SKATCT_HEARTS);
            return;
        }
        if (c.contract == SKATCT_RAMSCH) {
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                skatState->SetPassed(p, true);
            skatState->SetDeclarer(0);
            skatState->SetContract(SKATCT_RAMSCH);
            R().ramschStage = RAMSCH_GS_PLAYING;
            skatState->SetGameStage(SKAT_GS_PLAYING);
            skatState->SetMultiplier(1);
            skatState->SetMultiplier(2);
            skatState->SetCurrentPlayer(skatState->GetForehand());
        } else {
            Playing(c.contract, c.declarer);
        }
        R().trickNumber = 1;
        const int first = c.contract == SKATCT_RAMSCH ? 1 : c.declarer;
        TakeTrick(first);
        TakeTrick(skatState->GetNextPlayer(first));
    }
    static void TakeTrick(int winner)
    {
        for (int i = 0; i < SKAT_NUM_PLAYERS; ++i)
            PlayInTurn(FirstLegal());
        skatState->SetTrickWinner(winner, skatState->GetTrickNumber());
        skatState->NextTrick();
        skatState->SetCurrentPlayer(winner);
    }
};

}  // namespace

TEST_F(SkatPanels, EachRefreshShowsTheHandInBothPanels)
{
    Enter();
    SkatScoreDisplay& score = *skatDisplay->scoreDisplay;
    SkatKeyDisplay& key = *skatDisplay->keyDisplay;
    for (const PanelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp(c);
        Show();
        Show();  // a second refresh lays out the same table

        // The score panel.
        EXPECT_TRUE(score.background->IsVisible());
        EXPECT_EQ(score.background->GetCel(), c.cel);
        EXPECT_EQ(score.pointsHeading->IsVisible(), c.pointsOf[0] >= 0);
        EXPECT_EQ(score.scoreHeading->GetLeft(), c.scoreX);
        EXPECT_EQ(score.scoreHeading->GetBoxWidth(), c.scoreWidth);
        const Rect panel = Within(score.background);
        for (int row = 0; row < SKAT_NUM_PLAYERS; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_STREQ(score.scores[row]->GetText(), std::to_string(100 + c.rows[row]).c_str());
            EXPECT_EQ(score.scores[row]->GetLeft(), c.scoreX);
            EXPECT_EQ(score.scores[row]->GetTop(), 23 + 20 * row);
            EXPECT_EQ(score.names[row]->GetBoxWidth() + score.names[row]->GetLeft() <= c.scoreX, true);
            const int trick = c.pointsOf[row];
            EXPECT_EQ(score.points[row]->IsVisible(), trick >= 0);
            if (trick >= 0) {
                EXPECT_STREQ(score.points[row]->GetText(),
                             std::to_string(trick ? skatState->GetTrickPoints(trick) : 0).c_str());
                EXPECT_EQ(score.points[row]->GetTop(), c.pointsTop[row]);
                EXPECT_TRUE(Inside(Ink(score.points[row], "points"), panel));
            }
            EXPECT_TRUE(Inside(Ink(score.names[row], "name"), panel));
            EXPECT_TRUE(Inside(Ink(score.scores[row], "score"), panel));
        }
        EXPECT_STREQ(score.footer->GetText(), c.footer);
        // The hand line under the last row and inside the frame, also at the longest a game
        // of hands or of points reaches.
        const Rect footer = Ink(score.footer, "footer");
        EXPECT_TRUE(Inside(footer, panel)) << RectText(footer) << " in " << RectText(panel);
        EXPECT_GE(footer.top, Ink(score.names[2], "name").bottom);
        for (const std::string& line : {std::string(c.footer), std::string("Hand 36 of 36"), std::string("Hand 999")})
            EXPECT_EQ(TextOverflow(score.footer, line, panel, "the hand line"), std::vector<std::string>{});

        // The key: the legend, and the contract or Ramsch panel.
        EXPECT_EQ(key.background->IsVisible(), c.keyOn);
        EXPECT_EQ(key.frames[0]->IsVisible(), c.keyOn);
        EXPECT_EQ(key.frames[1]->IsVisible(), c.keyOn);
        EXPECT_EQ(key.pointColumns[2]->IsVisible(), c.keyOn);
        EXPECT_EQ(Joined(key.legendTexts, SkatKeyDisplay::kLegendSize, key.trumpsLabel->GetTop()), c.trumps);
        EXPECT_EQ(Joined(key.legendTexts, SkatKeyDisplay::kLegendSize, key.suitsLabel->GetTop()), c.suits);
        EXPECT_EQ(SuitsShown(key.legendSuitViews, SkatKeyDisplay::kLegendSize), c.trumpSuits);
        EXPECT_TRUE(key.frames[2]->IsVisible()) << "the contract panel stands even with the key off in a Ramsch";
        EXPECT_EQ(key.panelTitle->IsVisible(), c.panelTitle != 0);
        if (c.panelTitle) {
            EXPECT_STREQ(key.panelTitle->GetText(), GetText(c.panelTitle));
        }
        EXPECT_EQ(Joined(key.panelTexts, SkatKeyDisplay::kPanelSize), c.panel);
        EXPECT_EQ(SuitsShown(key.panelSuitViews, SkatKeyDisplay::kPanelSize), c.panelSuits);
        EXPECT_EQ(key.ramschText->IsVisible(), c.ramschText != 0);
        EXPECT_EQ(key.multiplierView->IsVisible(), c.ramschText != 0) << "the Ramsch is doubled";
        if (c.ramschText) {
            EXPECT_STREQ(key.ramschText->GetText(), GetText(c.ramschText));
        }

        // Each legend entry and symbol inside the legend's frame, none over the next.
        std::vector<Rect> legend;
        for (int i = 0; i < SkatKeyDisplay::kLegendSize; ++i) {
            if (key.legendTexts[i]->IsVisible())
                legend.push_back(Ink(key.legendTexts[i], "legend"));
            if (key.legendSuitViews[i]->IsVisible())
                legend.push_back(key.legendSuitViews[i]->GetRect());
        }
        for (size_t i = 0; i < legend.size(); ++i) {
            EXPECT_TRUE(Inside(legend[i], Within(key.frames[0]))) << "legend part " << i;
            for (size_t j = i + 1; j < legend.size(); ++j)
                EXPECT_FALSE(Overlap(legend[i], legend[j])) << "legend parts " << i << " and " << j;
        }
        std::vector<vekText*> panelTexts(std::begin(key.panelTexts), std::end(key.panelTexts));
        panelTexts.insert(panelTexts.end(), {key.panelTitle, key.panelLines[0], key.panelLines[1], key.ramschText});
        for (vekText* text : panelTexts) {
            if (text->IsVisible()) {
                EXPECT_TRUE(Inside(Ink(text, "panel"), Within(key.frames[2]))) << text->GetText();
            }
        }
        for (vekText* text : {key.pointTableTitle, key.pointColumns[0], key.pointColumns[1], key.pointColumns[2]}) {
            if (c.keyOn) {
                EXPECT_TRUE(Inside(Ink(text, "point table"), Within(key.frames[1]))) << text->GetText();
            }
        }

        // Nothing of the panels reaches the hands or the review button under the scores.
        for (vekView* picture : {score.background, key.background, key.frames[0], key.frames[1], key.frames[2]})
            for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
                for (SkatCardDisplay* card : HandOf(p))
                    if (card->IsVisible() && picture->IsVisible()) {
                        EXPECT_FALSE(Overlap(picture->GetRect(), card->GetRect())) << "player " << p;
                    }
        EXPECT_LE(score.background->GetRect().bottom, 92) << "the review button stays visible";
        Window()->UpdateAll();
        EXPECT_TRUE(WriteFrame(std::string("skat-panels-") + c.name, 2));
    }
}

// While the Ramsch banner is still to come the contract panel shows the phase that ends (or
// nothing yet); the key off, a Ramsch hand keeps its panel.
TEST_F(SkatPanels, RamschPanelShowsThePhaseBeforeAndAfterItsBanner)
{
    Enter();
    struct Row {
        const char* name;
        i32 version, phase;
        bool keyOn, pending;
        bool panelShown;
        i32 ramschText;  // 0: the contract values instead, or nothing
    };
    const Row rows[] = {
        {"plain, banner to come, key on", SKATR_RAMSCH, RAMSCH_GS_PLAYING, true, true, true, 0},
        {"plain, banner to come, key off", SKATR_RAMSCH, RAMSCH_GS_PLAYING, false, true, false, 0},
        {"plain, key off", SKATR_RAMSCH, RAMSCH_GS_PLAYING, false, false, true, SKAT_TEXT_RAMSCH_PLAY_PHASE},
        {"grand bid, banner to come", SKATR_SCHIEBERAMSCH, RAMSCH_GS_GRAND_BID, false, true, false, 0},
        {"grand bid", SKATR_SCHIEBERAMSCH, RAMSCH_GS_GRAND_BID, false, false, true, SKAT_TEXT_RAMSCH_GRAND_PHASE},
        {"pushing, banner to come", SKATR_SCHIEBERAMSCH, RAMSCH_GS_EXCHANGE_SKAT, false, true, true,
         SKAT_TEXT_RAMSCH_GRAND_PHASE},
        {"pushing", SKATR_SCHIEBERAMSCH, RAMSCH_GS_EXCHANGE_SKAT, true, false, true, SKAT_TEXT_RAMSCH_PASS_PHASE},
        {"playing, banner to come", SKATR_SCHIEBERAMSCH, RAMSCH_GS_PLAYING, true, true, true,
         SKAT_TEXT_RAMSCH_PASS_PHASE},
    };
    SkatKeyDisplay& key = *skatDisplay->keyDisplay;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Set(SKAT_RAMSCH_VERSION, row.version);
        Set(SKAT_SHOW_KEY_DISPLAY, row.keyOn);
        Deal(2);
        skatState->SetContract(SKATCT_RAMSCH);
        R().ramschStage = row.phase;
        room->ramschEffectPending = row.pending;
        Show();
        EXPECT_EQ(key.frames[2]->IsVisible(), row.panelShown);
        EXPECT_EQ(key.ramschText->IsVisible(), row.ramschText != 0);
        if (row.ramschText) {
            EXPECT_STREQ(key.ramschText->GetText(), GetText(row.ramschText));
        }
        EXPECT_EQ(key.panelTitle->IsVisible(), row.panelShown && !row.ramschText) << "the contract values";
        EXPECT_EQ(key.background->IsVisible(), row.keyOn);
    }
    room->ramschEffectPending = false;
}
