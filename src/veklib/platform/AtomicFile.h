#pragma once
// Writes a file so that it is never lost or half-written: the bytes go to a new file in the same
// folder, every write, the flush and the close are checked, and only then is it renamed over
// the old one. Any failure leaves the old file as it was.
#include "base/Types.h"

#include <sys/types.h>

#include <cstdio>
#include <string>

// The file operations the writer uses; tests replace one to make it fail.
struct AtomicFileOps {
    size_t (*write)(const void* data, size_t size, size_t count, std::FILE* file);
    int (*flush)(std::FILE* file);
    int (*rename)(const char* from, const char* to);
};
extern AtomicFileOps atomicFileOps;
// Puts the system's operations back.
void ResetAtomicFileOps();

class AtomicFileWriter {
public:
    // path: the file's native path.
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();  // an uncommitted temporary file is removed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Makes the temporary file, with the old file's permissions or, for a new file, these;
    // false when it cannot be made.
    bool Open(mode_t newFileMode = 0600);
    // Checked; after one failure every later write and the commit fail too.
    bool Write(const void* data, size_t size);
    // Flushes, syncs, closes and renames over the target; true only when all of it worked.
    bool Commit();

    // The whole of a file in one go.
    static bool WriteWhole(const std::string& path, const void* data, size_t size);
    // Whether a file name is one of the temporaries the writer makes: "<target>.tmp.XXXXXX".
    static bool IsTemporaryName(const std::string& fileName);

private:
    void Discard();

    std::string m_path;
    std::string m_tempPath;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
};

// Removes the temporaries an interrupted writer left in a folder and its sub-folders (never
// through a link, nothing else); answers how many went. Run at start, once this instance is the
// only one.
i32 RemoveStrayTemporaries(const std::string& folder);

// Keeps a damaged file that must make way for a new one of its name as "<name>.damaged" (then
// "<name>.damaged2" and on when earlier copies are kept already); false when no copy was made.
bool KeepDamagedCopy(const std::string& path, const void* data, size_t size);
