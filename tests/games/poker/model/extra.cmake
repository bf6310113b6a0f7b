# The exhaustive counts (every seven-card hand; the lookup against the full routine on every hand
# of six and seven cards) take a minute or so optimised and far longer under the sanitizers. An
# optimised build without them runs them as one test labelled exhaustive: ctest -L exhaustive,
# or the exhaustive presets (cmake --preset exhaustive; cmake --build --preset exhaustive;
# ctest --preset exhaustive).
if(NOT ZELBO_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  add_test(NAME poker_exhaustive COMMAND test_games_poker_model --gtest_filter=PokerCount.*Exhaustive)
  set_tests_properties(poker_exhaustive PROPERTIES
    ENVIRONMENT "${ZELBO_TEST_ENV};ZELBO_POKER_EXHAUSTIVE=1" LABELS exhaustive TIMEOUT 1800)
endif()
