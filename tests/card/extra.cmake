# The card art tests read the pictures the build draws into the program folder.
if(TARGET card_art)
  add_dependencies(test_card card_art)
endif()
