# The desktop tests drive the desktop library in-process and the `vestiro` program itself.
if(TARGET test_desktop)
  target_link_libraries(test_desktop PRIVATE vestiro_desktop)
  target_compile_definitions(test_desktop PRIVATE VESTIRO_DESKTOP_TESTS="${CMAKE_CURRENT_LIST_DIR}")
  if(TARGET vestiro)
    add_dependencies(test_desktop vestiro)
  endif()
endif()
