/*
 * Connects a game's rule options, stored as bits in the player's settings block, to the boxes and
 * radio buttons of the settings dialog. The table of options drives the labels, the help lines and
 * the layout, and an option's number serves at once as its control number and its stored bit.
 * Building the page copies bits to controls and applying it copies controls back. The checks for a
 * new game compare the two, so they have to run before the page is applied, after which nothing
 * differs any more.
 */
#include "games/solitaire/core/SolSettingsPage.h"

#include "base/MessageTexts.h"
#include "card/TableContext.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolRoom.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolTable.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekText.h"

#include <initializer_list>

namespace {

constexpr i32 kBowling = 5;
constexpr i32 kCanfield = 8;
constexpr i32 kCribSquare = 10;
constexpr i32 kEliminator = 13;
constexpr i32 kKlondike = 21;
constexpr i32 kPenguin = 24;
constexpr i32 kPokrSquare = 25;
constexpr i32 kPyramid = 26;
constexpr i32 kSlide = 30;
constexpr i32 kYukon = 34;
constexpr i32 kFun = 46;
constexpr i32 kZip = 47;
constexpr i32 kPlayOptionsTitle = 82;
constexpr i32 kPileHintLabel = 3101094;
constexpr i32 kPlayableLabel = 3101186;
constexpr i32 kPlayableHelp = 3101162;
constexpr i32 kPileHintHelp = 3101179;
constexpr i32 kWinnableLabel = 3101183;
constexpr i32 kWinnableHelp = 3101161;
constexpr i32 kKlondikeChoiceTitle = 3101132;
constexpr i32 kKlondikeChoices[4] = {3101127, 3101128, 3101129, 3101130};
constexpr i32 kKlondikeChoiceHelp[4] = {3101148, 3101170, 3101175, 3101177};

// One game's rule options. Entry i of labels and helps belongs to option i, and entries from count
// upward stay zero. The winnable field is the index of the option that asks for winnable deals, or
// -1.
struct OptionRow {
    i32 id;
    i32 count;
    i32 labels[SOL_MAX_RULE_OPTIONS];
    i32 helps[SOL_MAX_RULE_OPTIONS];
    i32 winnable;
};

// Klondike has no row because its page is built from a radio group, so its option count reads 0
// and its special cases stand apart. Reordering the entries of a row would change the meaning of
// bits already stored: in game 6, option 2 is the winnable box and therefore stored bit 2.
constexpr OptionRow kOptions[] = {
    {0, 1, {3101095}, {3101133}, -1},
    {1, 1, {3101096}, {3101134}, -1},
    {2, 1, {3101183}, {3101161}, 0},
    {3, 1, {3101097}, {3101135}, -1},
    {5, 1, {3101098}, {3101136}, -1},
    {6, 3, {3101111, 3101097, 3101183}, {3101137, 3101163, 3101161}, 2},
    {7, 1, {3101099}, {3101138}, -1},
    {8, 3, {3101102, 3101112, 3101183}, {3101139, 3101164, 3101161}, 2},
    {9, 1, {3101183}, {3101161}, 0},
    {10, 2, {3101095, 3101131}, {3101140, 3101174}, -1},
    {11, 2, {3101100, 3101183}, {3101141, 3101161}, 1},
    {12, 3, {3101113, 3101115, 3101183}, {3101142, 3101165, 3101161}, 2},
    {13, 2, {3101116, 3101117}, {3101143, 3101166}, -1},
    {15, 1, {3101101}, {3101144}, -1},
    {16, 2, {3101105, 3101114}, {3101145, 3101167}, -1},
    {17, 1, {3101183}, {3101161}, 0},
    {18, 1, {3101183}, {3101161}, 0},
    {19, 2, {3101118, 3101119}, {3101146, 3101168}, -1},
    {20, 3, {3101120, 3101121, 3101183}, {3101147, 3101169, 3101161}, 2},
    {22, 1, {3101103}, {3101149}, -1},
    {23, 2, {3101104, 3101183}, {3101150, 3101161}, 1},
    {24, 3, {3101122, 3101123, 3101183}, {3101151, 3101171, 3101161}, 2},
    {25, 1, {3101095}, {3101152}, -1},
    {26, 5, {3101124, 3101125, 3101126, 3101095, 3101183}, {3101153, 3101172, 3101176, 3101178, 3101161}, 4},
    {27, 2, {3101107, 3101114}, {3101154, 3101173}, -1},
    {28, 1, {3101183}, {3101161}, 0},
    {29, 1, {3101105}, {3101155}, -1},
    {30, 1, {3101106}, {3101156}, -1},
    {31, 1, {3101107}, {3101157}, -1},
    {32, 1, {3101108}, {3101158}, -1},
    {33, 1, {3101109}, {3101159}, -1},
    {34, 1, {3101110}, {3101160}, -1},
};

const OptionRow* FindRow(i32 id)
{
    for (const OptionRow& row : kOptions)
        if (row.id == id)
            return &row;
    return nullptr;
}

bool NoPlayableBox(i32 id) { return id == kSlide || id == kFun || id == kZip; }

bool IsIn(i32 id, std::initializer_list<i32> ids)
{
    for (i32 k : ids)
        if (k == id)
            return true;
    return false;
}

u8* Block() { return GetTableContext().GetGameSpecificSettings(SOL_GAME_ID); }

// Without a settings block each bit reads as clear, and StoreBit likewise drops what it is given.
bool StoredBit(i32 id, i32 bit)
{
    const u8* block = Block();
    return block && GetSolOptionIn(block, id, bit);
}

void StoreBit(i32 id, i32 bit, bool on)
{
    if (u8* block = Block())
        SetSolOptionIn(block, id, bit, on);
}

// Klondike's choice as the stored bits give it: the first of bits 1-3 set, else the first.
i32 StoredKlondikeChoice()
{
    // Bit 0 needs no test, since the first choice is also the answer when none of the four bits is
    // set.
    for (i32 bit = 1; bit <= 3; ++bit)
        if (StoredBit(kKlondike, bit))
            return bit;
    return 0;
}

bool StillEntering()
{
    return GetSolTable().GetScriptState() == SOL_SCRIPT_ENTER;
}

bool NoMoveMade() { return !roomSol || roomSol->CanDiscardGame(); }

bool Checked(SettingsDialog* dialog, i32 n) { return dialog && dialog->IsSettingsCheckBoxChecked(n); }

// Reads the box as it stands on the page, which may not be stored yet; a game without such a box
// counts as unchecked.
bool WinnableChecked(SettingsDialog* dialog, i32 id)
{
    if (id == kKlondike)
        return Checked(dialog, SOL_PAGE_KLONDIKE_WINNABLE);
    const i32 w = GetSolWinnableOption(id);
    return w >= 0 && Checked(dialog, w);
}

// Whether the page's control differs from the stored bit.
bool Differs(SettingsDialog* dialog, i32 id, i32 option)
{
    // Option -1 stands for the whole radio group, whose four bits are compared as one choice;
    // other options compare one box with one bit.
    if (id == kKlondike && option == -1)
        return dialog->GetSettingsRadioSelection(SOL_PAGE_KLONDIKE_CHOICE) != StoredKlondikeChoice();
    return Checked(dialog, option) != StoredBit(id, option);
}

// One buffer shared by the help text objects. Each call of Rows rewrites it for the current game,
// so a pointer handed out earlier shows the new rows too.
SettingsHelpEntry rows[7] = {};

}  // namespace

i32 GetSolRuleOptionCountOf(i32 id)
{
    const OptionRow* row = FindRow(id);
    return row ? row->count : 0;
}

// Answers 0 for an option the game lacks, which GetSolRuleOptionText turns into an empty string.
i32 GetSolRuleOptionLabel(i32 id, i32 option)
{
    if (option == SOL_PAGE_HINTS)
        return kPileHintLabel;
    const OptionRow* row = FindRow(id);
    return row && option >= 0 && option < row->count ? row->labels[option] : 0;
}

i32 GetSolRuleOptionHelp(i32 id, i32 option)
{
    const OptionRow* row = FindRow(id);
    return row && option >= 0 && option < row->count ? row->helps[option] : 0;
}

i32 GetSolWinnableOption(i32 id)
{
    if (id == kKlondike)
        return SOL_PAGE_KLONDIKE_WINNABLE;
    const OptionRow* row = FindRow(id);
    return row ? row->winnable : -1;
}

i32 GetSolRuleOptionCount() { return GetSolRuleOptionCountOf(GetSolGameType()); }

const char* GetSolRuleOptionText(i32 option)
{
    const i32 text = GetSolRuleOptionLabel(GetSolGameType(), option);
    return text ? ::GetText(text) : "";
}

// Some options matter to the deal only while winnable deals are asked for. In game 6, option 2 is
// the winnable box and needs a new deal by itself, whereas options 0 and 1 need one only when that
// box is checked. Games not named here can change their options within the same deal.
bool SolOptionNeedsNewDeal(i32 id, i32 option, bool winnableChecked)
{
    if (IsIn(id, {1, 2, 7, 9, 15, 17, 18, 27, 28, 31, 32}))
        return option == 0;
    switch (id) {
    case 6:
        return option == 2 || (winnableChecked && (option == 0 || option == 1));
    case 8:
    case 20:
        return option == 0 || option == 2 || (winnableChecked && option == 1);
    case 11:
    case 23:
        return option == 0 || option == 1;
    case 12:
    case 24:
        return option == 1 || option == 2 || (winnableChecked && option == 0);
    case kKlondike:
        return option == SOL_PAGE_KLONDIKE_WINNABLE || (winnableChecked && option == -1);
    case kPyramid:
        return option == 0 || option == 2 || option == 4 || (winnableChecked && (option == 1 || option == 3));
    default:
        return false;
    }
}

// The group box grows by 25 for each row. Pyramid, with five options and the playable-card box,
// gets 43 + 25 + 125 = 193; Slide, with one option and no such box, gets 43 + 0 + 25 = 68.
SolPagePlaces GetSolPagePlaces(i32 id)
{
    SolPagePlaces p{};
    p.extra = NoPlayableBox(id) ? 0 : 25;
    p.playable = !NoPlayableBox(id);
    p.groupWidth = id == kEliminator ? 257 : id == kPenguin || id == kPyramid ? 250 : 243;
    p.groupHeight = 43 + p.extra + 25 * GetSolRuleOptionCountOf(id);
    const bool tall = IsIn(id, {kKlondike, kSlide, kCribSquare, kPokrSquare, kYukon, kCanfield});
    p.helpY = tall ? 224 : 234;
    p.helpLines = tall ? 7 : 6;
    return p;
}

SolitaireSettingsHelpText::SolitaireSettingsHelpText() : GameSettingsHelpText(Rows(), 7, nullptr) {}

// Static because the constructor needs the rows before its base object exists. The first five
// entries are filled for ordinary boxes, with help 0 where the game has no option, and Klondike
// then overwrites them with four radio entries and its winnable box.
const SettingsHelpEntry* SolitaireSettingsHelpText::Rows()
{
    const i32 id = GetSolGameType();
    for (i32 i = 0; i < SOL_MAX_RULE_OPTIONS; ++i)
        rows[i] = {i, -1, 'C', GetSolRuleOptionHelp(id, i)};
    if (id == kKlondike) {
        for (i32 i = 0; i < 4; ++i)
            rows[i] = {SOL_PAGE_KLONDIKE_CHOICE, i, 'R', kKlondikeChoiceHelp[i]};
        rows[4] = {SOL_PAGE_KLONDIKE_WINNABLE, -1, 'C', kWinnableHelp};
    }
    rows[5] = {SOL_PAGE_PLAYABLE, -1, 'C', kPlayableHelp};
    rows[6] = {SOL_PAGE_HINTS, -1, 'C', kPileHintHelp};
    return rows;
}

// Rows 5 and 6, the playable-card and pile-hint boxes, never lock. CribSquare's row 1 is exempt
// because applying the page passes it straight to the running game. Once a move has been made the
// other rule rows lock; before that, only those that would change the deal do.
bool SolitaireSettingsHelpText::IsRowLocked(i32 row) const
{
    const i32 id = GetSolGameType();
    if (row < 0 || row > 4 || StillEntering() || (id == kCribSquare && row == 1))
        return false;
    if (!NoMoveMade())
        return true;
    auto* dialog = dynamic_cast<SettingsDialog*>(GetPlane());
    // Klondike's rows 0 to 3 are the four buttons of one choice, so they are judged together as
    // option -1.
    const i32 option = id == kKlondike && row < 4 ? -1 : row;
    return SolOptionNeedsNewDeal(id, option, WinnableChecked(dialog, id));
}

// Takes the winnable box from the page and not from the stored bit. With that box checked and
// unchanged in game 6, altering option 0 is enough to answer true.
bool SolOptionChangeNeedsNewDeal(SettingsDialog* dialog)
{
    if (!dialog)
        return false;
    const i32 id = GetSolGameType();
    const bool winnable = WinnableChecked(dialog, id);
    if (id == kKlondike) {
        for (i32 option : {-1, SOL_PAGE_KLONDIKE_WINNABLE})
            if (Differs(dialog, id, option) && SolOptionNeedsNewDeal(id, option, winnable))
                return true;
        return false;
    }
    for (i32 option = 0; option < GetSolRuleOptionCountOf(id); ++option)
        if (Differs(dialog, id, option) && SolOptionNeedsNewDeal(id, option, winnable))
            return true;
    return false;
}

void BuildSolSettingsPage(SettingsDialog* dialog)
{
    if (!dialog)
        return;
    const i32 id = GetSolGameType();
    const SolPagePlaces p = GetSolPagePlaces(id);
    if (id == kKlondike) {
        dialog->AddSettingsRadioGroupFromTextIds(SOL_PAGE_KLONDIKE_CHOICE, ::GetText(kKlondikeChoiceTitle), 12, 78, 243,
                                                 4, kKlondikeChoices, -1);
        dialog->AddSettingsGroupBox(SOL_PAGE_GROUP, ::GetText(kPlayOptionsTitle), 266, 78, 243, 93);
        dialog->AddSettingsCheckBox(SOL_PAGE_KLONDIKE_WINNABLE, ::GetText(kWinnableLabel), 272, 93);
        dialog->AddSettingsCheckBox(SOL_PAGE_PLAYABLE, ::GetText(kPlayableLabel), 272, 118);
        dialog->AddSettingsCheckBox(SOL_PAGE_HINTS, ::GetText(kPileHintLabel), 272, 143);
        dialog->SetSettingsRadioSelection(SOL_PAGE_KLONDIKE_CHOICE, StoredKlondikeChoice());
        for (i32 n : {SOL_PAGE_KLONDIKE_WINNABLE, SOL_PAGE_PLAYABLE, SOL_PAGE_HINTS})
            if (StoredBit(id, n))
                dialog->CheckSettingsCheckBox(n);
    } else {
        dialog->AddSettingsGroupBox(SOL_PAGE_GROUP, ::GetText(kPlayOptionsTitle), 12, 78, p.groupWidth, p.groupHeight);
        dialog->AddSettingsCheckBox(SOL_PAGE_HINTS, ::GetText(kPileHintLabel), 26, 93);
        if (p.playable)
            dialog->AddSettingsCheckBox(SOL_PAGE_PLAYABLE, ::GetText(kPlayableLabel), 26, 118);
        // Rule options start below the last shared box: at 143 where the playable-card box is
        // shown, at 118 where it is not.
        for (i32 i = 0; i < GetSolRuleOptionCountOf(id); ++i)
            dialog->AddSettingsCheckBox(i, ::GetText(GetSolRuleOptionLabel(id, i)), 26, 118 + p.extra + 25 * i);
        // The presence test keeps a stored bit from checking a box that was never added, such as
        // the playable-card box of Slide.
        for (i32 n = 0; n <= SOL_PAGE_HINTS; ++n) {
            const bool present = n < GetSolRuleOptionCountOf(id) || n == SOL_PAGE_HINTS ||
                                 (n == SOL_PAGE_PLAYABLE && p.playable);
            if (present && StoredBit(id, n))
                dialog->CheckSettingsCheckBox(n);
        }
    }
    dialog->AddSettingsTextBox(SOL_PAGE_HELP, 266, p.helpY, 243, p.helpLines, new SolitaireSettingsHelpText);
}

// The bits are written before the game is touched, so that whatever the game rereads is already
// the new choice. Without a running game the options are still stored and saved.
void ApplySolSettingsPage(SettingsDialog* dialog)
{
    Solitaire_Game* game = solGame;
    if (!dialog)
        return;
    const i32 id = GetSolGameType();
    if (id == kKlondike) {
        const i32 choice = dialog->GetSettingsRadioSelection(SOL_PAGE_KLONDIKE_CHOICE);
        // Leaves exactly one of bits 0 to 3 set: choice 2 clears bits 0, 1 and 3. A selection
        // outside 0..3 is stored as choice 0.
        for (i32 bit = 0; bit < 4; ++bit)
            StoreBit(id, bit, bit == (choice >= 0 && choice < 4 ? choice : 0));
        for (i32 n : {SOL_PAGE_HINTS, SOL_PAGE_KLONDIKE_WINNABLE, SOL_PAGE_PLAYABLE})
            StoreBit(id, n, Checked(dialog, n));
    } else {
        for (i32 i = 0; i < GetSolRuleOptionCountOf(id); ++i)
            StoreBit(id, i, Checked(dialog, i));
        if (!NoPlayableBox(id))
            StoreBit(id, SOL_OPTION_PLAYABLE_CARDS, Checked(dialog, SOL_PAGE_PLAYABLE));
        StoreBit(id, SOL_OPTION_PILE_HINTS, Checked(dialog, SOL_PAGE_HINTS));
    }
    if (game) {
        if (!StoredBit(id, SOL_OPTION_PILE_HINTS) && game->passText)
            game->passText->Hide();
        game->UpdateHighlights();
        if (id == kBowling)
            game->ReadPlayers();
        if (id == kCribSquare)
            game->SetShowScores(Checked(dialog, 1));
    }
    GetTableContext().SaveLoggedInPlayer();
    if (game)
        game->RefreshHands();
}

// An option that affects the deal asks for a new game even before the first move. Other rule
// options do so only after a move, since until then the running deal can take them over. The
// playable-card and pile-hint boxes do not count, nor does CribSquare's option 1.
bool SolSettingsRequireNewGame(SettingsDialog* dialog)
{
    if (!dialog || StillEntering())
        return false;
    if (SolOptionChangeNeedsNewDeal(dialog))
        return true;
    if (NoMoveMade())
        return false;
    const i32 id = GetSolGameType();
    if (id == kKlondike)
        return Differs(dialog, id, -1) || Differs(dialog, id, SOL_PAGE_KLONDIKE_WINNABLE);
    if (id == kCribSquare)
        return Differs(dialog, id, 0);
    for (i32 option = 0; option < GetSolRuleOptionCountOf(id); ++option)
        if (Differs(dialog, id, option))
            return true;
    return false;
}
