/*
 * Reads the style sheet, an INI-like text of sections with key = value lines, and answers lookups
 * of strings, numbers, colours and font files from it. Load must succeed first: it fills the
 * section map behind the lookups and checks the colours that generators rely on. Colours pass
 * through ParseColour, which accepts a hex value or a palette name, and the free functions at the
 * end blend them.
 */
#include "Style.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Carriage returns count as blanks, since the file is read in binary and may have Windows line
// ends.
std::string Trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The colours every generator may ask for.
const char* const kRequiredColours[] = {"felt", "felt_dark", "wood", "wood_dark", "wood_light", "cream",
                                        "cream_dark", "gold", "gold_light", "red", "ink", "shadow"};

}  // namespace

// Stops at the first bad line and names its number, with the entries before it already stored. A
// key that occurs twice in a section keeps its last value.
bool Style::Load(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the style sheet " + path;
        return false;
    }
    m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::istringstream lines(m_text);
    std::string line, section;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trim(line);
        // Comments are recognised only at the start of a line, so a value such as #rrggbb survives
        // after the '='.
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        size_t equals = line.find('=');
        // A key before the first section heading is refused as well, as it would belong nowhere.
        if (equals == std::string::npos || section.empty()) {
            *error = path + ":" + std::to_string(number) + ": expected [section] or key = value";
            return false;
        }
        m_sections[section][Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
    }
    // Checking here lets generators call Palette with these names without testing the result.
    for (const char* name : kRequiredColours) {
        Colour unused;
        if (!ParseColour(Get("palette", name), &unused)) {
            *error = path + ": the palette needs a colour \"" + name + "\" (#rrggbb)";
            return false;
        }
    }
    return true;
}

std::string Style::Get(const std::string& section, const std::string& key, const std::string& fallback) const
{
    auto s = m_sections.find(section);
    if (s == m_sections.end())
        return fallback;
    auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

double Style::Number(const std::string& section, const std::string& key, double fallback) const
{
    std::string text = Get(section, key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12" is taken, but "12px" leaves end on the 'p' and gives
    // the fallback.
    return text.empty() || *end ? fallback : value;
}

bool Style::ParseColour(const std::string& text, Colour* colour) const
{
    if (text.size() == 7 && text[0] == '#' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
        colour->r = ((value >> 16) & 0xFF) / 255.0;
        colour->g = ((value >> 8) & 0xFF) / 255.0;
        colour->b = (value & 0xFF) / 255.0;
        return true;
    }
    // A name is looked up and its value parsed in turn, so a palette entry may name another one
    // that holds a hex value. The '#' test ends it there, since a longer chain of names fails and
    // can't loop.
    std::string named = Get("palette", text);
    return !named.empty() && named[0] == '#' && ParseColour(named, colour);
}

Colour Style::Palette(const std::string& name) const
{
    Colour colour;
    // The result is ignored: an unknown name returns the Colour as it was default-constructed. A
    // literal #rrggbb works here too.
    ParseColour(name, &colour);
    return colour;
}

std::string Style::FontFile(const std::string& role) const
{
    std::string folder = Get("fonts", "folder", "/usr/share/fonts/truetype/dejavu");
    return folder + "/" + Get("fonts", role, "DejaVuSans.ttf");
}

// Moves a towards b: 0 gives a, 1 gives b. The amount isn't clamped, so keep it in that range.
// Lighter by 0.3 turns a channel of 0.5 into 0.65, Darker by 0.3 into 0.35.
Colour Mix(const Colour& a, const Colour& b, double amount)
{
    return {a.r + (b.r - a.r) * amount, a.g + (b.g - a.g) * amount, a.b + (b.b - a.b) * amount};
}

Colour Lighter(const Colour& c, double amount) { return Mix(c, {1, 1, 1}, amount); }
Colour Darker(const Colour& c, double amount) { return Mix(c, {0, 0, 0}, amount); }
