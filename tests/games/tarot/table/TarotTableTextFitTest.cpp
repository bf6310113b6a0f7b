// The Tarot table's texts fit their boxes and pictures with the longest names and numbers they
// can be given.
#include "TarotTableSupport.h"

#include "card/TableText.h"
#include "games/tarot/TarotDisplayPlane.h"
#include "veklib/vekRectArea.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"

namespace {

class TarotTableTextFit : public TarotScreenTable {
protected:
    static Rect AreaOf(const vekFeature* picture, i32 margin)
    {
        const Rect& r = picture->GetRect();
        return {r.left + margin, r.top + margin, r.right - margin, r.bottom - margin};
    }
    void Add(const std::vector<std::string>& more) { failures.insert(failures.end(), more.begin(), more.end()); }
    std::vector<std::string> failures;
};

TEST_F(TarotTableTextFit, PanelsRibbonsAndTitlesHoldTheirLongestTexts)
{
    Enter();
    Deal(1);
    Contract(3, TAROT_GARDE_CONTRE);
    R().phase = TAROT_PHASE_PLAY;
    Show();
    std::string longestName;
    for (const std::string& name : PlayerNames())
        if (name.size() > longestName.size())
            longestName = name;
    // The count lines with the most a side can count.
    TarotCountDisplay* count = D().GetCountPanel();
    const Rect countArea = AreaOf(count->GetPanel(), 2);
    const std::string most = FormatTableText(GetText(3117031), {"91", "3", GetText(3117033)});
    for (int i : {1, 3})
        Add(TextOverflow(count->GetText(i), most, countArea, "count line"));
    for (int i : {0, 2})
        Add(TextOverflow(count->GetText(i), count->GetText(i)->GetText(), countArea, "count label"));
    TarotCardValueDisplay* values = D().GetCardValuePanel();
    for (int i = 0; i < 6; ++i)
        Add(TextOverflow(values->GetText(i), GetText(3117034 + i), AreaOf(values->GetPanel(), 2), "card value"));
    // The scores: a long name and a large negative score.
    TarotScoreDisplay* scores = D().GetScorePanel();
    const Rect scoreArea = AreaOf(scores->GetPanel(), 2);
    Add(TextOverflow(scores->GetName(1), longestName, scoreArea, "score name", true));
    // The score keeps a margin from the panel's right edge, as the names from its left.
    Add(TextOverflow(scores->GetScore(1), "-9999", AreaOf(scores->GetPanel(), 9), "score"));
    const Rect nameBox = scores->GetName(1)->GetRect(), scoreBox = scores->GetScore(1)->GetRect();
    if (nameBox.right > scoreBox.left)
        Add({"the names reach into the scores"});
    Add(TextOverflow(scores->GetHandLine(), FormatTableText(GetText(3117028), {"20"}), scoreArea, "hand line"));
    // The contract ribbons.
    for (i32 text = 3117019; text <= 3117027; ++text) {
        if (text > 3117019 && text < 3117024)
            continue;
        TarotPlayerDisplay* east = D().GetSeat(3);
        Add(TextOverflow(east->GetContractText(), GetText(text), AreaOf(east->GetContractBadge(), -2), "contract"));
    }
    // The titles of the chien and of a shown poignee with the longest name.
    TarotChienDisplay* chien = D().GetChienPanel();
    Add(TextOverflow(chien->GetTitle(), FormatTableText(GetText(3117001), {longestName}), AreaOf(chien->GetPanel(), 7),
                     "chien title"));
    TarotPoigneeDisplay* poignee = D().GetPoigneePanel();
    Add(TextOverflow(poignee->GetTitle(), FormatTableText(GetText(3117049), {longestName, GetText(3117044)}),
                     AreaOf(poignee->GetPanel(), 7), "poignee title"));
    Add(TextOverflow(poignee->GetCountLine(), FormatTableText(GetText(3117041), {"15", "15"}),
                     AreaOf(poignee->GetPanel(), 7), "poignee count"));
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
    // As a player sees a long game's score.
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat)
        scores->GetScore(seat)->SetNumber(-328);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("tarot-score-box", 2));
}

}  // namespace
