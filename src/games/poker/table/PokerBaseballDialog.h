#pragma once
// Baseball's question at a special card: match it (answer 1) or fold (answer 2), the default
// answer marked. The table deals five-card draw only, so nothing opens it; it answers into the
// room's answer table and cues no one.
#include "games/poker/table/PokerBetDialog.h"

class vekView;
class BaseballMatchDialog;

class BaseballMatchButton : public vekButton {
public:
    BaseballMatchButton(BaseballMatchDialog* owner, i16 answer);
    void Click() override;

    i16 answer;
    BaseballMatchDialog* owner;
};

class BaseballMatchDialog : public PokerDialogBox {
public:
    static constexpr int ANSWER_ENTRY = 10;

    BaseballMatchDialog() : PokerDialogBox(false) {}
    void Build();
    // shDefault 0 (none), 1 or 2: the answer the marker frames.
    void Open(i16 shDefault);

    BaseballMatchButton* matchButton = nullptr;
    BaseballMatchButton* foldButton = nullptr;
    vekView* marker = nullptr;
};
