# The clothes tests draw with the clothes program's own code (every source of its folder but
# main.cpp) and write through the content library; they need no generated assets, so they run
# in the sanitizer tree too.
file(GLOB clothes_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/gen/clothes/*.cpp)
list(FILTER clothes_sources EXCLUDE REGEX "/main\\.cpp$")
target_sources(test_clothes PRIVATE ${clothes_sources})
target_link_libraries(test_clothes PRIVATE content_common)
target_compile_definitions(test_clothes PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
