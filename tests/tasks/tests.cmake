# The task screens' driver scripts run the `vestiro` program itself, start after start.
if(TARGET test_tasks)
  target_compile_definitions(test_tasks PRIVATE VESTIRO_TASKS_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  if(TARGET vestiro)
    add_dependencies(test_tasks vestiro)
    target_compile_definitions(test_tasks PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
endif()
