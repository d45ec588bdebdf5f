# The clothes tests draw with the clothes program's own code (its step library) and write
# through the content library; they need no generated assets, so they run in the sanitizer tree
# too.
target_link_libraries(test_clothes PRIVATE content_clothes_code)
target_compile_definitions(test_clothes PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
