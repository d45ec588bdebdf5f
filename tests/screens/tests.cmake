# The interface pictures' tests link the screens program's step library, so that they run in the
# sanitizer tree too, where no content program is built.
target_link_libraries(test_screens PRIVATE content_screens_code)
target_compile_definitions(test_screens PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
