#pragma once
// How each character and each player picture looks: skin, hair, clothes, what they wear.
#include <cstdint>
#include <vector>

struct PlayerPictureRecord;

struct Rgb {
    double r, g, b;
    bool operator==(const Rgb&) const = default;
};

enum class HairStyle { Bun, Short, Long, Bald, Curly, Spiky, Bob, Slick, Ponytail };
enum class HeadWear { None, Cowboy, Captain, Cap, Chef, Scarf, TopHat, Headband };

struct Look {
    Rgb skin;
    Rgb hair;
    Rgb clothes;
    Rgb accent;
    Rgb iris;
    HairStyle hairStyle = HairStyle::Short;
    HeadWear headWear = HeadWear::None;
    double headWidth = 21;   // half the head's width
    double headHeight = 25;  // half its height
    bool glasses = false;
    bool moustache = false;
    bool beard = false;
    bool earrings = false;
    bool bowTie = false;
    bool pipe = false;
    bool wrinkles = false;
    bool freckles = false;
    bool lipstick = false;
    bool robot = false;
    bool operator==(const Look&) const = default;
};

// The look of a computer character by id; a plain one for an id without its own.
Look CharacterLook(int characterId);
// What one view of the players' pictures shows. Both views of a record are one person: the first,
// shown on the left half of the table, as drawn; the second turned to face the other way.
struct PictureArt {
    Look look;
    bool mirrored = false;
};
// The art of a view among the pictures' records; a view no record names is a person of its own.
PictureArt PictureOfView(const std::vector<PlayerPictureRecord>& records, int view);
