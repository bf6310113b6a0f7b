#pragma once
// The dialog in which the user says who is playing: the human players that have a player file,
// the chosen player's picture or face-maker face with a chooser to change it, a new player, the
// deletion of a player with his saved games, and the face maker. OK logs the player in, seats
// him through the settings dialog or a seat's pop-up menu, or puts him into the first seat that
// holds no human, by why the dialog was opened.
#include "shell/FaceSettings.h"
#include "shell/HelpGroupBox.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekListBox.h"
#include "veklib/vekScrollBox.h"

class FaceMakerFace;
class LoginDialog;
class NewPlayerDialog;
class Player;
class vekView;

// While on, the picture choosers offer the extra pictures after the standard ones. It comes on
// when a player with an extra picture is listed, or by the new-player dialog's hidden gesture,
// and stays on for the rest of the run.
bool AreExtraPicturesOffered();
void OfferExtraPictures(bool on = true);

// A listed player: his file and the look the dialog shows and lets the user change, written
// into his file by OK.
class LoginListBoxItem : public vekListBoxItem {
public:
    static constexpr i32 kUserFileSize = 13;
    static constexpr i32 kFaceNameSize = 25;

    LoginListBoxItem(const char* userFile, const char* faceName, i32 kind, i32 picture);
    ~LoginListBoxItem() override = default;

    void SetFaceName(const char* faceName);

    char userFile[kUserFileSize] = "";
    char faceName[kFaceNameSize] = "";
    i32 kind = 0;
    i32 picture = 0;
};

class LoginListBox : public vekListBox {
public:
    explicit LoginListBox(LoginDialog* dialog) : m_poDialog(dialog) {}
    ~LoginListBox() override = default;

    // The chosen player's look and name are shown.
    void OnSelectionChanged() override;

    LoginListBoxItem* GetLoginItem(i32 index) const { return static_cast<LoginListBoxItem*>(GetItem(index)); }

private:
    LoginDialog* m_poDialog;
};

// A horizontal chooser that shows one look at a time: a standard (or extra) picture, or a saved
// face. Moving it changes the chosen player's look at once.
class LoginPictureScroll : public vekScrollBox {
public:
    explicit LoginPictureScroll(LoginDialog* dialog);
    ~LoginPictureScroll() override;
    LoginPictureScroll(const LoginPictureScroll&) = delete;
    LoginPictureScroll& operator=(const LoginPictureScroll&) = delete;

    void Hide() override;
    void Show() override;
    i32 GetNumItems() override;
    i32 GetNumVisibleItems() override { return 1; }
    void OnSelectionChanged() override;
    void ShowItemInRow(i32 item, i32 row) override;

    FaceSettings& GetFaces() { return m_oFaces; }
    FaceMakerFace* GetFace() const { return m_poFace; }
    vekView* GetPictureView() const { return m_poPictureView; }
    vekView* GetPictureBackView() const { return m_poPictureBackView; }

private:
    bool PictureHasBack() const;
    void ShowFace(i32 index);
    void ShowPicture(i32 index);

    LoginDialog* m_poDialog;
    vekView* m_poPictureView = nullptr;      // one of the dialog's views (id 0)
    vekView* m_poPictureBackView = nullptr;  // one of the dialog's views (id 1)
    FaceMakerFace* m_poFace = nullptr;       // owned
    FaceSettings m_oFaces;
};

class LoginHelpGroupBox : public HelpGroupBox {
public:
    LoginHelpGroupBox() = default;
    ~LoginHelpGroupBox() override = default;

    void HandleEvent(vekEvent* event) override;
};

class LoginDialog : public vekDialogBox {
public:
    // Ids of the controls.
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kNewPlayerButton = 2,
        kDeleteButton = 3,
        kFaceMakerButton = 4,
        kSyncViewerButton = 1000,
        kTitleText = 0,
        kListHeading = 1,
        kNameText = 2,
        kPlayerList = 0,
        kPictureScroll = 0,
        kPictureView = 0,
        kPictureBackView = 1,
        kPicturesRadio = 7,
        kFacesRadio = 8,
        kLookGroup = 0,
    };

    LoginDialog(bool atStartUp, bool logsIn, i32 gameToStart, i32 variantToStart, bool fromSeatMenu);
    ~LoginDialog() override;
    LoginDialog(const LoginDialog&) = delete;
    LoginDialog& operator=(const LoginDialog&) = delete;

    void Build();
    // Shows the dialog again (also after the face maker); with no player listed the new-player
    // dialog opens over it at once.
    void Open();
    void OnButtonClicked(i32 id) override;
    void OnCheckBoxChanged(i32 id) override;

    void SelectLastLogin();
    void FillPlayerList();
    void AddPlayerItem(const char* name, const char* userFile, const char* faceName, i32 kind, i32 picture);
    // The selected player (if any) takes the look, and the chooser shows it; with switchMode
    // the picture or face radio button follows.
    void SetPlayerLook(i32 kind, i32 picture, const char* faceName, bool switchMode);
    bool ShowsPictures() const { return m_bShowsPictures; }

    void Accept();
    void Cancel();
    void DeleteSelectedPlayer();
    // The player of the item loses his file, his saved games and their folder.
    bool DeletePlayer(LoginListBoxItem* item);
    bool LogInPlayer(LoginListBoxItem* item);

    // The face maker's notices while this dialog exists.
    void OnFaceSaved(const char* faceName);
    void OnFaceDeleted(const char* faceName);
    // After the face maker closed: the catalogue is read again and, with no face left, the
    // chooser goes back to pictures.
    void Refresh(bool noSavedFaces);

    // New players (the new-player dialog only holds the name).
    void OpenNewPlayerDialog();
    bool AllUserFilesTaken();
    bool CreateNewPlayer();
    void CloseNewPlayerDialog(bool created);
    void DisposeNewPlayerDialog();
    void DiscardNewPlayer();
    bool IsNameTaken(const char* name);
    bool CreatePlayerFile();
    bool FindFreeUserFile();

    LoginListBox* GetPlayerList() const { return m_poList; }
    LoginListBoxItem* GetSelectedItem() const;
    LoginPictureScroll* GetPictureScroll() const { return m_poPictureScroll; }
    NewPlayerDialog* GetNewPlayerDialog() const { return m_poNewPlayerDialog; }
    // The new-player dialog is going (a room's end deletes the planes above the main one).
    void ForgetNewPlayerDialog(const NewPlayerDialog* dialog)
    {
        if (m_poNewPlayerDialog == dialog)
            m_poNewPlayerDialog = nullptr;
    }
    Player* GetNewPlayer() const { return m_poNewPlayer; }
    LoginHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }
    const char* GetNewUserFile() const { return m_szNewUserFile; }
    bool IsAtStartUp() const { return m_bAtStartUp; }
    bool LogsIn() const { return m_bLogsIn; }
    i32 GetLastFaceIndex() const { return m_iLastFaceIndex; }
    i32 GetLastPictureIndex() const { return m_iLastPictureIndex; }
    void SetLastFaceIndex(i32 index) { m_iLastFaceIndex = index; }
    void SetLastPictureIndex(i32 index) { m_iLastPictureIndex = index; }

private:
    void SwitchRadio(i32 id);
    // The dialog hides while the face maker is open.
    void OpenFaceMaker();
    void GiveLook(Player* player, const LoginListBoxItem* item);
    // Every listed player but the chosen one keeps the look the dialog shows for him; a file is
    // written only when his look changed.
    void KeepListedLooks(const LoginListBoxItem* chosen);
    // Seat 0 becomes the chosen player.
    bool LogInAtSeatZero(LoginListBoxItem* item);
    bool SeatFromSeatMenu(LoginListBoxItem* item);
    bool SeatInFirstFreeSeat(LoginListBoxItem* item);
    // The logged-in player was deleted: Cancel becomes Exit with the quit question, as at start-up.
    void AskAsAtStartUp();

    NewPlayerDialog* m_poNewPlayerDialog = nullptr;  // owned
    LoginPictureScroll* m_poPictureScroll = nullptr; // one of the dialog's scroll boxes
    Player* m_poNewPlayer = nullptr;                 // owned
    LoginHelpGroupBox* m_poHelpBox = nullptr;        // owned
    LoginListBox* m_poList = nullptr;                // one of the dialog's list boxes
    bool m_bAtStartUp;
    bool m_bLogsIn;
    bool m_bFromSeatMenu;
    bool m_bRadioGuard = false;
    bool m_bShowsPictures = true;
    bool m_bSeatedFromSeatMenu = false;
    char m_szNewUserFile[LoginListBoxItem::kUserFileSize] = "";
    i32 m_iLastFaceIndex = 0;
    i32 m_iLastPictureIndex = 0;
    i32 m_nGameToStart;
    i32 m_nVariantToStart;
};

extern LoginDialog* loginDialog;
