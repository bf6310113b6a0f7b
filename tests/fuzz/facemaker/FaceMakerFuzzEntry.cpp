// The face maker's list (facemaker.ini) on arbitrary bytes: every list is read to its first gap
// and no further than the pieces offered, and every look-up answers inside the lists.
#include "shell/FMResourceManager.h"
#include "shell/FaceData.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFaceFolderFile("facemaker.ini", data, size);
    FMResourceManager lists;
    lists.HasResources();
    std::vector<i32> torsos;
    for (i32 i = 0; i < lists.GetResourceCount(TORSO, 0); ++i)
        torsos.push_back(lists.GetResource(TORSO, i, 0));
    torsos.push_back(0);
    for (i32 feature = -1; feature <= NUM_FACIAL_FEATURES; ++feature) {
        for (i32 torso : torsos) {
            const i32 count = lists.GetResourceCount(feature, torso);
            FuzzCheck(count >= 0 && count <= FMResourceManager::kMaxPieces);
            for (i32 i = -1; i <= count; ++i) {
                const i32 number = lists.GetResource(feature, i, torso);
                FuzzCheck((i >= 0 && i < count) == (number != -1));
                if (number != -1)
                    FuzzCheck(lists.FindResourceIndex(feature, number, torso) >= 0);
            }
        }
    }
    return 0;
}
