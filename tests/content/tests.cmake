# The content tests read the manifest and the generated asset folder, and use the generator's
# own library for the manifest model.
target_link_libraries(test_content PRIVATE content_common)
target_compile_definitions(test_content PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
