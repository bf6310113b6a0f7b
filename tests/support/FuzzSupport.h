#pragma once
// What the fuzz entries share: bytes as a file in memory, so that a reader of paths touches no
// disk; a scratch folder of the process's own for readers that need a folder, removed when the
// process ends; the program's texts; and the check that reports a broken promise as a crash.
#include "base/MessageTexts.h"
#include "shell/FaceFiles.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : m_fd(::memfd_create("fuzz", 0))
    {
        std::size_t done = 0;
        while (m_fd >= 0 && done < size) {
            const ssize_t n = ::write(m_fd, data + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        m_ok = m_fd >= 0 && done == size;
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool IsReady() const { return m_ok; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
    bool m_ok = false;
};

inline const std::string& ScratchFolder()
{
    // Kept to the very end, for the removal at exit.
    static const std::string* folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* made = new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/zelbo-fuzz-XXXXXX");
        if (!::mkdtemp(made->data()))
            made->clear();
        else
            std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return made;
    }();
    return *folder;
}

// Writes the bytes as the file at that path under the scratch folder; answers the full path.
inline std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = std::filesystem::path(ScratchFolder()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path.string();
}

// A broken promise of a reader: the fuzzer reports it as a crash.
inline void FuzzCheck(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The program's own strings.txt, once: the source folder comes from the test's environment or,
// in the fuzz programs, from the build.
inline void LoadProgramTextsOnce()
{
    static const bool loaded = [] {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
#ifdef ZELBO_FUZZ_SOURCE_DIR
        if (!source)
            source = ZELBO_FUZZ_SOURCE_DIR;
#endif
        return source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str());
    }();
    (void)loaded;
}

// Writes the bytes as a file of the scratch face folder, which the face readers are pointed at
// the first time.
inline void WriteFaceFolderFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    static const bool pointed = [] {
        SetFaceFolder((ScratchFolder() + "/faces").c_str());
        return true;
    }();
    (void)pointed;
    WriteScratchFile("faces/" + name, data, size);
}
