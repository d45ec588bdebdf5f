# The content tests read the manifest and the generated asset folder, and use the generator's
# own library for the manifest model; content_check's checks are tested on folders the tests
# write, through the check's step library.
target_link_libraries(test_content PRIVATE content_check_code)
target_compile_definitions(test_content PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
