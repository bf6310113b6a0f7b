/*
 * Replaces files by writing a temporary one beside the target and renaming it. The order is Open,
 * Write as often as needed, then Commit; Discard cleans up after a failure and from the
 * destructor. The same naming scheme lets RemoveStrayTemporaries recognise leftovers by name
 * alone.
 */
#include "veklib/platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

size_t SystemWrite(const void* data, size_t size, size_t count, std::FILE* file)
{
    return std::fwrite(data, size, count, file);
}

int SystemFlush(std::FILE* file) { return std::fflush(file); }

int SystemRename(const char* from, const char* to) { return std::rename(from, to); }

// Between the target's name and mkstemp's six characters.
constexpr const char* kTemporaryInfix = ".tmp.";
// Must equal the number of X's in Open's pattern, or IsTemporaryName no longer recognises the
// files made there.
constexpr size_t kRandomChars = 6;
constexpr const char* kDamagedSuffix = ".damaged";
constexpr i32 kMaxDamagedCopies = 100;
// Save folders and the face folder lie one or two levels down; nothing is looked for deeper.
constexpr i32 kMaxFolderDepth = 3;

bool IsMkstempChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // An error other than "no such file" counts as existing, so a name that cannot be examined is
    // not taken as free. lstat makes a dangling link count too.
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

i32 RemoveIn(const std::string& folder, i32 depth)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    i32 removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        // The starting folder is depth 0, so folders down to depth 3 are read. lstat reports a
        // link as a link, so it matches neither branch.
        if (S_ISDIR(info.st_mode) && depth < kMaxFolderDepth)
            removed += RemoveIn(path, depth + 1);
        else if (S_ISREG(info.st_mode) && AtomicFileWriter::IsTemporaryName(name) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

AtomicFileOps atomicFileOps = {SystemWrite, SystemFlush, SystemRename};

void ResetAtomicFileOps() { atomicFileOps = {SystemWrite, SystemFlush, SystemRename}; }

AtomicFileWriter::AtomicFileWriter(std::string path) : m_path(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open(mode_t newFileMode)
{
    Discard();
    // The same folder means the same file system, which rename needs.
    std::string pattern = m_path + kTemporaryInfix + "XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        m_failed = true;
        return false;
    }
    // Set before anything else can fail, so that Discard can remove the file.
    m_tempPath = pattern;
    struct stat old {};
    const mode_t mode = ::stat(m_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode;
    // mkstemp creates the file for its owner only; fchmod sets the wanted mode without the umask.
    // Until fdopen succeeds Discard does not know the descriptor, so the failure paths close it
    // themselves.
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        Discard();
        m_failed = true;
        return false;
    }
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
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    bool ok = atomicFileOps.flush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    // fclose comes first in the condition so that it runs even when the flush failed.
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    if (ok)
        ok = atomicFileOps.rename(m_tempPath.c_str(), m_path.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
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

bool AtomicFileWriter::WriteWhole(const std::string& path, const void* data, size_t size)
{
    AtomicFileWriter writer(path);
    return writer.Open() && writer.Write(data, size) && writer.Commit();
}

bool AtomicFileWriter::IsTemporaryName(const std::string& fileName)
{
    const size_t infix = std::string(kTemporaryInfix).size();
    if (fileName.size() <= infix + kRandomChars)
        return false;
    // For "game.sav.tmp.a1B2c3", 19 characters, at is 19 - 6 - 5 = 8, where ".tmp." starts. The
    // size check above refuses a name with nothing before the infix.
    const size_t at = fileName.size() - kRandomChars - infix;
    if (fileName.compare(at, infix, kTemporaryInfix) != 0)
        return false;
    for (size_t i = fileName.size() - kRandomChars; i < fileName.size(); ++i)
        if (!IsMkstempChar(fileName[i]))
            return false;
    return true;
}

i32 RemoveStrayTemporaries(const std::string& folder) { return RemoveIn(folder, 0); }

bool KeepDamagedCopy(const std::string& path, const void* data, size_t size)
{
    for (i32 n = 1; n <= kMaxDamagedCopies; ++n) {
        std::string copy = path + kDamagedSuffix;
        if (n > 1)
            copy += std::to_string(n);
        // Only the first free name is tried; if writing it fails, the answer is false.
        if (!Exists(copy))
            return AtomicFileWriter::WriteWhole(copy, data, size);
    }
    return false;
}
