#pragma once
// What the pair-removal and drawing scripts decide besides their pictures, shared by the room's
// scripts and the headless host: the remark that comes with a pair or a draw.
struct SpeechRequest;

// The current player's pair, before it leaves the hand: no remark in the first
// round; the out-of-cards remark for the hand's last two cards; else the pair remark, unless
// only the troll will be left. True when a remark was chosen.
bool ChooseOldMaidPairRemark(SpeechRequest* request);
// Before the current player draws: a computer player remarks on a neighbour of few cards.
bool ChooseOldMaidDrawRemark(SpeechRequest* request);
