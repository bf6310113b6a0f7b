#pragma once
// Euchre's text, sound and speech numbers.

constexpr int EUCHRE_TEXT_ALONE = 3107001;
constexpr int EUCHRE_TEXT_I_PICK_UP = 3107002;
constexpr int EUCHRE_TEXT_MUST_FOLLOW = 3107003;
constexpr int EUCHRE_TEXT_PICK_IT_UP = 3107006;
constexpr int EUCHRE_TEXT_TRICKS = 3107021;
constexpr int EUCHRE_TEXT_ONE_DISCARD = 3107031;
constexpr int EUCHRE_CAPTION = 77;

constexpr int EUCHRE_SOUND_DEAL = 4001;
constexpr int EUCHRE_SOUND_CARD = 4002;
constexpr int EUCHRE_SOUND_PLAY = 4020;
constexpr int EUCHRE_SOUND_RIGHT_BOWER = 4029;
constexpr int EUCHRE_SOUND_MARCH_HUMAN = 4028;
constexpr int EUCHRE_SOUND_MARCH = 4031;
