#pragma once
#include "Generators.h"

// The art of the win celebrations: animated pictures drawn cel by cel, trimmed to what they
// show, so that a full-screen animation costs only its sparks.
//   celebration WxH scene=NAME cels=N: one of the celebration scenes (fireworks, confetti,
//       streamers, wreath, wreathsparkles, cardspiral, shuffle, fireworkshow, goldenace,
//       cascade, rosette, balloons, cardfan, toast, banner, trophy, congratulations).
//   flyer WxH shape=NAME colour=C cels=N: a small flying piece that spins, twinkles or bobs
//       through its cels (heart, diamond, club, spade, star, balloon, coin).
bool CelebrationArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool FlyerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
