#pragma once
// The one dialog of the Save and Restore commands: the logged-in player's saves of the current
// game by description, the chosen save's date and, when restoring, its thumbnail; when saving, a
// name box and the thumbnail of the table as it is.
#include "shell/GameSaver.h"
#include "shell/HelpGroupBox.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekListBox.h"

class BitmapFeature;
class SaveRestoreDialog;

// A listed save with the file it lies in.
class SavedGameListText : public vekListBoxItem {
public:
    static constexpr size_t kFileSize = 28;  // a path of up to 27 characters

    void SetFile(const char* file);
    const char* GetFile() const { return m_szFile; }

private:
    char m_szFile[kFileSize] = "";
};

class SavedGamesListBox : public vekListBox {
public:
    explicit SavedGamesListBox(SaveRestoreDialog* dialog) : m_poDialog(dialog) {}
    // The date, label and description of the selected save; its thumbnail, or its description
    // into the name box.
    void OnSelectionChanged() override;

private:
    SaveRestoreDialog* m_poDialog;
};

class FileNameEditBox : public vekEditBox {
public:
    explicit FileNameEditBox(SaveRestoreDialog* dialog) : m_poDialog(dialog) {}
    // Typing the description of a listed save selects that save.
    void OnKeyPress(vekEvent* event) override;

private:
    SaveRestoreDialog* m_poDialog;
};

// The help pane: the help text of the control under the pointer.
class SaveGameHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class SaveRestoreDialog : public vekDialogBox, public SaveRestoreChoice {
public:
    // Ids of the controls.
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kDeleteButton = 2,
        kDateText = 0,
        kDateLabel = 1,
        kTitleText = 2,
        kNameHeading = 3,
        kDescriptionText = 4,
        kListHeading = 5,
        kFrameView = 0,
        kNameBox = 0,
        kList = 0,
    };

    explicit SaveRestoreDialog(GameSaver& saver);
    ~SaveRestoreDialog() override;

    void Build(bool save);
    // Restoring with no saves shows a message and closes the dialog for good instead.
    void Open();
    void OnButtonClicked(i32 id) override;
    void FillList();
    void AddSavedGameItem(const char* description, const char* file);

    // What the saver asks of the dialog.
    const char* GetDescription() override;
    i32 GetNumSavedGames() override;
    const char* FindSavedGame(const char* description) override;
    const u8* GetThumbnail() override;
    const char* GetSelectedFile() override;
    void ClosePlane() override { Close(); }

    // The help text of the first control that holds the event, tested in the order OK, Cancel,
    // list, thumbnail, name box, Delete; 0 when none holds it.
    i32 GetHelpTextAt(vekEvent* event);

    bool IsSaveMode() const { return m_bSaveMode; }
    BitmapFeature* GetThumbnailFeature() const { return m_poThumbnail; }
    SavedGamesListBox* GetSavedGames() const { return m_poList; }
    FileNameEditBox* GetNameBox() const { return m_poNameBox; }
    SaveGameHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    friend class SavedGamesListBox;
    friend class FileNameEditBox;
    void ShowSelection();
    void ClearSelectionTexts();
    void DeleteSelected();

    GameSaver& m_rSaver;
    BitmapFeature* m_poThumbnail = nullptr;  // owned
    SavedGamesListBox* m_poList = nullptr;   // one of the plane's list boxes
    FileNameEditBox* m_poNameBox = nullptr;  // one of the plane's edit boxes, save mode only
    SaveGameHelpGroupBox* m_poHelpBox = nullptr;  // owned
    bool m_bSaveMode = false;
};

// The dialog exists at most once; the opener makes and builds it when there is none.
extern SaveRestoreDialog* saveRestoreDialog;
void ShowSaveRestoreDialog(bool save);
void CloseSaveRestoreDialog();

// The saver the dialog works with: the one set, else the shell's.
void SetGameSaver(GameSaver* saver);
GameSaver* GetGameSaver();
