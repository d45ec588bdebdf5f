# The JVM test of the phone library. The probe library is the phone library's own code (the JNI
# objects and the game library) plus the test-only natives of jvm/BridgeProbe.cpp; javac builds
# the Java host classes and test programs into three class paths, and ctest runs each program in
# its own JVM: against a host with every method, against a host whose methods have other shapes,
# and with no host class at all; and the whole game started through the host's renderer class,
# on the generated assets. A missing class or method, or a game started, can only be arranged
# per JVM.

# The natives belong to the probe library, not to test_bridge.
get_target_property(bridge_test_sources test_bridge SOURCES)
list(FILTER bridge_test_sources EXCLUDE REGEX "/jvm/")
set_property(TARGET test_bridge PROPERTY SOURCES ${bridge_test_sources})

add_library(vestiro_jni_probe SHARED ${CMAKE_CURRENT_LIST_DIR}/jvm/BridgeProbe.cpp)
target_link_libraries(vestiro_jni_probe PRIVATE vestiro_jni_binding)
target_link_options(vestiro_jni_probe PRIVATE -Wl,--no-undefined)

find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
set(jvm_sources ${CMAKE_CURRENT_LIST_DIR}/jvm)
set(jvm_classes ${CMAKE_CURRENT_BINARY_DIR}/bridge-jvm)
file(GLOB jvm_common CONFIGURE_DEPENDS ${jvm_sources}/common/com/tilo/vestiro2/*.java)
set(jvm_stamps)
foreach(host fullhost lackinghost nohost)
  file(GLOB host_sources CONFIGURE_DEPENDS ${jvm_sources}/${host}/com/tilo/vestiro2/*.java)
  add_custom_command(OUTPUT ${jvm_classes}/${host}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${jvm_classes}/${host}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror -d ${jvm_classes}/${host}
            ${jvm_common} ${host_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${jvm_classes}/${host}.stamp
    DEPENDS ${jvm_common} ${host_sources}
    COMMENT "Compiling the Java side of the bridge test (${host})"
    VERBATIM)
  list(APPEND jvm_stamps ${jvm_classes}/${host}.stamp)
endforeach()
# The phone host's touch forwarding needs no phone: compiled from android/ with its test.
set(touch_sources ${CMAKE_SOURCE_DIR}/android/app/src/main/java/com/tilo/vestiro2/TouchForwarder.java
                  ${jvm_sources}/touches/com/tilo/vestiro2/TouchForwarderTest.java
                  ${jvm_sources}/common/com/tilo/vestiro2/Check.java)
add_custom_command(OUTPUT ${jvm_classes}/touches.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${jvm_classes}/touches
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror -d ${jvm_classes}/touches ${touch_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${jvm_classes}/touches.stamp
  DEPENDS ${touch_sources}
  COMMENT "Compiling the phone host's touch forwarding and its test"
  VERBATIM)
list(APPEND jvm_stamps ${jvm_classes}/touches.stamp)
add_custom_target(bridge_jvm_classes ALL DEPENDS ${jvm_stamps})

# In the sanitizer tree the probe library needs the sanitizer runtimes loaded ahead of the JVM,
# and the sanitizers must leave the VM's own signal handling and memory alone.
set(jvm_environment)
if(VESTIRO_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
                  OUTPUT_VARIABLE ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND jvm_environment
    "LD_PRELOAD=${asan_runtime}:${ubsan_runtime}"
    "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0")
endif()

function(add_bridge_jvm_test name host program assets)
  add_test(NAME ${name}
    COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${jvm_classes}/${host} com.tilo.vestiro2.${program}
            $<TARGET_FILE:vestiro_jni_probe> ${assets})
  set_tests_properties(${name} PROPERTIES LABELS bridge ENVIRONMENT "${jvm_environment}"
    FAIL_REGULAR_EXPRESSION "FAILED|WARNING in native method|FATAL ERROR in native method")
endfunction()
add_bridge_jvm_test(bridge_jvm_host fullhost HostBridgeTest ${VESTIRO_TEST_DATA}/data)
add_bridge_jvm_test(bridge_jvm_lacking_host lackinghost MissingHostTest ${VESTIRO_TEST_DATA}/data)
add_bridge_jvm_test(bridge_jvm_no_host_class nohost MissingHostTest ${VESTIRO_TEST_DATA}/data)
add_bridge_jvm_test(bridge_jvm_game_start fullhost GameStartTest ${VESTIRO_ASSET_DIR})
add_bridge_jvm_test(bridge_jvm_host_surface fullhost HostSurfaceTest ${VESTIRO_ASSET_DIR})
add_test(NAME bridge_jvm_touch_forwarding
         COMMAND ${Java_JAVA_EXECUTABLE} -cp ${jvm_classes}/touches com.tilo.vestiro2.TouchForwarderTest)
set_tests_properties(bridge_jvm_touch_forwarding PROPERTIES LABELS bridge FAIL_REGULAR_EXPRESSION "FAILED")
