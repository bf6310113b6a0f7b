/*
 * Makes and reads player files through the shell tests' fixture, built by hand outside the test
 * runner: each call gets a fresh fixture, and the bytes pass through its user0.log, so the
 * program's own save and load code handles them.
 */
#include "PlayerFileBytes.h"

#include "support/ShellTestSupport.h"

#include <filesystem>
#include <fstream>

namespace {

// The shell tests' set-up, used once for its player.
class PlayerFileMaker : public ShellTest {
public:
    std::string Make(const char* name, void (*adjust)(Player&))
    {
        MakeShell();
        Player& player = LogIn(name, "user0.log");
        if (adjust)
            adjust(player);
        if (!player.Save())
            return std::string();
        return ReadUserFile("user0.log");
    }
    // Copies the block into a vector because the fixture that holds the player is gone once
    // GameBlockOf returns.
    std::vector<u8> Block(const std::string& bytes, i32 game)
    {
        WriteUserFile("user0.log", bytes);
        MakeShell();
        Player& player = LogIn("", "user0.log");
        const u8* block = player.Load("user0.log") ? player.GetGameBlock(game) : nullptr;
        return block ? std::vector<u8>(block, block + player.GetGameBlockSize(game)) : std::vector<u8>();
    }
    // gtest leaves TestBody pure virtual, so without this empty one the class could not be
    // instantiated directly.
    void TestBody() override {}
};

}  // namespace

std::string NewPlayerFileBytes(const char* name, void (*adjust)(Player&))
{
    return PlayerFileMaker().Make(name, adjust);
}

std::vector<u8> GameBlockOf(const std::string& fileBytes, i32 game)
{
    return PlayerFileMaker().Block(fileBytes, game);
}

void WriteUserFile(const std::string& dataFolder, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(dataFolder) / "zelbocards" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
