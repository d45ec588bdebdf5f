# The interface pictures' tests link the screens program's step library, so that they run in the
# sanitizer tree too, where no content program is built.
target_link_libraries(test_screens PRIVATE content_screens_code)
target_compile_definitions(test_screens PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
# Fontconfig keeps one pattern of the first font lookup that nothing frees (inside the library,
# not reachable from our code): the sanitizer tree's leak checker passes over what fontconfig
# itself allocated, and nothing else. A file of suppressions rather than a function compiled in,
# which the engine library defines for its own (Mesa's) and a program may hold only once.
set(test_environment "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt")
