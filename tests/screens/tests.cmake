# The interface pictures' tests build the screens program's sources (all but its main) into the
# test, so that they run in the sanitizer tree too, where no content program is built.
file(GLOB screens_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/gen/screens/*.cpp)
list(FILTER screens_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(test_screens PRIVATE ${screens_sources})
target_link_libraries(test_screens PRIVATE content_common)
target_compile_definitions(test_screens PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
