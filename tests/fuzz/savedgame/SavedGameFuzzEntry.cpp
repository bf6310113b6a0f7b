// A saved game on arbitrary bytes, checked for the game its header names: the file is taken only
// whole, and that game's room judges the state it holds, of any size, without taking it. Every
// game whose room the game list makes is covered as soon as it is built.
#include "shell/SavedGame.h"
#include "support/FuzzShell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetUpProgramShellOnce();
    const i32 game = size > 0 ? static_cast<i8>(data[0]) : 0;
    CardRoom* room = GameRoomOnce(game);
    SavedGameExpectation expected{game, shell->GetNumSeats(), 0, false, 0};
    if (room && shell->IsValidGame(game)) {
        expected.settingsSize = static_cast<u32>(shell->GetGameSettingsSize(game));
        expected.stateSize = room->GetSaveGameSize();
    }
    SavedGameContents contents;
    const SavedGameCheck check = ParseSavedGame(data, size, expected, contents);
    if (check != SavedGameCheck::Ok)
        return 0;
    FuzzCheck(contents.seats.size() == static_cast<size_t>(expected.numSeats));
    // Nothing of the file is left over: it is exactly its blocks.
    FuzzCheck(BuildSavedGame(contents).size() == size);
    if (room) {
        room->IsBadSavedGame(contents.state.data(), static_cast<u32>(contents.state.size()));
        // As the saver asks before a restore: under the options saved with it.
        room->IsBadSavedGameFor(contents.state.data(), static_cast<u32>(contents.state.size()),
                                contents.settings.data(), static_cast<u32>(contents.settings.size()));
    }
    return 0;
}
