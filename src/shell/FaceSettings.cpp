/*
 * Keeps the saved faces in memory as a list of names and records, filled by the constructor and
 * refilled by LoadFaces. Lookups go by exact name or by index and read the list rather than the
 * files. Deleting a face shifts the indexes of those behind it, so an index should not be kept
 * across a deletion.
 */
#include "shell/FaceSettings.h"

#include "veklib/platform/OSHelpers.h"
#include "base/Assert.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr const char* kSource = "card\\shell\\facemaker";
}

FaceListItem::FaceListItem() : name{}, data{} {}

FaceSettings::FaceSettings() { LoadFaces(); }

FaceSettings::~FaceSettings() { Clear(); }

void FaceSettings::Clear()
{
    while (!faces.IsEmpty()) {
        FaceListItem* item = ItemAt(faces.Size() - 1);
        // Taken off the list before it is freed, so the list does not hold a dangling pointer.
        faces.Remove(item);
        delete item;
    }
}

bool FaceSettings::LoadFaces()
{
    Clear();
    std::vector<FaceFolderEntry> entries;
    if (!ListFaceFolder(entries))
        return false;
    for (const FaceFolderEntry& entry : entries)
        if (entry.size == FACE_DATA_SIZE)
            AddFaceFromFile(entry.name.c_str());
    // The list can still be empty here, when no file had the right size.
    return true;
}

void FaceSettings::AddFaceFromFile(const char* fileName)
{
    if (!IsValidFaceFileName(fileName))
        return;
    auto* item = new FaceListItem;
    ReadFaceFile(fileName, item->data);
    std::snprintf(item->name, sizeof item->name, "%s", fileName);
    const i32 listed = FindFace(fileName);
    if (listed == -1) {
        faces.AddToEnd(item);
        return;
    }
    // A name already listed keeps its item and index; only the record is replaced, and the
    // temporary item is freed.
    ItemAt(listed)->data = item->data;
    delete item;
}

const char* FaceSettings::GetFaceName(i32 index) const
{
    FaceListItem* item = ItemAt(index);
    if (!VEK_ASSERT(item, kSource))
        return "";
    return item->name;
}

i32 FaceSettings::FindFace(const char* fileName) const
{
    if (!fileName)
        return -1;
    for (i32 i = 0; i < faces.Size(); ++i)
        if (std::strcmp(ItemAt(i)->name, fileName) == 0)
            return i;
    return -1;
}

void FaceSettings::GetFaceData(i32 index, FaceData& data) const
{
    FaceListItem* item = ItemAt(index);
    if (VEK_ASSERT(item, kSource))
        data = item->data;
}

bool FaceSettings::LoadFace(const char* fileName, FaceData& data) const
{
    const i32 index = FindFace(fileName);
    // On failure the caller's data is left unchanged.
    if (index == -1 || !FaceFileExists(fileName))
        return false;
    data = ItemAt(index)->data;
    return true;
}

void FaceSettings::DeleteFace(const char* fileName)
{
    const i32 index = FindFace(fileName);
    if (index != -1)
        DeleteFaceAt(index);
}

void FaceSettings::DeleteFaceAt(i32 index)
{
    FaceListItem* item = ItemAt(index);
    if (!VEK_ASSERT(item, kSource))
        return;
    faces.Remove(item);
    // Uses the item's own name, so the item must be freed last.
    DeleteFaceFile(item->name);
    delete item;
}
