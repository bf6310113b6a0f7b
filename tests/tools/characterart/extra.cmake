# The characters' looks are the art tool's own; the table test checks them against the names.
target_sources(test_tools_characterart PRIVATE ${CMAKE_SOURCE_DIR}/tools/characterart/Looks.cpp)
target_include_directories(test_tools_characterart PRIVATE ${CMAKE_SOURCE_DIR}/tools/characterart)
