# The kept seeds are read as ctest lists the tests, so a seed added to the file runs at once.
target_compile_definitions(test_monkey PRIVATE ZELBO_MONKEY_SEEDS="${CMAKE_SOURCE_DIR}/tests/data/monkey/seeds")
# The program's whole data: the loose speech, sound and art beside it as well as its packs. Without
# the speech every line of talk ends at once, and what happens while a character talks goes untried.
add_dependencies(test_monkey program_data card_art character_art sound_assets speech_assets)
