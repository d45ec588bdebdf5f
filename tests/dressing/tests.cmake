# The dressing room's driver scripts run the `vestiro` program itself, start after start.
if(TARGET test_dressing)
  target_compile_definitions(test_dressing PRIVATE VESTIRO_DRESSING_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  if(TARGET vestiro)
    add_dependencies(test_dressing vestiro)
    target_compile_definitions(test_dressing PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
endif()
