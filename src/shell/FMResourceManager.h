#pragma once
// The face maker's piece lists: which sprite numbers each facial feature offers, in which order,
// and which clothes go with which torso, as "facemaker.ini" sets them. A copy of that file held
// as an "INI " resource in the face packs wins over the loose file and is written out to the face
// folder once a run.
#include "shell/FaceData.h"
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekObject.h"

#include <vector>

class VIniFile;

class ResNumberList : public vekList {
public:
    ResNumberList() = default;
    ~ResNumberList() override;
    class ResNumber* Entry(i32 index) const;
};

class ResNumber : public vekObject {
public:
    explicit ResNumber(i32 value) : number(value) {}
    ~ResNumber() override = default;

    i32 number;
    ResNumberList clothing;  // TORSO entries only
};

// The references of a TORSO value after its torso number: single CLOTHING keys and ranges
// "a-b", separated by white space. A token that is too long, malformed, reversed or names a key
// below 1 adds nothing. The keys, in order.
std::vector<i32> ParseClothingReferences(const char* value);

class FMResourceManager : public vekObject {
public:
    // Longest reference token; a longer one is refused rather than cut.
    static constexpr i32 kMaxTokenLength = 48;
    // The page-number buttons reach 100 pages of 8 pieces; later entries are not offered.
    static constexpr i32 kMaxPieces = 800;
    static constexpr i32 kIniPathSize = 260;

    // Reads every list at once.
    FMResourceManager();
    ~FMResourceManager() override = default;
    FMResourceManager(const FMResourceManager&) = delete;
    FMResourceManager& operator=(const FMResourceManager&) = delete;

    bool HasResources() const;
    // -1 when the index is not below the list's length. Feature 1 (CLOTHING) reads the clothes of
    // the TORSO entry whose number is torso.
    i32 GetResource(i32 feature, i32 index, i32 torso) const;
    i32 GetResourceCount(i32 feature, i32 torso) const;
    // 0 to length - 1 (0 for an empty list), one draw of the program's generator.
    i32 GetRandomIndex(i32 feature, i32 torso) const;
    i32 FindResourceIndex(i32 feature, i32 number, i32 torso) const;
    const char* GetIniPath() const { return iniPath; }

private:
    const ResNumberList* ListOf(i32 feature, i32 torso) const;
    void ReadList(const char* section, ResNumberList& list, bool torso);

    ResNumberList lists[NUM_FACIAL_FEATURES];  // by feature; CLOTHING stays empty
    char iniPath[kIniPathSize];
};

// Start-up: the face folder, the folder as a pack folder when it holds "facemaker.ini", and the
// face packs "1000000.prf" to "1000009.prf". settings: the product's settings file to read the
// face folder from, or null for the application's.
void InitFaceMaker(VIniFile* settings = nullptr);
// Makes the face folder when it is missing (the last part only); false when it cannot be had.
bool EnsureFaceFolder();
// The remembered "INI " resource is forgotten (a new run, for tests).
void ResetFaceMakerIniResource();
i32 GetFaceMakerIniResource();
