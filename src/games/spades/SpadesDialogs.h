#pragma once
// The two modal dialogs of the Spades table. The standings show both partnerships' scoring sheet
// after every hand and, at the end of a game, who won; the review of tricks shows one trick of
// the current hand, and in browse mode the four hands as dealt, so the player can step through
// the tricks and replay the hand from the trick shown.
#include "card/TrickReviewDialog.h"
#include "card/TrickStandingsDialog.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRecord.h"

class vekGroupBox;
class vekText;

class SpadesStandingsDialog : public TrickStandingsDialog {
public:
    void Build();
    void Show();

    vekText* GetLine(i32 team, i32 i) const { return m_lines[team][i]; }
    vekText* GetValue(i32 team, i32 i) const { return m_values[team][i]; }
    vekGroupBox* GetGroup(i32 team) const { return m_groups[team]; }

protected:
    void EndReplay() override;
    void OpenReview() override;

private:
    void SetTeamTitles();
    vekGroupBox* m_groups[2] = {};
    vekText* m_lines[2][SPADES_SCORE_LINES] = {};
    vekText* m_values[2][SPADES_SCORE_LINES] = {};
};

class SpadesReviewTricksCardDisplay : public TrickReviewCard<SpadesCardDisplay> {
public:
    using TrickReviewCard::TrickReviewCard;
};

class SpadesReviewTricksPlayer : public TrickReviewPlayer {
protected:
    CardDisplay* MakeCard(i32 seat, TrickReviewDialog* dialog) override;
};

// Open's first argument.
constexpr bool SPADES_REVIEW_BROWSE = false;
constexpr bool SPADES_REVIEW_LAST_TRICK = true;

class SpadesReviewTricksDialog : public TrickReviewDialog {
public:
    SpadesReviewTricksDialog();

protected:
    i32 GetTrickNumber() override;
    CardCode GetCardPlayed(i32 trick, i32 seat) override;
    i32 GetTrickLeader(i32 trick) override;
    i32 GetTrickResult(i32 trick, std::string& sentence) override;
    i32 GetTrickOfCard(CardCode card) override;
    bool IsHandFromFirst() override;
    void CloseStandings() override;
    // Whether to bid again.
    i32 GetReplayQuestion() override;
    void RewindToTrick(i32 trick, bool again) override;
    TrickReviewPlayer* MakePlayer(i32 seat) override;
};
