/*
 * Reads and writes single settings in the logged-in player's block through a table of fields, each
 * with its offset, width and default. Every accessor goes through Get or Set, which look the block
 * up again at each call, except the card back pair, which is fixed. Values are stored as given; no
 * range is checked here.
 */
#include "games/tarot/TarotSettings.h"

#include "games/tarot/TarotRecord.h"
#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <cstring>

namespace {

constexpr i32 kCardBack = 3117054;
constexpr i32 kCardBackView = 3117060;

// Where a setting lies in the block, and the value that answers when there is no block.
struct Field {
    int offset;
    int width;  // 1 for the byte options, 4 for the rest
    i32 fallback;
};

// The fields lie end to end: eight single bytes at 0 to 7, then ten 4-byte integers from 8 to 47.
// Moving one would make blocks already filled read wrongly.
constexpr Field kAscendingOrder{0, 1, 0};
constexpr Field kClaim{1, 1, 0};
constexpr Field kTakerLeads{2, 1, 0};
constexpr Field kMisere{3, 1, 0};
constexpr Field kDeclareInTurn{4, 1, 0};
constexpr Field kShowCount{5, 1, 1};
constexpr Field kShowCardValues{6, 1, 1};
constexpr Field kMarkUnplayable{7, 1, 0};
constexpr Field kGameEnd{8, 4, TAROT_END_BY_HANDS};
constexpr Field kHands{12, 4, 8};
constexpr Field kTarget{16, 4, 1000};
constexpr Field kCardBackField{20, 4, kCardBack};
constexpr Field kSkill{24, 4, 2};
// The statistics start at 28, where the options end. The statistics dialog reads them by position,
// so their order must stay that of its rows.
constexpr Field kGamesPlayed{28, 4, 0};
constexpr Field kGamesWon{32, 4, 0};
constexpr Field kChelemsAnnounced{36, 4, 0};
constexpr Field kChelemsMade{40, 4, 0};
constexpr Field kPoigneesDeclared{44, 4, 0};

// The fields that InitTarotSettings fills with defaults. An option left out of this list would
// start at 0 whatever its fallback says.
constexpr Field kOptions[] = {kAscendingOrder, kClaim, kTakerLeads, kMisere, kDeclareInTurn, kShowCount,
                              kShowCardValues, kMarkUnplayable, kGameEnd, kHands, kTarget, kCardBackField, kSkill};

void Write(u8* block, Field f, i32 value)
{
    LittleEndianWriter w(block + f.offset, static_cast<size_t>(f.width));
    // A byte field keeps only the low 8 bits of the value.
    if (f.width == 1)
        w.U8(static_cast<u8>(value));
    else
        w.I32(value);
}

i32 Get(Field f)
{
    const u8* block = GetTableContext().GetGameSpecificSettings(TAROT_GAME_ID);
    // The fallback stands in only for a missing block; a block that holds 0 answers 0.
    if (!block)
        return f.fallback;
    LittleEndianReader b(block + f.offset, static_cast<size_t>(f.width));
    return f.width == 1 ? b.U8() : b.I32();
}

// Without a block the value is dropped, and the next Get still answers the fallback.
void Set(Field f, i32 value)
{
    if (u8* block = GetTableContext().GetGameSpecificSettings(TAROT_GAME_ID))
        Write(block, f, value);
}

} // namespace

void InitTarotSettings(u8* block)
{
    // Clearing the whole block first is what zeroes the statistics, so on a player's live block
    // this would wipe them.
    std::memset(block, 0, TAROT_SETTINGS_SIZE);
    for (Field f : kOptions)
        Write(block, f, f.fallback);
}

// Any byte other than 0 reads as on; the setters store 0 or 1.
bool TarotSettings::GetAscendingOrder() { return Get(kAscendingOrder) != 0; }
void TarotSettings::SetAscendingOrder(bool on) { Set(kAscendingOrder, on); }
bool TarotSettings::GetAllowClaim() { return Get(kClaim) != 0; }
void TarotSettings::SetAllowClaim(bool on) { Set(kClaim, on); }
bool TarotSettings::GetTakerLeads() { return Get(kTakerLeads) != 0; }
void TarotSettings::SetTakerLeads(bool on) { Set(kTakerLeads, on); }
bool TarotSettings::GetAllowMisere() { return Get(kMisere) != 0; }
void TarotSettings::SetAllowMisere(bool on) { Set(kMisere, on); }
bool TarotSettings::GetDeclareInTurn() { return Get(kDeclareInTurn) != 0; }
void TarotSettings::SetDeclareInTurn(bool on) { Set(kDeclareInTurn, on); }
bool TarotSettings::GetShowCount() { return Get(kShowCount) != 0; }
void TarotSettings::SetShowCount(bool on) { Set(kShowCount, on); }
bool TarotSettings::GetShowCardValues() { return Get(kShowCardValues) != 0; }
void TarotSettings::SetShowCardValues(bool on) { Set(kShowCardValues, on); }
bool TarotSettings::GetMarkUnplayable() { return Get(kMarkUnplayable) != 0; }
void TarotSettings::SetMarkUnplayable(bool on) { Set(kMarkUnplayable, on); }
i32 TarotSettings::GetGameEndMode() { return Get(kGameEnd); }
void TarotSettings::SetGameEndMode(i32 mode) { Set(kGameEnd, mode); }
i32 TarotSettings::GetNumberOfHands() { return Get(kHands); }
void TarotSettings::SetNumberOfHands(i32 hands) { Set(kHands, hands); }
i32 TarotSettings::GetTargetScore() { return Get(kTarget); }
void TarotSettings::SetTargetScore(i32 target) { Set(kTarget, target); }
i32 TarotSettings::GetSkillLevel() { return Get(kSkill); }
void TarotSettings::SetSkillLevel(i32 level) { Set(kSkill, level); }
i32 TarotSettings::GetGamesPlayed() { return Get(kGamesPlayed); }
void TarotSettings::SetGamesPlayed(i32 n) { Set(kGamesPlayed, n); }
i32 TarotSettings::GetGamesWon() { return Get(kGamesWon); }
void TarotSettings::SetGamesWon(i32 n) { Set(kGamesWon, n); }
i32 TarotSettings::GetChelemsAnnounced() { return Get(kChelemsAnnounced); }
void TarotSettings::SetChelemsAnnounced(i32 n) { Set(kChelemsAnnounced, n); }
i32 TarotSettings::GetChelemsMade() { return Get(kChelemsMade); }
void TarotSettings::SetChelemsMade(i32 n) { Set(kChelemsMade, n); }
i32 TarotSettings::GetPoigneesDeclared() { return Get(kPoigneesDeclared); }
void TarotSettings::SetPoigneesDeclared(i32 n) { Set(kPoigneesDeclared, n); }
// The view is a constant: the setter ignores its argument, and the card back stored at offset 20
// plays no part in the answer.
i32 TarotSettings::GetTarotCardBackView() { return kCardBackView; }
void TarotSettings::SetTarotCardBackView(i32) {}
