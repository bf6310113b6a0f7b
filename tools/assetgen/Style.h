#pragma once
#include <map>
#include <string>

// A colour with channels from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0;
};

// The style sheet: named colours, corner radii, fonts and the textures' settings, one look for
// every generated picture. Sections of "key = value" lines; a line starting with '#' or ';' is
// a comment.
class Style {
public:
    bool Load(const std::string& path, std::string* error);

    const std::string& Text() const { return m_text; }
    std::string Get(const std::string& section, const std::string& key, const std::string& fallback = "") const;
    double Number(const std::string& section, const std::string& key, double fallback) const;
    // "#rrggbb", or a name from the [palette] section.
    bool ParseColour(const std::string& text, Colour* colour) const;
    // A palette colour that must exist (the sheet is checked for them when loaded).
    Colour Palette(const std::string& name) const;
    // The file of a font role ("title", "label", ...).
    std::string FontFile(const std::string& role) const;

private:
    std::string m_text;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

// A colour mixed toward another: amount 0 is a, 1 is b.
Colour Mix(const Colour& a, const Colour& b, double amount);
Colour Lighter(const Colour& c, double amount);
Colour Darker(const Colour& c, double amount);
