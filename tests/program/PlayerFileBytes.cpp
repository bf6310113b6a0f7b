#include "PlayerFileBytes.h"

#include "support/ShellTestSupport.h"

#include <filesystem>
#include <fstream>

namespace {

// The shell tests' set-up, used once for its player.
class PlayerFileMaker : public ShellTest {
public:
    std::string Make(const char* name)
    {
        MakeShell();
        if (!LogIn(name, "user0.log").Save())
            return std::string();
        return ReadUserFile("user0.log");
    }
    void TestBody() override {}
};

}  // namespace

std::string NewPlayerFileBytes(const char* name) { return PlayerFileMaker().Make(name); }

void WriteUserFile(const std::string& dataFolder, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(dataFolder) / "zelbocards" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
