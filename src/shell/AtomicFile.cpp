/*
 * Saves bytes to a temporary file beside the target and renames it over the target once flush,
 * sync and close have succeeded. Calls go Open, Write as often as needed, then Commit; m_failed
 * remembers an error between them, and Discard cleans up after a failure or an abandoned attempt.
 */
#include "shell/AtomicFile.h"

#include <cstdlib>

#include <unistd.h>

namespace {

size_t SystemWrite(const void* data, size_t size, size_t count, std::FILE* file)
{
    return std::fwrite(data, size, count, file);
}

int SystemFlush(std::FILE* file) { return std::fflush(file); }

int SystemRename(const char* from, const char* to) { return std::rename(from, to); }

}  // namespace

AtomicFileOps atomicFileOps = {SystemWrite, SystemFlush, SystemRename};

void ResetAtomicFileOps() { atomicFileOps = {SystemWrite, SystemFlush, SystemRename}; }

AtomicFileWriter::AtomicFileWriter(std::string path) : m_path(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open()
{
    Discard();
    // mkstemp overwrites the six X's in place, so pattern holds the real name afterwards.
    std::string pattern = m_path + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        m_failed = true;
        return false;
    }
    m_tempPath = pattern;
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        ::close(fd);
        Discard();
        m_failed = true;
        return false;
    }
    m_failed = false;
    return true;
}

bool AtomicFileWriter::Write(const void* data, size_t size)
{
    if (m_failed || !m_file)
        return false;
    if (size > 0 && atomicFileOps.write(data, 1, size, m_file) != size)
        m_failed = true;
    return !m_failed;
}

bool AtomicFileWriter::Commit()
{
    if (m_failed || !m_file) {
        Discard();
        return false;
    }
    bool ok = atomicFileOps.flush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    // fclose stands first so that the file is closed even when the flush or sync failed.
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    if (ok)
        ok = atomicFileOps.rename(m_tempPath.c_str(), m_path.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    // The temporary name is gone after the rename; clearing it leaves the destructor nothing to
    // remove.
    m_tempPath.clear();
    return true;
}

void AtomicFileWriter::Discard()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_tempPath.empty()) {
        std::remove(m_tempPath.c_str());
        m_tempPath.clear();
    }
}
