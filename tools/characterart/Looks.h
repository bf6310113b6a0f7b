#pragma once
// How each character and each player picture looks: skin, hair, clothes, what they wear.
#include <cstdint>

struct Rgb {
    double r, g, b;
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
};

// The look of a computer character by id; a plain one for an id without its own.
Look CharacterLook(int characterId);
// A player picture's look, varied by its number.
Look PictureLook(int pictureNumber);
