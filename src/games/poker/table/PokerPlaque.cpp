// What a seat's plaque says of the player's last action, and the names of the hand it shows.
#include "games/poker/ai/PokerPlayer.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/poker/table/PokerResources.h"

#include <cstdio>

namespace {
// The variants' names over two lines, by code from 1007; a null second line is empty, a null
// first line the five-card draw's text.
struct VariantPlaque {
    const char* first;
    const char* second;
};
// The code less this number is the row of the table: 1009 is row 2, Omaha Hi-Lo. Sixteen rows make
// 1022 the last code, and moving a row changes which code shows it.
constexpr int kFirstVariantCode = 1007;
constexpr VariantPlaque kVariantPlaques[] = {
    {"Texas", "Hold'em"},     {"Omaha", "Hold'em"},     {"Omaha", "Hi-Lo"},       {"7 Card Stud", nullptr},
    {"7 Card Stud", "Hi-Lo"}, {nullptr, nullptr},       {"5 Card Draw", "Lowball"}, {"5 Card Draw", "Jacks..."},
    {"5 Card Stud", nullptr}, {"Baseball", nullptr},    {"High", "Chicago"},      {"Murder", nullptr},
    {"The Bitch", nullptr},   {"Cincinnati", nullptr},  {"Criss Cross", nullptr}, {"Pass The", "Trash"},
};
constexpr int kVariantCount = static_cast<int>(sizeof kVariantPlaques / sizeof kVariantPlaques[0]);

// A paired low by its category, from one pair up.
constexpr const char* kPairedLowNames[] = {"Pair",      "Four Flush", "Two Pair",       "3 Of A Kind", "Straight",
                                           "Dog",       "Tiger",      "Flush",          "Full House",  "4 Of A Kind",
                                           "Straight Flush", "Dog Flush", "Tiger Flush", "5 Of A Kind"};

// The high names' texts follow the categories' order, with one left between the straight
// flush and the dog flush.
i32 HighNameText(PokerHandCategory category)
{
    // Dividing by 16 leaves the category's step, counted here from NoPair. Three steps up takes
    // text 3110038 + 3 = 3110041; past the straight flush one more is added to pass over the
    // number left out.
    int step = category.ucCategory / 16 - NoPair.ucCategory / 16;
    if (category > StraightFlush)
        ++step;
    return POKER_TEXT_HAND_NO_PAIR + step;
}
}  // namespace

// Picks the plaque's two lines by the action's code, with the sum on the second line where the
// action has one. Codes with neither a case nor a range, such as 8 or 106, are shown as a bet of
// the amount.
void PokerPlayer::SetPlaque(int code, i32 amount)
{
    std::string first;
    std::string second;
    bool bHideSecondName = false;
    const std::string money = FormatTableMoney(amount);
    switch (code) {
    case 2: first = GetText(POKER_TEXT_PLAQUE_RAISE); second = money; break;
    case 3: first = GetText(POKER_TEXT_PLAQUE_CALL); break;
    case 4: first = GetText(POKER_TEXT_PLAQUE_FOLD); break;
    case 5: first = GetText(POKER_TEXT_PLAQUE_CHECK); break;
    case 6: first = GetText(POKER_TEXT_PLAQUE_FIRST_FORCED); second = money; break;
    case 7: first = GetText(POKER_TEXT_PLAQUE_SECOND_FORCED); second = money; break;
    case 9: first = GetText(POKER_TEXT_PLAQUE_ALL_IN); break;
    case 10: first = GetText(POKER_TEXT_PLAQUE_10); break;
    case 99: first = GetText(POKER_TEXT_PLAQUE_THINKING); break;
    case 200: first = GetText(POKER_TEXT_PLAQUE_200); bHideSecondName = true; break;
    case 201: first = GetText(POKER_TEXT_PLAQUE_201); bHideSecondName = true; break;
    default:
        // Code 103, three cards exchanged, takes text 3110061 + 3 = 3110064.
        if (code >= 100 && code <= 105) {
            first = GetText(POKER_TEXT_PLAQUE_DRAWS_0 + (code - 100));
        } else if (code >= kFirstVariantCode && code < kFirstVariantCode + kVariantCount) {
            const VariantPlaque& variant = kVariantPlaques[code - kFirstVariantCode];
            first = variant.first ? variant.first : GetText(POKER_TEXT_VARIANT_DRAW);
            second = variant.second ? variant.second : "";
            bHideSecondName = true;
        } else {
            first = GetText(POKER_TEXT_PLAQUE_BET);
            second = money;
        }
        break;
    }
    nPlaqueCode = code;
    lPlaqueAmount = amount;
    // Goes up on every call, so the same action with the same amount twice running still gives a
    // new serial.
    ++uPlaqueSerial;
    HideHandName();
    // The second hand name is hidden only for 200, 201 and the variants' names; the first is
    // hidden for every code.
    if (bHideSecondName)
        HideSecondHandName();
    SetPlaqueText(first, second);
}

void PokerPlayer::HideThinkingPlaque()
{
    // The text on show decides, so a plaque that already names another action stays up.
    if (plaqueLines[0] == GetText(POKER_TEXT_PLAQUE_THINKING))
        HidePlaque();
}

char PokerPlayer::ValueToChar(PokerCardValue value)
{
    if (value == EmptyValue)
        return 'x';
    // This relies on ucValue being the card's own number: a seven gives '0' + 7, the character 7.
    if (value >= TwoValue && value <= NineValue)
        return static_cast<char>('0' + value.ucValue);
    if (value == TenValue)
        return 'T';
    if (value == JackValue)
        return 'J';
    if (value == QueenValue)
        return 'Q';
    if (value == KingValue)
        return 'K';
    // Both ace values print alike, so a low hand reads the same whichever of them it holds.
    if (value == AceHighValue || value == AceLowValue)
        return 'A';
    return '?';
}

std::string PokerPlayer::LowHandName(const PokerHandValue& value)
{
    const PokerHandCategory category = value.GetCategory();
    if (category == NoPair) {
        char name[16];
        // Five characters, four dashes and the closing zero take 10 of the 16 bytes; an empty
        // kicker prints as x.
        std::snprintf(name, sizeof name, "%c-%c-%c-%c-%c", ValueToChar(value.GetStrength()),
                      ValueToChar(value.GetKicker1()), ValueToChar(value.GetKicker2()),
                      ValueToChar(value.GetKicker3()), ValueToChar(value.GetKicker4()));
        return name;
    }
    // OnePair is index 0 and each 16 above it one more, so 32 above reads Two Pair. An index
    // outside the table gives an empty name.
    const int index = category.ucCategory / 16 - OnePair.ucCategory / 16;
    if (index < 0 || index >= static_cast<int>(sizeof kPairedLowNames / sizeof kPairedLowNames[0]))
        return "";
    return kPairedLowNames[index];
}

void PokerPlayer::ShowHighHandName(PokerHandCategory category)
{
    SetHandName(category >= NoPair ? GetText(HighNameText(category)) : "", false);
}

void PokerPlayer::ShowLowHandName(const PokerHandValue& value) { SetHandName(LowHandName(value), false); }

void PokerPlayer::ShowSecondLowHandName(const PokerHandValue& value) { SetHandName(LowHandName(value), true); }

void PokerPlayer::ShowHandValue(bool bLow)
{
    // The low name needs the whole value, since an unpaired low spells out its five cards; the
    // high name needs only the category.
    const PokerHand cards = MakePokerHand();
    PokerHandValue value;
    if (bLow) {
        cards.Evaluate(value, false, false, true, false, false, false, false);
        ShowLowHandName(value);
    } else {
        cards.Evaluate(value, true, true, true, true, false, false, false);
        ShowHighHandName(value.GetCategory());
    }
}
