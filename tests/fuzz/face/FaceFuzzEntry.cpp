// A face file on arbitrary bytes: only a file of exactly a face's size is read, and what is read
// writes back to the same bytes; the face's offsets can then be kept to their box.
#include "shell/FaceData.h"
#include "shell/FaceMakerFace.h"
#include "support/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFaceFolderFile("fuzz.fac", data, size);
    FaceMakerFace face;
    const bool read = face.Load("fuzz.fac");
    FuzzCheck(read == (size == FACE_DATA_SIZE));
    if (!read)
        return 0;
    u8 stored[FACE_DATA_SIZE];
    StoreFaceData(face.data, stored);
    FuzzCheck(std::memcmp(stored, data, FACE_DATA_SIZE) == 0);
    for (i32 feature = 0; feature < NUM_FACIAL_FEATURES; ++feature)
        face.ClampFeatureOffsets(feature);
    return 0;
}
