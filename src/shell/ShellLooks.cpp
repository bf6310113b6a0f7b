// The looks of the table: the catalogues of card backs, card faces, backgrounds and player
// pictures, which of them the current room uses, and the computer characters' names and views.
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdio>

namespace {

constexpr const char* kSource = "card\\shell\\shell";

// The place in this table is the index GetCardBack takes, while the value at that place is the
// view number GetCardBackName names. The two are not interchangeable.
constexpr i32 kNumCardBacks = 28;
constexpr i32 kCardBacks[kNumCardBacks] = {
    3100300, 3100301, 3100350, 3100351, 3100352, 3100353, 3100354, 3100355, 3100356, 3100357,
    3100358, 3100359, 3100360, 3100361, 3100362, 3100363, 3100364, 3100365, 3100366, 3100367,
    3100368, 3100369, 3100370, 3100371, 3100372, 3100373, 3100374, 3100375,
};

constexpr i32 kNumCardFaces = 6;
constexpr i32 kCardFaces[kNumCardFaces] = {2800, 27694, 3150003, 27127, 3150000, 3150002};

constexpr i32 kFirstBackground = 2300000;
constexpr i32 kNumBackgrounds = 27;
constexpr i32 kFirstBackgroundPreview = 2300500;

// Each entry pairs the view for a facing player with the view for one who is not. Where one view
// serves both, the number stands twice. The place in the array is the picture's index, so
// inserting an entry shifts the ones after it.
constexpr PlayerPictureRecord kStandardPictures[] = {
    {1012027, 1012027}, {1012016, 1012016}, {1012039, 1012040}, {1012002, 1012002}, {1012028, 1012028},
    {1012003, 1012004}, {1012064, 1012064}, {1012030, 1012030}, {1012045, 1012045}, {1012046, 1012046},
    {1012035, 1012036}, {1012041, 1012042}, {1012031, 1012031}, {1012037, 1012037}, {1012022, 1012022},
    {1012044, 1012044}, {1012054, 1012054}, {1012043, 1012043}, {1012069, 1012069}, {1012055, 1012055},
    {1012071, 1012071}, {1012011, 1012012}, {1012032, 1012033}, {1012023, 1012023}, {1012047, 1012047},
    {1012048, 1012048}, {1012024, 1012025}, {1012056, 1012056}, {1012068, 1012068}, {1012062, 1012062},
    {1012059, 1012059}, {1012013, 1012014}, {1012019, 1012019}, {1012052, 1012052}, {1012063, 1012063},
    {1012061, 1012061}, {1012060, 1012060}, {1012067, 1012067}, {1012066, 1012066}, {1012058, 1012058},
    {1012001, 1012001}, {1012029, 1012029}, {1012051, 1012051}, {1012070, 1012070}, {1012053, 1012053},
    {1012057, 1012057}, {1012026, 1012026}, {1012005, 1012005}, {1012020, 1012021}, {1012049, 1012049},
    {1012050, 1012050}, {1012038, 1012038}, {1012065, 1012065},
};
// GetPlayerPicture bounds its index by GetNumStandardPictures and GetNumPlayerPictures, not by
// these arrays. A longer or shorter table therefore needs those counts changed along with this
// number.
static_assert(sizeof kStandardPictures / sizeof kStandardPictures[0] == 53);

// These pictures have a single view, which GetPlayerPicture hands out for both directions. Their
// indexes carry on where the standard pictures end.
constexpr i32 kExtraPictures[] = {
    1012072, 1012073, 1012074, 1012075, 1012076, 1012077, 1012078, 1012079, 1012080, 1012081,
    1012082, 1012083, 1012084, 1012085, 1012087, 1012090, 1012091, 1012092, 1012093, 1012099,
    1012100, 1012101, 1012104, 1012089, 1012111, 1012153, 1012154, 1012155, 1012156, 1012157,
    1012158, 1012159, 1012160, 1012162, 1012163, 1012164, 1012165,
};
static_assert(sizeof kExtraPictures / sizeof kExtraPictures[0] == 37);

constexpr i32 kNumNamedCharacters = 25;
// Indexed by character id, 0 to 24. The same ids, added to kFirstCharacterCommand, give the menu
// commands 100046 to 100070.
constexpr i32 kCharacterNameTexts[kNumNamedCharacters] = {
    2200022, 2200025, 2200028, 2200004, 2200031, 2200034, 2200013, 2200037, 2200040,
    2200007, 2200019, 2200010, 2200016, 2200043, 2200046, 2200048, 2200051, 2200054,
    2200056, 2200059, 2200062, 2200001, 2200002, 2200003, 2200065,
};
constexpr i32 kFirstCharacterCommand = 100046;

bool IsBackground(i32 picture) { return picture >= kFirstBackground && picture < kFirstBackground + kNumBackgrounds; }

}  // namespace

i32 Shell::GetCardBack(i32 index)
{
    // The count the shell reports and the length of the table are both checked: the first can hold
    // back entries, the second keeps the read inside the array.
    if (index < 0 || index >= Shell::GetNumCardBacks() || index >= kNumCardBacks) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    return kCardBacks[index];
}

// Turns a view number, not an index, into its name. It knows more views than the catalogue lists:
// 3100302 to 3100309 and 3117050 to 3117057 are two runs sharing the same eight names. An unknown
// view asserts and gives null.
const char* Shell::GetCardBackName(i32 view)
{
    i32 text = 0;
    // The name's number is found by distance from the start of the run: view 3100352 is 2 past the
    // start and gives text 3100316. In the shorter runs below, 3100305 and 3117053 both give
    // 3100343.
    if (view >= 3100350 && view <= 3100375)
        text = 3100314 + (view - 3100350);
    else if (view >= 3100304 && view <= 3100307)
        text = 3100342 + (view - 3100304);
    else if (view >= 3117052 && view <= 3117055)
        text = 3100342 + (view - 3117052);
    else {
        switch (view) {
        case 3100300:
            text = 3100340;
            break;
        case 3100301:
            text = 3100341;
            break;
        case 3100302:
        case 3117050:
            text = 3100346;
            break;
        case 3100303:
        case 3117051:
            text = 3100347;
            break;
        case 3100308:
        case 3117056:
            text = 3100348;
            break;
        case 3100309:
        case 3117057:
            text = 3100349;
            break;
        default:
            VEK_ASSERT(false, kSource);
            return nullptr;
        }
    }
    return GetText(text);
}

i32 Shell::GetCardBackView()
{
    // A room's fixed back wins over the player's choice, and 0 means the room fixes none. The
    // player's setting stays as it is and counts again in a room without a fixed back.
    if (room && room->GetFixedCardBackView() != 0)
        return room->GetFixedCardBackView();
    Player* player = GetLoggedInPlayer();
    return player ? player->GetGameSettings()->cardBack : GetDefaultCardBack();
}

// Without a logged-in player the choice is dropped, and GetCardBackView goes on giving the
// default.
void Shell::SetCardBackView(i32 view)
{
    if (Player* player = GetLoggedInPlayer())
        player->GetGameSettings()->cardBack = view;
}

i32 Shell::GetCardFace(i32 index)
{
    if (index < 0 || index >= kNumCardFaces) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    return kCardFaces[index];
}

const char* Shell::GetCardFaceName(i32 faceSet)
{
    // These are text numbers, a separate range from the views: text 3100350 names a card face,
    // while view 3100350 is a card back. Face 3150001 is not in the catalogue but is still named,
    // with the same text as 3150002.
    switch (faceSet) {
    case 2800:
        return GetText(3100350);
    case 27694:
        return GetText(3100351);
    case 3150003:
        return GetText(3100352);
    case 27127:
        return GetText(3100353);
    case 3150000:
        return GetText(3100354);
    case 3150001:
    case 3150002:
        return GetText(3100355);
    default:
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
}

i32 Shell::GetCardFaceSet()
{
    Player* player = GetLoggedInPlayer();
    return player ? player->GetGameSettings()->cardFace : GetDefaultCardFace();
}

void Shell::SetCardFaceSet(i32 faceSet)
{
    if (Player* player = GetLoggedInPlayer())
        player->GetGameSettings()->cardFace = faceSet;
}

// The face to draw with, as opposed to the player's own choice from GetCardFaceSet. In a game room
// a style other than 0 from the game's interface overrides that choice without changing it.
i32 Shell::GetEffectiveCardFace()
{
    if (IsGameRoom(-1)) {
        RoomInterface* game = GetRoomInterface(GetCurrentRoomNum());
        if (game && game->GetCardFaceStyle() != 0)
            return game->GetCardFaceStyle();
    }
    return GetCardFaceSet();
}

i32 Shell::GetBackground(i32 index)
{
    // An index out of range gives -1 without an assert, the same value GetBackgroundPicture reads
    // as no background chosen.
    return index >= 0 && index < kNumBackgrounds ? kFirstBackground + index : -1;
}

i32 Shell::GetRandomBackground() { return GetBackground(RandomBelow(GetNumBackgrounds())); }

const char* Shell::GetBackgroundName(i32 picture)
{
    if (!IsBackground(picture)) {
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    // A background's picture number is also the number of the text that names it.
    return GetText(picture);
}

i32 Shell::GetBackgroundPreview(i32 picture)
{
    if (!IsBackground(picture)) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    // Previews run parallel to the backgrounds, 500 higher: picture 2300005 has preview 2300505. A
    // background added at the end needs its preview at the matching place.
    return kFirstBackgroundPreview + (picture - kFirstBackground);
}

i32 Shell::GetBackgroundPicture()
{
    // This comes before the player's settings are looked at, so a player's chosen background has
    // no effect in this mode.
    if (dataInProgramFolder)
        return GetDefaultBackground();
    Player* player = GetLoggedInPlayer();
    i32 picture = player ? player->GetGameSettings()->background : -1;
    // A player without a choice and no player at all both arrive here as -1. The random picture is
    // not stored, so two calls can give different backgrounds; a caller that needs a steady one
    // must keep the result.
    return picture == -1 ? GetRandomBackground() : picture;
}

// Fills the caller's record and returns it, or returns null when there is none to fill. An index
// outside both tables gives two zero views without an assert.
PlayerPictureRecord* Shell::GetPlayerPicture(PlayerPictureRecord* out, i32 index)
{
    if (!out)
        return nullptr;
    if (index >= 0 && index < GetNumStandardPictures())
        *out = kStandardPictures[index];
    else if (index >= GetNumStandardPictures() && index < GetNumPlayerPictures()) {
        // The index starts again from 0 in the second table: with 53 standard pictures, index 55
        // becomes 2 and gives view 1012074 twice.
        i32 view = kExtraPictures[index - GetNumStandardPictures()];
        *out = {view, view};
    } else
        *out = {0, 0};
    return out;
}

i32 Shell::GetPlayerPictureView(i32 index, bool facing)
{
    PlayerPictureRecord record;
    GetPlayerPicture(&record, index);
    // Index 2 gives 1012039 when facing and 1012040 when not; an index out of range gives 0.
    return facing ? record.firstView : record.secondView;
}

// Walks the table up to the closing entry, whose id is -1. An unknown id asserts and returns 0,
// which is also the first entry's index, so the result alone does not show a failure.
i32 Shell::GetCharacterIndex(i32 characterId)
{
    for (i32 i = 0; characterTable && characterTable[i].id != -1; ++i)
        if (characterTable[i].id == characterId)
            return i;
    VEK_ASSERT(false, kSource);
    return 0;
}

i32 Shell::GetCharacterView(i32 characterId, bool facing)
{
    // An empty table has to be caught here: GetCharacterIndex would return 0, and entry 0 would
    // then be the closing entry or no entry at all.
    if (!characterTable || characterTable[0].id == -1) {
        VEK_ASSERT(false, kSource);
        return 0;
    }
    const CharacterInfo& info = characterTable[GetCharacterIndex(characterId)];
    // A character with facing views has two in a row, the facing one first: a viewBase of 500
    // gives 500 when facing and 501 when not. Other characters give viewBase either way.
    return info.viewBase + (info.facingViews == 1 && !facing ? 1 : 0);
}

i32 Shell::GetCharacterViewByFacing(i32 characterId, bool facing) { return GetCharacterView(characterId, facing); }

bool Shell::HasCharacterFacingViews(i32 characterId)
{
    if (!characterTable || characterTable[0].id == -1) {
        VEK_ASSERT(false, kSource);
        return false;
    }
    return characterTable[GetCharacterIndex(characterId)].facingViews == 1;
}

// The place among the computer characters, not in characterTable, so it must not be mixed with
// GetCharacterIndex. Here too an unknown id asserts and gives 0, the same as the first character.
i32 Shell::GetAICharacterIndex(i32 characterId)
{
    for (i32 i = 0; i < GetNumAICharacters(); ++i)
        if (GetAICharacterId(i) == characterId)
            return i;
    VEK_ASSERT(false, kSource);
    return 0;
}

const char* Shell::GetCharacterName(i32 characterId)
{
    // An id without a name gives an empty string, not null, so callers such as CopyCharacterName
    // can format it directly.
    if (characterId < 0 || characterId >= kNumNamedCharacters)
        return "";
    return GetText(kCharacterNameTexts[characterId]);
}

i32 Shell::GetCharacterNameText(i32 characterId)
{
    return characterId >= 0 && characterId < kNumNamedCharacters ? kCharacterNameTexts[characterId] : 0;
}

void Shell::CopyCharacterName(i32 characterId, char* buffer, i32 size)
{
    // A long name is cut to fit and still ends in a zero. With no buffer or a size of 0 or less
    // nothing is written, not even an empty string.
    if (buffer && size > 0)
        std::snprintf(buffer, static_cast<size_t>(size), "%s", GetCharacterName(characterId));
}

i32 Shell::GetCharacterMenuCommand(i32 characterId)
{
    return characterId >= 0 && characterId < kNumNamedCharacters ? kFirstCharacterCommand + characterId : -1;
}

// The reverse of GetCharacterMenuCommand: 100049 gives character 3, while 100071 is past the last
// one and gives -1. A command belonging to something else can therefore be tried here.
i32 Shell::GetCharacterOfMenuCommand(i32 command)
{
    i32 id = command - kFirstCharacterCommand;
    return id >= 0 && id < kNumNamedCharacters ? id : -1;
}
