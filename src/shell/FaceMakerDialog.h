#pragma once
// The face maker: the modal editor in which a human player puts a face together from pieces,
// moves them, picks a skin colour, makes a random face, and loads, saves and deletes faces.
#include "shell/FaceData.h"
#include "shell/FaceFiles.h"
#include "base/Types.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekRadioButton.h"

class FMResourceManager;
class FaceMakerDialog;
class FaceMakerFace;
class vekButton;
class vekProp;
class vekView;

// A thumbnail button of a piece page: the piece's views drawn over the button.
class PieceSelectButton : public vekRadioButton {
public:
    explicit PieceSelectButton(FaceMakerDialog* dialog) : m_poDialog(dialog) {}
    ~PieceSelectButton() override;

    void Hide() override;
    void Click() override;

    // Shows the piece at index of feature's list.
    void SetPiece(i32 feature, i32 index);
    // Puts the button's piece into the face.
    void Select();
    void CreateThumbnails();
    void HideExtras();
    vekView* GetThumbnail(i32 i) const { return thumbnails[i]; }
    vekView* GetTorsoExtra(i32 i) const { return torsoExtras[i]; }

    i32 index = -1;
    i8 feature = 0;

private:
    FaceMakerDialog* m_poDialog;
    vekView* thumbnails[3] = {};   // owned
    vekView* torsoExtras[3] = {};  // owned
};

// A page number: its label sits a little right of a push button's, more so while checked.
class FaceMakerDialogPageRadioButton : public vekRadioButton {
public:
    FaceMakerDialogPageRadioButton() = default;
    ~FaceMakerDialogPageRadioButton() override = default;
    void LayoutLabel() override;
};

// Told when the face maker saves or deletes a face, besides the open log-in and human settings
// dialogs (which keep catalogues of the saved faces).
class FaceListener {
public:
    virtual ~FaceListener() = default;
    virtual void OnFaceSaved(const char* fileName) = 0;
    virtual void OnFaceDeleted(const char* fileName) = 0;
};
void AddFaceListener(FaceListener* listener);
void RemoveFaceListener(FaceListener* listener);
void NotifyFaceDeleted(const char* fileName);

class FaceMakerDialog : public vekDialogBox {
public:
    // Ids of the controls.
    enum : i32 {
        kRandomButton = 0,
        kRemoveButton = 1,
        kNewButton = 2,
        kHelpButton = 3,
        kLoadButton = 4,
        kSaveButton = 5,
        kCloseButton = 6,
        kPreviousPage = 7,
        kNextPage = 8,
        kFirstNudge = 9,
        kFirstSkin = 13,
        kFirstFeature = 17,
        kFirstPageNumber = 29,
        kLastPageNumber = 128,
        kFirstFrame = 129,
        kLastFrame = 138,
        kFeatureGroup = 0,
        kPageNumberGroup = 1,
        kFrameGroup = 2,
        kPieceGroup = 3,
    };
    static constexpr i32 kFacePriority = 10;
    static constexpr i32 kFaceX = 503;
    static constexpr i32 kFaceY = 24;
    static constexpr i32 kHelpTopic = 8;

    // Takes the resources over; faceName: a face file to load, or null.
    FaceMakerDialog(FMResourceManager* resources, const char* faceName);
    ~FaceMakerDialog() override;

    void Build();
    void Open();
    void OnButtonClicked(i32 id) override;
    void OnCheckBoxChanged(i32 id) override;
    void DeleteFace();
    FaceMakerFace* GetFace() const { return face; }
    FMResourceManager* GetResources() const { return resources; }
    // False, with a message, when the file could not be written: the face stays unsaved.
    bool SaveFace(const char* name);
    // name: a file name with its extension, or a face name without one.
    bool LoadFaceFile(const char* name, bool withExtension);

    void SelectFeature(i32 feature);
    void UpdateNudgeButtons();
    void Nudge(i32 direction);
    bool CanMove(i32 direction) const;
    bool IsPairSelected() const;
    void RemovePiece();
    void SetSkinColour(i32 skin);
    void NewFace();
    void Randomise();
    void OnClose();
    static bool FaceDataDiffers(const FaceData& a, const FaceData& b);

    // The piece pages.
    void ShowPiecePage(i32 first, bool fromPageButton);
    void SetupPieceButtons(bool pairMode);
    i8 GetPage() const { return page; }
    i32 GetPageCount() const;
    void UpdatePageArrows();
    void ChangePage(bool next);
    void RenumberPageButtons();
    i32 FindPieceIndex(i32 feature) const;
    bool IsPairFeature() const;
    void UpdatePieceSkins();
    void OnFrameClicked(i32 slot);

    i32 GetCurrentFeature() const { return currentFeature; }
    i32 GetSelectedPiece() const { return selectedPiece; }
    bool IsModified() const { return modified != 0; }
    void SetModified() { modified = 1; }
    bool ClosesAfterSave() const { return closeAfterSave != 0; }
    void SetCurrentFeature(i32 feature) { currentFeature = feature; }
    void SetSelectedPiece(i32 piece) { selectedPiece = piece; }
    PieceSelectButton* GetPieceButton(i32 i) const { return i >= 0 && i < 16 ? pieceButtons[i] : nullptr; }
    vekRadioButtonGroup* GetPieceGroup() const { return pieceGroup; }
    vekRadioButtonGroup* GetFeatureGroup() const { return featureGroup; }
    vekRadioButtonGroup* GetPageNumberGroup() const { return pageNumberGroup; }
    vekRadioButtonGroup* GetFrameGroup() const { return frameGroup; }
    vekProp* GetFeatureView() const { return featureView; }
    // The face's torso, for the clothing lists.
    i32 GetTorso() const;

private:
    void BuildControls();
    void BuildPageControls();
    void SetFramesCels(i32 skin);

    FaceMakerFace* face = nullptr;          // owned
    FMResourceManager* resources = nullptr;  // owned
    char faceName[FACE_NAME_SIZE] = "";
    i32 currentFeature = 0;
    i32 selectedPiece = -1;  // plain ints in memory: lists may hold more than 127 pieces
    i8 page = 0;
    u8 closeAfterSave = 0;
    u8 modified = 0;
    vekButton* pageArrows[2] = {};
    vekButton* nudgeButtons[4] = {};
    vekButton* skinButtons[4] = {};
    vekRadioButtonGroup* featureGroup = nullptr;     // the plane's
    vekRadioButtonGroup* pageNumberGroup = nullptr;  // the plane's
    vekRadioButtonGroup* frameGroup = nullptr;       // the plane's
    vekRadioButtonGroup* pieceGroup = nullptr;       // owned; emptied before it is deleted
    PieceSelectButton* pieceButtons[16] = {};        // owned
    vekProp* featureView = nullptr;                  // owned

    friend class PieceSelectButton;
};

// At most one face maker; the opener makes and builds it when there is none.
extern FaceMakerDialog* faceMakerDialog;
