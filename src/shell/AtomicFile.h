#pragma once
// Writes a file so that it is never lost or half-written: the bytes go to a new file in the same
// folder, every write, the flush and the close are checked, and only then is it renamed over
// the old one. Any failure leaves the old file as it was.
#include "base/Types.h"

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

    // Makes the temporary file; false when it cannot be made.
    bool Open();
    // Checked; after one failure every later write and the commit fail too.
    bool Write(const void* data, size_t size);
    // Flushes, syncs, closes and renames over the target; true only when all of it worked.
    bool Commit();

private:
    void Discard();

    std::string m_path;
    std::string m_tempPath;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
};
