// The 21 computer characters: each one's name, look and biography agree. The name the shell
// shows, the name the character speaks of itself, the person its face is drawn as and the one
// its biography introduces are the same.
#include "Looks.h"

#include "base/MessageTexts.h"
#include "shell/AIBiographyDialog.h"
#include "shell/CharacterInfo.h"
#include "support/ShellTestSupport.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// What marks a character's face: what it wears on its head, its hair, beard and moustache.
struct Marks {
    HeadWear headWear;
    HairStyle hair;
    bool beard, moustache;
};

struct Row {
    i32 id;
    const char* name;
    const char* look;          // who the face is drawn as; null: not drawn, never at the tables
    Marks marks;               // for a drawn face
    const char* introduction;  // how the biography's first paragraph introduces the character
};

constexpr Marks kUndrawn{HeadWear::None, HairStyle::Short, false, false};

// clang-format off
const Row kCharacters[] = {
    {0,  "Rosa",          "a grandmother, silver bun and cardigan", {HeadWear::None, HairStyle::Bun, false, false},         "I'm Rosa"},
    {1,  "Duke",          "an old rancher in a cowboy hat",         {HeadWear::Cowboy, HairStyle::Short, false, true},      "Folks call me Duke"},
    {2,  "Cap'n Gus",     "a bearded sea captain with a pipe",      {HeadWear::Captain, HairStyle::Short, true, false},     "Cap'n Gus, forty years at sea"},
    {3,  "Mimi",          "a diva with platinum curls",             {HeadWear::None, HairStyle::Curly, false, false},       "I'm Mimi"},
    {4,  "Chester",       "a freckled boy in a backwards cap",      {HeadWear::Cap, HairStyle::Spiky, false, false},        "I'm Chester"},
    {5,  "Sprocket",      "a robot with an antenna",                {HeadWear::None, HairStyle::Bald, false, false},        "I AM SPROCKET"},
    {6,  "Priya",         "a young scientist in a lab coat",        {HeadWear::None, HairStyle::Long, false, false},        "I'm Priya"},
    {7,  "Olga",          "a strong woman with a red bob",          {HeadWear::None, HairStyle::Bob, false, false},         "I am Olga"},
    {8,  "Marcel",        "a chef with a curled moustache",         {HeadWear::Chef, HairStyle::Slick, false, true},        "I am Marcel"},
    {9,  "Coach Barb",    "a coach with a ponytail and headband",   {HeadWear::Headband, HairStyle::Ponytail, false, false}, "I'm Coach Barb"},
    {10, "Professor Ike", "a bearded professor with a bow tie",     {HeadWear::None, HairStyle::Bald, true, false},         "Professor Ike, retired"},
    {11, "Buck Tanner",   nullptr, kUndrawn, "I'm Buck Tanner"},
    {12, "Madame Luna",   "a fortune teller in a headscarf",        {HeadWear::Scarf, HairStyle::Long, false, false},       "I am Madame Luna"},
    {13, "Sal Romano",    nullptr, kUndrawn, "Sal Romano here"},
    {14, "Nell Archer",   nullptr, kUndrawn, "I am Nell Archer"},
    {15, "Cosmo Reyes",   nullptr, kUndrawn, "I'm Cosmo Reyes"},
    {16, "Tilly Shaw",    nullptr, kUndrawn, "I am Tilly Shaw"},
    {17, "Boris Kolb",    nullptr, kUndrawn, "I'm Boris Kolb"},
    {18, "Pearl Dunn",    nullptr, kUndrawn, "I'm Pearl Dunn"},
    {19, "Monty Lark",    nullptr, kUndrawn, "Monty Lark. The name"},
    {20, "Vera Stone",    nullptr, kUndrawn, "I'm Vera Stone"},
};
// clang-format on

class CharacterTableTest : public ShellTest {};

TEST_F(CharacterTableTest, EachCharactersNameLookAndBiographyAgree)
{
    MakeShell(false);
    ASSERT_EQ(std::size(kCharacters), 21u);
    for (const Row& c : kCharacters) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(m_shell->GetCharacterName(c.id), c.name);
        // The biography introduces the character by that name.
        BiographyLayout layout;
        ASSERT_TRUE(GetBiographyLayout(c.id, &layout));
        EXPECT_NE(std::strstr(GetText(layout.firstText), c.introduction), nullptr) << GetText(layout.firstText);
        const std::string introduction = c.introduction;
        std::string upper = c.name;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(introduction.find(c.name) != std::string::npos || introduction.find(upper) != std::string::npos);
        // A drawn face is the person named: the name it speaks of itself is the same, and its
        // face carries that person's marks.
        const CharacterInfo* info = FindCharacterInfo(c.id);
        ASSERT_EQ(info != nullptr, c.look != nullptr);
        if (!info)
            continue;
        EXPECT_STREQ(info->displayName, c.name);
        const Look look = CharacterLook(c.id);
        EXPECT_EQ(look.headWear, c.marks.headWear) << c.look;
        EXPECT_EQ(look.hairStyle, c.marks.hair) << c.look;
        EXPECT_EQ(look.beard, c.marks.beard) << c.look;
        EXPECT_EQ(look.moustache, c.marks.moustache) << c.look;
    }
}

}  // namespace
