# The Debian package, built, unpacked and run. The plain tree only: it packages the assets it
# generated, and the sanitizer tree's program is not one to ship.
if(TARGET vestiro AND VESTIRO_CONTENT AND NOT VESTIRO_SANITIZE)
  add_test(NAME package_installs_and_runs
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/package-installs.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package_installs_and_runs PROPERTIES LABELS packaging TIMEOUT 600)
endif()
