# The sound tests read the generated asset folder, and test the sounds step's own code (the
# sequencer, its instruments, the voices the scripts ask for) through the step's library, as the
# tests of the other content steps do, so that its sources compile once. The repeat check runs
# the sounds program again: only where the content is generated (the sanitizer tree reads the
# plain tree's assets and builds no program).
target_link_libraries(test_sounds PRIVATE PkgConfig::SDL2 content_audio_code)
target_compile_definitions(test_sounds PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
  VESTIRO_HAVE_MANIFEST=1)
if(TARGET content_sounds)
  target_compile_definitions(test_sounds PRIVATE CONTENT_SOUNDS_PROGRAM="$<TARGET_FILE:content_sounds>")
endif()
