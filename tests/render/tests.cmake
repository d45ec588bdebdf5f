# The window back end needs a display: run its test once more on a virtual one when there is
# none (the run inside test_render skips itself without a display).
if(TARGET test_render)
  add_test(NAME render_window_on_a_display
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-under-display.sh $<TARGET_FILE:test_render>
                   --gtest_filter=WindowBackend.*)
  set_tests_properties(render_window_on_a_display PROPERTIES SKIP_RETURN_CODE 77 LABELS render)
endif()
# The real screens through the `vestiro` program, once per drawing device.
if(TARGET test_render)
  target_compile_definitions(test_render PRIVATE VESTIRO_RENDER_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  if(TARGET vestiro)
    add_dependencies(test_render vestiro)
    target_compile_definitions(test_render PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
endif()
