#!/bin/sh
# Remakes the saved-game fixtures with the build in $1 (default build/dev): each game's
# DISABLED_MakeFixture test plays to its position, saves through the File menu's Save and copies
# the save and its player file here, then prints the table its SavedFixtureTest expects.
set -e
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$source_dir/build/dev}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for t in hearts:HeartsSavedFixture pitch:PitchSavedFixture spades_room:SpadesSavedFixture \
         oldmaid_room:OldMaidSavedFixture war:WarSavedFixture crazyeights_room:CrazySavedFixture \
         canasta_room:CanastaSavedFixture cribbage_room:CribSavedFixture \
         euchre:EuchreSavedFixture gin_room:GinSavedFixture \
         gofish:GoFishSavedFixture memory_room:MemorySavedFixture \
         pinochle_table:PinochleSavedFixture tarot_room:TarotSavedFixture \
         skat:SkatSavedFixture bridge_room:BridgeSavedFixture poker_room:PokerSavedFixture; do
    env XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        ZELBO_TEST_DATA="$source_dir/tests/data" ZELBO_SOURCE_DIR="$source_dir" ZELBO_PROGRAM_DIR="$build" \
        "$build/tests/test_games_${t%%:*}" --gtest_also_run_disabled_tests --gtest_filter="*${t#*:}.DISABLED_MakeFixture*"
done
