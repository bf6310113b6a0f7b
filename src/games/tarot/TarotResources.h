#pragma once
// The numbers of the texts and sounds French Tarot's rules and flow use, named once.
#include "base/Types.h"

constexpr i32 TAROT_TEXT_TITLE = 3117000;
constexpr i32 TAROT_TEXT_PETIT_SEC = 3117016;
constexpr i32 TAROT_TEXT_PETIT_SEC_CAPTION = 3117017;
// The contract names at scoring, prise to garde contre.
constexpr i32 TAROT_TEXT_CONTRACT_NAME = 3117020;
constexpr i32 TAROT_TEXT_HAND_NUMBER = 3117028;
constexpr i32 TAROT_TEXT_OUDLER = 3117032;
constexpr i32 TAROT_TEXT_OUDLERS = 3117033;
constexpr i32 TAROT_TEXT_TRICK_RESULT = 3117061;
constexpr i32 TAROT_TEXT_EXCUSE_SLAM = 3117062;
constexpr i32 TAROT_TEXT_EXCUSE_LAST = 3117063;
constexpr i32 TAROT_TEXT_EXCUSE_OWN_TEAM = 3117064;
constexpr i32 TAROT_TEXT_EXCUSE_KEPT = 3117065;
constexpr i32 TAROT_TEXT_PETIT_LAST = 3117066;
constexpr i32 TAROT_TEXT_MADE_BY = 3117067;
constexpr i32 TAROT_TEXT_FAILED_BY = 3117068;
constexpr i32 TAROT_TEXT_TAKER = 3117069;
constexpr i32 TAROT_TEXT_MADE = 3117070;
constexpr i32 TAROT_TEXT_FAILED = 3117071;
constexpr i32 TAROT_TEXT_CONTRACT = 3117072;
constexpr i32 TAROT_TEXT_TARGET = 3117073;
constexpr i32 TAROT_TEXT_POINTS_WITH_CHIEN = 3117074;
constexpr i32 TAROT_TEXT_POINTS = 3117075;
constexpr i32 TAROT_TEXT_SLAM_MADE = 3117076;
constexpr i32 TAROT_TEXT_SLAM_FAILED = 3117077;
constexpr i32 TAROT_TEXT_SLAM_UNANNOUNCED = 3117078;
// Simple, double and triple poignee.
constexpr i32 TAROT_TEXT_POIGNEE = 3117079;
constexpr i32 TAROT_TEXT_DEFENDERS = 3117082;
constexpr i32 TAROT_TEXT_PETIT_AU_BOUT = 3117083;
constexpr i32 TAROT_TEXT_FORMULA = 3117084;
// The multiplier of the score line, named by the contract.
constexpr i32 TAROT_TEXT_FORMULA_TIMES = 3117140;
constexpr i32 TAROT_TEXT_MISERE = 3117085;
constexpr i32 TAROT_TEXT_CLAIM_QUESTION = 112;
constexpr i32 TAROT_TEXT_CLAIM_ANNOUNCED = 3100301;

constexpr i32 TAROT_SOUND_DECLARATION = 3118000;
constexpr i32 TAROT_SOUND_CARD_MOVE = 4002;
