# The content tests read the manifest and the generated asset folder, and use the generator's
# own library for the manifest model. VESTIRO_CONTENT_MISSING names the generator programs that
# do not exist yet (their pictures cannot be there), so those checks skip instead of failing.
target_link_libraries(test_content PRIVATE content_common)
get_property(content_missing GLOBAL PROPERTY VESTIRO_CONTENT_MISSING)
string(REPLACE ";" "," content_missing "${content_missing}")
target_compile_definitions(test_content PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
  VESTIRO_CONTENT_MISSING="${content_missing}")
# content_check's checks are tested on folders the tests write.
target_sources(test_content PRIVATE ${CMAKE_SOURCE_DIR}/content/gen/check/Checks.cpp
  ${CMAKE_SOURCE_DIR}/content/gen/check/Images.cpp)
