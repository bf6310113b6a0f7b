#pragma once
// The look of a human seat on the settings dialog's players page: a ready-made picture or a
// saved face-maker face, browsed one at a time, with a way into the face maker.
#include "shell/FaceSettings.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekScrollBox.h"

class FaceMakerFace;
class HumanSettingsDialog;
class vekView;

// One picture or face at a time; the arrows and the thumb change the choice.
class HumanPictureScroll : public vekScrollBox {
public:
    explicit HumanPictureScroll(HumanSettingsDialog* dialog) : m_poDialog(dialog) {}
    ~HumanPictureScroll() override;

    void Hide() override;
    void Show() override;
    i32 GetNumItems() override;
    i32 GetNumVisibleItems() override { return 1; }
    void OnSelectionChanged() override;
    void ShowItemInRow(i32 item, i32 row) override;

    FaceMakerFace* GetFace() const { return m_poFace; }
    vekView* GetPictureView(i32 index) const { return m_apoPictureViews[index]; }

    FaceSettings faces;

private:
    void ShowPicture(i32 picture);
    void ShowFace(i32 index);

    HumanSettingsDialog* m_poDialog;
    vekView* m_apoPictureViews[2] = {};  // the plane's views
    FaceMakerFace* m_poFace = nullptr;   // owned
};

class HumanSettingsDialog : public vekDialogBox {
public:
    static constexpr i32 kFaceNameSize = 25;
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kFaceMakerButton = 2,
        kPictureRadio = 3,
        kFaceRadio = 4,
        kRadioGroup = 0,
        kNameText = 1,
    };

    HumanSettingsDialog(i32 kind, i32 picture, const char* faceName);
    ~HumanSettingsDialog() override;

    void Build();
    void Open();
    void ChooseMode(i32 kind, i32 picture, const char* faceName, bool checkRadio);
    void AddFace(const char* fileName);
    void OnFaceDeleted(const char* fileName);
    bool IsPictureMode() const { return m_bPictureMode != 0; }

    void OnButtonClicked(i32 id) override;
    void OnCheckBoxChanged(i32 id) override;

    i32 GetKind() const { return m_iKind; }
    i32 GetPicture() const { return m_iPicture; }
    const char* GetFaceName() const { return m_szFaceName; }
    i32 GetFaceIndex() const { return m_iFaceIndex; }
    HumanPictureScroll* GetScroll() const { return m_poScroll; }

private:
    friend class HumanPictureScroll;
    void CheckRadio(i32 id);
    void SetFaceName(const char* faceName);

    HumanPictureScroll* m_poScroll = nullptr;  // one of the plane's scroll boxes
    i8 m_iKind;
    i8 m_iPicture;
    char m_szFaceName[kFaceNameSize] = "";
    u8 m_bChangingMode = 0;
    u8 m_bPictureMode = 1;
    i8 m_iFaceIndex = 0;
    i8 m_iPictureIndex = 0;
};

// The dialog exists at most once, made by the settings dialog.
extern HumanSettingsDialog* humanSettingsDialog;
// Makes the dialog when there is none (built and centred) and opens it.
void ShowHumanSettingsDialog(i32 kind, i32 picture, const char* faceName);
void CloseHumanSettingsDialog();
