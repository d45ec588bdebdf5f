# The shell's tests also run the `vestiro` program headless on the scripts in scripts/.
if(TARGET test_app AND TARGET vestiro)
  add_dependencies(test_app vestiro)
  target_compile_definitions(test_app PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>"
    VESTIRO_APP_SCRIPTS="${CMAKE_CURRENT_LIST_DIR}/scripts")
endif()
