# The diary's driver scripts run the `vestiro` program itself on a prepared data folder.
if(TARGET test_diary)
  target_compile_definitions(test_diary PRIVATE VESTIRO_DIARY_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  if(TARGET vestiro)
    add_dependencies(test_diary vestiro)
    target_compile_definitions(test_diary PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
endif()
