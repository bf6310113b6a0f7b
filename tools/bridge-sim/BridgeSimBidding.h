#pragma once
// What bridge-sim asks of the system's bidding apart from the table's interface: the grades of a
// computer call, the assertions a decision raised with the documented fallbacks of the bidding,
// the leads and the card play counted by kind, and one decision laid open (--decide call).
#include "games/bridge/model/BridgeAuction.h"
#include "games/bridge/model/BridgeDeal.h"
#include "games/bridge/model/BridgeHand.h"
#include "games/bridge/model/BridgeRubber.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// "[1S:2 1N:1]": every call the player rates 1 or 2, asked one by one, in code order.
std::string BridgeSimGrades(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber, int skill);

// The assertion observer's classifier: notes every assertion for the decision that raised it
// and answers true for the bidding's documented fallbacks, which it counts by kind.
bool BridgeSimClassifyAssertion(const char* expression, const char* source, int line);
// The assertions noted since the last call, as (source, expression).
std::vector<std::pair<std::string, std::string>> BridgeSimTakeAssertions();
// Whether the decision under way is an opening lead, whose "0" is a fallback of its own.
void BridgeSimDecidingLead(bool lead);
// "fallbacks nocall N count N selfcheck N trimdoubled N trimredoubled N nolead N leadcount N
// nocard N playcount N".
void BridgeSimPrintFallbacks(std::FILE* out);
// How often the fallback of that name ("count", "selfcheck", ...) was reported.
long BridgeSimFallbackCount(const char* name);

// bridge-sim --decide call --number N --dealer SEAT --vul none|ns|ew|both --calls "P 1C P":
// the seat to call after those calls on deal N, with the board's vulnerability and no part
// score; --decide lead the opening lead after a finished auction, --decide card the card of
// the seat to play after the cards of --cards. Answers the exit status (2 for a line refused).
int BridgeSimDecide(int argc, char** argv);
// The lead or card decision laid open: the situation, each test play's card, noise and score,
// the grades and the card chosen.
int BridgeSimDecidePlay(bool lead, const BridgeDeal& deal, const BridgeAuction& auction, const BridgeRubber& rubber,
                        const std::string& cards);
