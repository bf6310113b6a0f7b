/*
 * Asks whether to match a special card or fold. Build creates the two buttons and the marker and
 * must run before Open, which clears the room's answer, frames the default button and shows both.
 * A click closes the panel and then stores 1 or 2, so an entry still at 0 means that neither
 * button was clicked.
 */
#include "games/poker/table/PokerBaseballDialog.h"

#include "base/Assert.h"
#include "games/poker/table/PokerResources.h"
#include "veklib/vekView.h"

namespace {
constexpr const char* kSource = "card\\PKRDLOG";
}  // namespace

BaseballMatchButton::BaseballMatchButton(BaseballMatchDialog* owner, i16 answer) : answer(answer), owner(owner)
{
    SetCels(0, 1, 1, 0);
}

void BaseballMatchButton::Click()
{
    // Whoever asked reads the answer from the table: no one is cued.
    owner->Close();
    if (i16* entry = PokerDialogAnswer(BaseballMatchDialog::ANSWER_ENTRY))
        *entry = answer;
}

void BaseballMatchDialog::Build()
{
    SetBackgroundView(POKER_VIEW_BASEBALL, 0);
    matchButton = new BaseballMatchButton(this, 1);
    AddButton(matchButton, -1, POKER_VIEW_BASEBALL_MATCH, 6, 29, 1, nullptr, -1, -1, -1, -1, 'M');
    foldButton = new BaseballMatchButton(this, 2);
    AddButton(foldButton, -1, POKER_VIEW_BASEBALL_FOLD, 6, 53, 1, nullptr, -1, -1, -1, -1, 'F');
    for (BaseballMatchButton* button : {matchButton, foldButton}) {
        button->Hide();
        button->Enable();
    }
    marker = AddView(nullptr, -1, POKER_VIEW_SUGGESTION, 0, 0, 2, 0, 255, false);
    marker->Hide();
}

void BaseballMatchDialog::Open(i16 shDefault)
{
    if (shDefault < 0)
        Assert("shDefault >= 0", kSource, __LINE__);
    if (shDefault > 2)
        Assert("shDefault <= 2", kSource, __LINE__);
    if (i16* entry = PokerDialogAnswer(ANSWER_ENTRY))
        *entry = 0;
    // 0 marks neither button, and so does a value that the checks above reported.
    BaseballMatchButton* marked = shDefault == 1 ? matchButton : shDefault == 2 ? foldButton : nullptr;
    if (marked) {
        // Set off by two up and to the left, to surround the button.
        marker->SetPosition(marked->GetX() - 2, marked->GetY() - 2);
        marker->Show();
    } else {
        marker->Hide();
    }
    vekPlane::Open();
    matchButton->Show();
    foldButton->Show();
}
