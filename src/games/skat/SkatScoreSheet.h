#pragma once
// The sheet after each hand: the hand's report as the state writes it, under the title (the
// winner's at the end of the game); OK goes on to the next hand, or to a new game once it is over.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

#include <vector>

class vekButton;
class vekText;

class SkatScoreSheet : public vekDialogBox {
public:
    static constexpr i32 kOkButton = 11;
    static constexpr i32 kLines = 10;

    SkatScoreSheet() : vekDialogBox(true, nullptr) {}

    void Init();
    // Filled from the finished hand and opened.
    void Open();
    void OnButtonClicked(i32 id) override;

    vekText* title = nullptr;
    vekButton* okButton = nullptr;
    std::vector<vekText*> lines;
};
