#pragma once
// Saving the face maker's face under a name, loading a saved face into it, and deleting saved
// faces; saving under a name that is taken asks first.
#include "shell/FaceData.h"
#include "shell/FaceFiles.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekListBox.h"

class FaceMakerFace;
class SaveFaceDialog;

class SavedFacesListBoxItem : public vekListBoxItem {
public:
    FaceData data{};
    char fileName[FACE_NAME_SIZE] = "";
};

class SavedFacesListBox : public vekListBox {
public:
    explicit SavedFacesListBox(SaveFaceDialog* dialog) : m_poDialog(dialog) {}
    ~SavedFacesListBox() override = default;
    // Save mode: the name box takes the entry's name; load mode: the preview shows the face.
    void OnSelectionChanged() override;

private:
    SaveFaceDialog* m_poDialog;
};

// Takes letters, digits, blanks and the editing keys only; typing a listed name selects it.
class SavedFacesEditBox : public vekEditBox {
public:
    explicit SavedFacesEditBox(SaveFaceDialog* dialog) : m_poDialog(dialog) {}
    ~SavedFacesEditBox() override = default;
    bool CanKeyPress(vekEvent* event) override;
    void OnKeyPress(vekEvent* event) override;
    static bool IsAllowedKey(u8 key);

private:
    SaveFaceDialog* m_poDialog;
};

class SaveOverDialog : public vekDialogBox {
public:
    enum : i32 { kOkButton = 0, kCancelButton = 1 };
    explicit SaveOverDialog(SaveFaceDialog* owner);
    ~SaveOverDialog() override;

    // fileName: the face that would be replaced, shown in the preview.
    void Build(const char* fileName);
    void OnButtonClicked(i32 id) override;
    FaceMakerFace* GetPreview() const { return face; }

private:
    SaveFaceDialog* m_poOwner;
    FaceMakerFace* face = nullptr;  // owned
};

class SaveFaceDialog : public vekDialogBox {
public:
    enum : i32 { kOkButton = 0, kCancelButton = 1, kDeleteButton = 2, kList = 0, kNameBox = 0 };
    static constexpr i32 kMaxNameLength = 20;

    explicit SaveFaceDialog(bool saveMode);
    ~SaveFaceDialog() override;

    void Build();
    // Load mode with nothing to load: a message, and the dialog closes.
    void Open();
    void OnButtonClicked(i32 id) override;
    void Close();
    void OnOK();
    void FillList();
    void AddListItem(const char* fileName);
    void ShowSaveOver(const char* fileName);
    void CloseSaveOver();
    void DeleteSelectedFace();

    bool IsSaveMode() const { return saveMode != 0; }
    FaceMakerFace* GetPreview() const { return face; }
    SaveOverDialog* GetSaveOver() const { return saveOverDialog; }
    SavedFacesListBox* GetList() const { return m_poList; }
    SavedFacesEditBox* GetNameBox() const { return m_poNameBox; }
    const char* GetName() const;
    SavedFacesListBoxItem* GetSelectedItem() const;

private:
    FaceMakerFace* face = nullptr;             // owned
    SaveOverDialog* saveOverDialog = nullptr;  // owned
    u8 saveMode = 0;
    SavedFacesListBox* m_poList = nullptr;     // one of the plane's list boxes
    SavedFacesEditBox* m_poNameBox = nullptr;  // one of the plane's edit boxes, save mode only
};

extern SaveFaceDialog* saveFaceDialog;
