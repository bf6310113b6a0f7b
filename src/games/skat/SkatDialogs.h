#pragma once
// The human's Skat dialogs, made on demand and kept while the flow waits on them; each button
// makes the flow's human operation. A dialog whose stage has moved on is closed at the next step.
#include "base/Types.h"

class SkatBidDialog;
class SkatContractDialog;
class SkatPickupSkatDialog;
class SkatRamschBidGrandDialog;
class SkatScoreDialog;
class vekButton;
class vekDialogBox;
class vekPlane;

enum class SkatDialog;

class SkatDialogs {
public:
    SkatDialogs();
    ~SkatDialogs();

    void Open(SkatDialog which);
    void Close(SkatDialog which);
    // Every dialog the state no longer waits on is closed.
    void CloseStale();

    SkatBidDialog* bid = nullptr;
    SkatRamschBidGrandDialog* ramschGrand = nullptr;
    SkatPickupSkatDialog* pickup = nullptr;
    SkatContractDialog* contract = nullptr;
    SkatScoreDialog* score = nullptr;
    // The sheet of a replayed hand, shown instead of the real one while the room replays.
    SkatScoreDialog* replayScore = nullptr;
};

// The room's dialogs while it lives.
extern SkatDialogs* skatDialogs;

// The six contract buttons of the bid and contract dialogs, ids 1 to 6: label and contract.
struct SkatContractButton {
    i32 text, contract;
};
extern const SkatContractButton kSkatContractButtons[6];
// The contract of a button id (none outside 1 to 6) and the button of a contract (0: none).
i32 SkatButtonContract(i32 id);
i32 SkatContractButtonOf(i32 contract);

// The dialogs' widgets in the house fonts.
vekButton* AddSkatDialogButton(vekPlane* plane, i32 id, i32 view, i32 x, i32 y, i32 text, char hotkey);
void AddSkatRadioButton(vekPlane* plane, i32 id, i32 group, i32 x, i32 y, i32 text);
void AddSkatDialogTitle(vekDialogBox* dialog, i32 text);
// The title, the question (its text id) and the yes (1) and no (2) buttons.
void AddSkatYesNoQuestion(vekDialogBox* plane, i32 id, i32 title, i32 text);
