#pragma once
// The pictures, texts, sounds and buttons of the Skat table, named once.
#include "base/Types.h"

// Tags beside the plaques: the seat in the auction, the announcements, Kontra and Re.
constexpr i32 SKAT_VIEW_TAG_FOREHAND = 3118000;
constexpr i32 SKAT_VIEW_TAG_MIDDLEHAND = 3118001;
constexpr i32 SKAT_VIEW_TAG_DEALER = 3118002;
constexpr i32 SKAT_VIEW_TAG_SCHNEIDER = 3118009;
constexpr i32 SKAT_VIEW_TAG_SCHWARZ = 3118010;
constexpr i32 SKAT_VIEW_TAG_OPEN = 3118011;
constexpr i32 SKAT_VIEW_TAG_KONTRA = 3118012;
constexpr i32 SKAT_VIEW_TAG_RE = 3118013;
constexpr i32 SKAT_VIEW_TAG_SUPRA = 3118014;
// The contract symbol on the declarer's plaque: Null and Grand from this base plus the contract,
// the suits from the suit base plus the contract.
constexpr i32 SKAT_VIEW_CONTRACT_BASE = 3118002;
constexpr i32 SKAT_VIEW_SUIT_BASE = 3100058;
// The table buttons and the tray.
constexpr i32 SKAT_VIEW_KONTRA_BUTTON = 3117040;
constexpr i32 SKAT_VIEW_RE_BUTTON = 3117041;
constexpr i32 SKAT_VIEW_SCHENKEN_BUTTON = 3117042;
constexpr i32 SKAT_VIEW_REVIEW_BUTTON = 3100100;
constexpr i32 SKAT_VIEW_STOP_REPLAY_BUTTON = 3100111;
constexpr i32 SKAT_VIEW_TRAY = 3100040;
constexpr i32 SKAT_VIEW_OK_BUTTON = 3300228;
// The playing hints: the mark over a card that wins the trick, the veil over one that may not be played.
constexpr i32 SKAT_VIEW_HINT_WINNER = 3100009;
constexpr i32 SKAT_VIEW_HINT_ILLEGAL = 3108008;

constexpr i32 SKAT_BUTTON_SCHENKEN = 100;
constexpr i32 SKAT_BUTTON_KONTRA = 101;
constexpr i32 SKAT_BUTTON_REVIEW = 102;
constexpr i32 SKAT_BUTTON_STOP_REPLAY = 103;
constexpr i32 SKAT_BUTTON_TRAY_OK = 100;
constexpr i32 SKAT_COMMAND_REVIEW = 100032;


// Plaque lines, refusals and the tray's messages.
constexpr i32 SKAT_TEXT_PASSED = 64;
constexpr i32 SKAT_TEXT_NOT_ALLOWED = 77;
constexpr i32 SKAT_TEXT_OK = 5;
constexpr i32 SKAT_TEXT_PASSED_LATE = 3118018;
constexpr i32 SKAT_TEXT_DEFENDER = 3118019;
constexpr i32 SKAT_TEXT_BID = 3118020;
constexpr i32 SKAT_TEXT_PUSHED = 3118029;
constexpr i32 SKAT_TEXT_ILLEGAL_CARD = 3118030;
constexpr i32 SKAT_TEXT_TRAY_CAPTION = 3118031;
constexpr i32 SKAT_TEXT_TRAY_TOO_FEW = 3118032;
constexpr i32 SKAT_TEXT_TRAY_FULL = 3118033;
constexpr i32 SKAT_TEXT_TRAY_NO_JACK = 3118034;
constexpr i32 SKAT_TEXT_FOLLOW_TRUMP = 3118183;
constexpr i32 SKAT_TEXT_TIP_OPEN = 3118187;
constexpr i32 SKAT_TEXT_TIP_SCHWARZ = 3118188;
constexpr i32 SKAT_TEXT_TIP_SCHNEIDER = 3118189;
constexpr i32 SKAT_TEXT_TIP_NULL_OPEN = 3118190;
