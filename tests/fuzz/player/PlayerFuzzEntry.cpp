// A player file on arbitrary bytes, loaded by the program's own card shell: a file is refused
// and left as it is, or it loads with every field in its range and saves back to a file that
// loads to the same bytes again.
#include "shell/Player.h"
#include "shell/PlayerFile.h"
#include "support/FuzzShell.h"

#include <string>

namespace {

constexpr const char* kFile = "user0.log";

bool InRange(const GameSettings& s)
{
    bool in = s.pictureIndex >= 0 && s.pictureIndex < shell->GetNumPlayerPictures() && s.playDelay >= 0 &&
              s.playDelay <= 10 && s.chattiness >= 0 && s.chattiness <= 10 && s.soundOn <= 1 && s.musicOn <= 1;
    for (i32 game = 0; game < shell->GetNumGameRooms(); ++game)
        in = in && s.playerCount[game] >= shell->GetMinPlayers(game) && s.playerCount[game] <= shell->GetMaxPlayers(game);
    return in;
}

std::string Saved()
{
    std::vector<u8> bytes;
    ReadPlayerFileBytes(ScratchFolder() + "/zelbocards/" + kFile, bytes);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetUpProgramShellOnce();
    WriteScratchFile(std::string("zelbocards/") + kFile, data, size);
    Player player;
    player.Reset(0, SEAT_KIND_HUMAN_PICTURE);
    if (!player.Load(kFile)) {
        // Refused: left as it was (an empty file holds nothing and is deleted).
        FuzzCheck(Saved() == std::string(data, data + size));
        return 0;
    }
    FuzzCheck(InRange(*player.GetGameSettings()));
    FuzzCheck(player.Save());
    const std::string first = Saved();
    Player again;
    FuzzCheck(again.Load(kFile));
    FuzzCheck(again.Save());
    FuzzCheck(Saved() == first);
    return 0;
}
