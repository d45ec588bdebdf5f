# The desktop tests drive the desktop library in-process and the `vestiro` program itself.
if(TARGET test_desktop)
  target_link_libraries(test_desktop PRIVATE vestiro_desktop)
  target_compile_definitions(test_desktop PRIVATE VESTIRO_DESKTOP_TESTS="${CMAKE_CURRENT_LIST_DIR}")
  if(TARGET vestiro)
    add_dependencies(test_desktop vestiro)
    target_compile_definitions(test_desktop PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
  # The window's conventions once more on a real X display (a virtual one when there is none).
  add_test(NAME desktop_window_on_a_display
           COMMAND ${CMAKE_SOURCE_DIR}/tests/render/run-under-display.sh $<TARGET_FILE:test_desktop>
                   --gtest_filter=WindowInput.*)
  set_tests_properties(desktop_window_on_a_display PROPERTIES SKIP_RETURN_CODE 77 LABELS desktop)
endif()
