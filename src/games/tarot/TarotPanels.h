#pragma once
// The five panels of the Tarot table, each laying its pictures, texts, buttons and cards on the
// main plane once and filling them from the record at every refresh: the scores (top left), the
// points and oudlers counted so far and the card values (top right, each an option), the chien
// with its OK button and the human taker's slam box, and a poignee being shown.
#include "games/tarot/TarotRecord.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class TarotCardDisplay;
class vekButton;
class vekCheckBox;
class vekText;
class vekView;

class TarotScoreDisplay : public vekObject {
public:
    ~TarotScoreDisplay() override = default;
    void Init();
    void Refresh();

    vekView* GetPanel() const { return m_panel; }
    vekView* GetTakerMark() const { return m_takerMark; }
    vekText* GetName(int seat) const { return m_names[seat]; }
    vekText* GetScore(int seat) const { return m_scores[seat]; }
    vekText* GetHandLine() const { return m_handLine; }

private:
    vekView* m_panel = nullptr;
    vekView* m_takerMark = nullptr;
    vekText* m_names[TAROT_NUM_PLAYERS] = {};
    vekText* m_scores[TAROT_NUM_PLAYERS] = {};
    vekText* m_handLine = nullptr;
};

// The count and card-value panels share their picture and their way of showing.
class TarotCornerPanel : public vekObject {
public:
    ~TarotCornerPanel() override = default;
    void Hide();
    vekView* GetPanel() const { return m_panel; }
    vekText* GetText(int i) const { return m_texts[i]; }

protected:
    static constexpr int kMaxTexts = 6;
    void Make(int count, const i32* widths, const u32* alignments, const i32* texts);
    // The picture at its top, then each text at its place inside it.
    void ShowAt(i32 top, const i32 (*places)[2]);

    vekView* m_panel = nullptr;
    vekText* m_texts[kMaxTexts] = {};
    int m_count = 0;
};

class TarotCountDisplay : public TarotCornerPanel {
public:
    void Init();
    // Below the card values when they are shown.
    void Show(const TarotCornerPanel& values);
};

class TarotCardValueDisplay : public TarotCornerPanel {
public:
    void Init();
    void Show();
};

class TarotChienDisplay : public vekObject {
public:
    ~TarotChienDisplay() override;
    void Init();
    void Refresh();
    void Hide();
    // Where the n-th shown card lies.
    void GetCardPosition(int n, i32* x, i32* y) const;

    vekView* GetPanel() const { return m_panel; }
    vekText* GetTitle() const { return m_title; }
    vekButton* GetOkButton() const { return m_okButton; }
    vekCheckBox* GetSlamBox() const { return m_slamBox; }
    TarotCardDisplay* GetCard(int k) const { return m_cards[k]; }

private:
    vekView* m_panel = nullptr;
    vekText* m_title = nullptr;
    vekButton* m_okButton = nullptr;
    vekCheckBox* m_slamBox = nullptr;
    TarotCardDisplay* m_cards[TAROT_CHIEN_SIZE] = {};
};

class TarotPoigneeDisplay : public vekObject {
public:
    ~TarotPoigneeDisplay() override;
    void Init();
    void Show();
    void Hide();
    bool IsHidden() const;

    vekView* GetPanel() const { return m_panel; }
    vekText* GetTitle() const { return m_title; }
    vekText* GetCountLine() const { return m_countLine; }
    vekButton* GetOkButton() const { return m_okButton; }
    vekButton* GetPutBackButton() const { return m_putBackButton; }
    TarotCardDisplay* GetCard(int k) const { return m_cards[k]; }

private:
    vekView* m_panel = nullptr;
    vekText* m_title = nullptr;
    vekText* m_countLine = nullptr;
    vekButton* m_okButton = nullptr;
    vekButton* m_putBackButton = nullptr;
    TarotCardDisplay* m_cards[TAROT_POIGNEE_CARDS] = {};
};
