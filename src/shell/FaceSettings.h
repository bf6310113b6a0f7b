#pragma once
// The catalogue of the saved faces in the face folder, keyed by file name ("Ann.fac").
#include "shell/FaceData.h"
#include "shell/FaceFiles.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

class FaceListItem : public vekObject {
public:
    FaceListItem();
    ~FaceListItem() override = default;

    char name[FACE_NAME_SIZE];
    FaceData data;
};

class FaceSettings : public vekObject {
public:
    // Lists the folder at once.
    FaceSettings();
    ~FaceSettings() override;
    FaceSettings(const FaceSettings&) = delete;
    FaceSettings& operator=(const FaceSettings&) = delete;

    void Clear();
    // False when the folder holds no "*.fac" file at all; only files of exactly
    // FACE_DATA_SIZE bytes are listed.
    bool LoadFaces();
    // Reads the file into a new item, or into the listed item of exactly that name. A file that
    // cannot be read is listed with an all-zero record; a refused name is not listed.
    void AddFaceFromFile(const char* fileName);
    i32 GetNumFaces() const { return faces.Size(); }
    const char* GetFaceName(i32 index) const;
    // Case-sensitive; -1 when not listed.
    i32 FindFace(const char* fileName) const;
    bool HasFace(const char* fileName) const { return FindFace(fileName) != -1; }
    void GetFaceData(i32 index, FaceData& data) const;
    // The listed record (not a fresh read), when the name is listed and its file still exists.
    bool LoadFace(const char* fileName, FaceData& data) const;
    void DeleteFace(const char* fileName);
    // Removes the item and deletes its file; a file that cannot be deleted is ignored.
    void DeleteFaceAt(i32 index);

private:
    FaceListItem* ItemAt(i32 index) const { return static_cast<FaceListItem*>(faces.At(index)); }

    vekList faces;  // of FaceListItem, owned
};
