# The sound tests read the generated asset folder. The voice check needs the manifest and the
# speaker rules of the content library, and the repeat check runs the sounds program again:
# both only where the content generator is built (the sanitizer tree reads the plain tree's
# assets and builds no generator).
target_link_libraries(test_sounds PRIVATE PkgConfig::SDL2)
target_compile_definitions(test_sounds PRIVATE VESTIRO_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
if(TARGET content_common)
  target_link_libraries(test_sounds PRIVATE content_common)
  target_compile_definitions(test_sounds PRIVATE VESTIRO_HAVE_MANIFEST=1)
endif()
if(TARGET content_sounds)
  target_compile_definitions(test_sounds PRIVATE CONTENT_SOUNDS_PROGRAM="$<TARGET_FILE:content_sounds>")
endif()
# The sequencer and its instruments are tested directly too (they need no outside library).
target_sources(test_sounds PRIVATE
  ${CMAKE_SOURCE_DIR}/content/gen/audio/Score.cpp
  ${CMAKE_SOURCE_DIR}/content/gen/audio/Synth.cpp
  ${CMAKE_SOURCE_DIR}/content/gen/audio/Pcm.cpp)
