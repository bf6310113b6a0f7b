#pragma once
// The small dialog over the log-in dialog that asks for a new player's name. It holds only the
// name field; the log-in dialog checks the name, writes the player's file and lists him.
#include "base/Types.h"
#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

class LoginDialog;

// OK and Cancel. On OK, a press with Alt, Ctrl and Shift held while the log-in dialog shows
// pictures also offers the extra pictures.
class NewPlayerButton : public vekButton {
public:
    explicit NewPlayerButton(LoginDialog* owner) : m_poOwner(owner) {}
    ~NewPlayerButton() override = default;

    void HandleEvent(vekEvent* event) override;

private:
    LoginDialog* m_poOwner;
};

class NewPlayerDialog : public vekDialogBox {
public:
    static constexpr i32 kMaxNameLength = 14;
    enum : i32 { kOkButton = 0, kCancelButton = 1, kTitleText = -1, kNameLabel = 0, kNameBox = 0 };

    explicit NewPlayerDialog(LoginDialog* owner);
    ~NewPlayerDialog() override;

    void Build();
    // A disposed dialog may outlive its owner until the end of the frame.
    void DetachOwner() { m_poOwner = nullptr; }
    // The typed name without blanks before or after it; it may be empty.
    const char* GetName();
    void OnButtonClicked(i32 id) override;

private:
    LoginDialog* m_poOwner;
    char m_szName[16] = "";
};
