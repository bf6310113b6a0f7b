#pragma once
// A computer character introduces itself: its figure greets the user beside one or two
// paragraphs about it.
#include "shell/Player.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class SettingsDialog;

class AIBiographyDialog : public vekDialogBox {
public:
    enum : i32 { kOkButton = 0, kFirstText = 0, kSecondText = 1, kTitleText = 2, kFrameView = 0 };

    // The settings dialog that opened it (or none) is told when it dies, whoever deletes it.
    explicit AIBiographyDialog(i32 characterId, SettingsDialog* owner = nullptr);
    ~AIBiographyDialog() override;

    void Build();
    void HandleEvent(vekEvent* event) override;
    void OnButtonClicked(i32 id) override;

    i32 GetCharacterId() const { return m_iCharacterId; }
    void ReleaseOwner() { m_poOwner = nullptr; }
    Player& GetFigurePlayer() { return m_oFigurePlayer; }

private:
    Player m_oFigurePlayer;
    i32 m_iCharacterId;
    SettingsDialog* m_poOwner;
};

// The paragraphs of a character: message numbers, 0 for none; false for an id without any.
struct BiographyLayout {
    i32 firstText;
    i32 firstWidth;
    i32 firstHeight;
    i32 secondText;  // 0: one paragraph
    i32 secondX;
    i32 secondY;
    i32 secondWidth;
    i32 secondHeight;
};
bool GetBiographyLayout(i32 characterId, BiographyLayout* layout);
