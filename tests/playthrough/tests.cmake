# The playthrough bot runs the `vestiro` program itself and draws its plot with cairo.
if(TARGET test_playthrough)
  # Screens are matched with designated initialisers that name only what matters.
  target_compile_options(test_playthrough PRIVATE -Wno-missing-field-initializers)
  pkg_check_modules(PLAYTHROUGH_CAIRO REQUIRED IMPORTED_TARGET cairo)
  target_link_libraries(test_playthrough PRIVATE PkgConfig::PLAYTHROUGH_CAIRO)
  if(TARGET vestiro)
    add_dependencies(test_playthrough vestiro)
    target_compile_definitions(test_playthrough PRIVATE VESTIRO_PROGRAM="$<TARGET_FILE:vestiro>")
  else()
    target_compile_definitions(test_playthrough PRIVATE
      VESTIRO_PLAYTHROUGH_SKIP="this tree builds no game program")
  endif()
  if(VESTIRO_SANITIZE)
    # Under the sanitizers the whole game takes about six minutes (the plain tree's takes one),
    # longer than a test may take in a test run; the plain tree plays it.
    target_compile_definitions(test_playthrough PRIVATE
      VESTIRO_PLAYTHROUGH_SKIP="the sanitizer tree's game is too slow to play through")
  endif()
  set(test_environment)
endif()
