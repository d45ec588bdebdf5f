# The wardrobe's driver scripts run the `vestiro` program itself.
if(TARGET test_wardrobe)
  target_compile_definitions(test_wardrobe PRIVATE VESTIRO_WARDROBE_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
  if(TARGET vestiro)
    add_dependencies(test_wardrobe vestiro)
    target_compile_definitions(test_wardrobe PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  endif()
endif()
