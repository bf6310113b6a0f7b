/*
 * Turns the program's path names into native ones and finds the folders that relative names start
 * from. ResolveReadPath and ResolveWritePath share Resolve and differ only in the base folder
 * function they pass, which is called only for relative paths. The program folder comes from the
 * override if one is set, otherwise from a lookup done once and kept.
 */
#include "veklib/platform/Paths.h"

#include <cerrno>
#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string& ProgramFolderOverride()
{
    static std::string folder;
    return folder;
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ExecutableFolder()
{
    char path[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    std::string exe(path, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "/tmp";
}

// Makes each parent in turn: "/a/b/" tries "/a", "/a/b" and "/a/b/". Starting at 1 skips the root,
// and a folder that already exists is no error.
void MakeFolders(const std::string& folder)
{
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return;
        }
    }
}

std::string Resolve(const char* systemPath, std::string (*base)())
{
    std::string path = NativePath(systemPath);
    if (!path.empty() && path.front() == '/')
        return path;
    return base() + path;
}

}  // namespace

std::string GetProgramFolder()
{
    const std::string& fixed = ProgramFolderOverride();
    if (!fixed.empty())
        return fixed;
    static const std::string found = ExecutableFolder();
    return found;
}

void SetProgramFolder(const char* folder)
{
    // A null or empty folder clears the override, so GetProgramFolder goes back to the
    // executable's folder.
    ProgramFolderOverride() = folder && *folder ? WithSlash(NativePath(folder)) : std::string();
}

std::string GetUserFolder()
{
    // XDG base directories must be absolute; a relative value is ignored.
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base = data && data[0] == '/' ? data : HomeFolder() + "/.local/share";
    std::string folder = WithSlash(base) + "zelbocards/";
    MakeFolders(folder);
    return folder;
}

std::string NativePath(const char* systemPath)
{
    std::string path = systemPath ? systemPath : "";
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string ResolveReadPath(const char* systemPath)
{
    return Resolve(systemPath, GetProgramFolder);
}

std::string ResolveWritePath(const char* systemPath)
{
    return Resolve(systemPath, GetUserFolder);
}
