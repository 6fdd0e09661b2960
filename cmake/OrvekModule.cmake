# orvek_module(<name>
#              [DIRS <dir> ...]           folders (relative to the current one) whose sources form the target; default "."
#              [DEPS <target> ...]        targets this one builds on (linked PUBLIC)
#              [TEST_DEPS <target> ...]   extra targets only the tests need)
#
# Creates the library target orvek_<name> from every *.cpp / *.h of the folders except *_test.cpp,
# and, for each folder that holds *_test.cpp files, a test executable registered with CTest
# (orvek_<name>_main_tests for ".", orvek_<name>_<dir>_tests for the others; orvek_<name>_tests builds all).
# A folder without sources yields an INTERFACE target, so later work can fill it without touching its users.
function(orvek_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;TEST_DEPS;QT" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ".")
  endif()
  set(srcs "")
  set(test_dirs "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests_${dir} "${f}")
        list(APPEND test_dirs "${dir}")
      else()
        list(APPEND srcs "${f}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES test_dirs)

  set(target orvek_${name})
  set(has_cpp FALSE)
  foreach(f IN LISTS srcs)
    if(f MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()

  if(has_cpp)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${ORVEK_SOURCE_ROOT}/src")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE ${srcs})
    target_include_directories(${target} INTERFACE "${ORVEK_SOURCE_ROOT}/src")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()

  # One test executable per folder, so that work in one folder never stops another's tests from
  # building; orvek_<name>_tests builds them all.
  if(ORVEK_BUILD_TESTS AND test_dirs)
    set(all_tests "")
    foreach(dir IN LISTS test_dirs)
      if(dir STREQUAL ".")
        set(test_target ${target}_main_tests)
      else()
        string(REPLACE "/" "_" suffix "${dir}")
        set(test_target ${target}_${suffix}_tests)
      endif()
      add_executable(${test_target} ${tests_${dir}})
      # The test units themselves are compiled for debugging (-Og, after the build type's -O2 so
      # it wins): a third less compile time, while the code they exercise keeps the user's -O2.
      set_source_files_properties(${tests_${dir}} PROPERTIES COMPILE_OPTIONS "-Og")
      target_link_libraries(${test_target} PRIVATE ${target} ${ARG_TEST_DEPS} orvek_testsupport)
      # The testdata folder relative to the source root (support/caminhos.h joins it with the
      # root at run time): no absolute path on a test's compile line.
      file(RELATIVE_PATH testdata_rel "${ORVEK_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/testdata")
      target_compile_definitions(${test_target} PRIVATE ORVEK_TESTDATA_REL="/${testdata_rel}")
      # Picture-taking helpers (suites or tests named Captura*) write PNG files for a look by
      # hand and check nothing: they are run by hand with --gtest_filter, never counted by ctest.
      gtest_discover_tests(${test_target}
        TEST_PREFIX "${test_target}."
        TEST_FILTER "-Captura*.*:*.Captura*"
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
      list(APPEND all_tests ${test_target})
    endforeach()
    add_custom_target(${target}_tests DEPENDS ${all_tests})
  endif()
endfunction()
