# orvek_module(<name>
#              [DIRS <dir> ...]           folders (relative to the current one) whose sources form the target; default "."
#              [DEPS <target> ...]        targets this one builds on (linked PUBLIC)
#              [TEST_DEPS <target> ...]   extra targets only the tests need)
#
# Creates the library target orvek_<name> from every *.cpp / *.h of the folders except *_test.cpp,
# and, for each folder that holds *_test.cpp files, a test executable registered with CTest
# (orvek_<name>_main_tests for ".", orvek_<name>_<dir>_tests for the others; orvek_<name>_tests builds all).
# A folder without sources yields an INTERFACE target, so later work can fill it without touching its users.
# Units of one target are compiled in batches (one translation unit includes several sources):
# most of a unit's cost here is parsing Qt's, GoogleTest's and Firebird's headers, which a batch
# parses once. cmake/unity_groups.py forms the batches so that no two sources of one batch define
# the same file-local name; it runs once, for every target, at the end of the configuration
# (orvek_unity_groups). ORVEK_UNITY=OFF compiles every source on its own (the sanitizer build
# does, so each source is still checked to include what it uses).
function(orvek_unity target)
  if(ORVEK_UNITY)
    set_property(GLOBAL APPEND PROPERTY ORVEK_UNITY_TARGETS ${target})
  endif()
endfunction()

# The moc output of a batched target's headers is compiled inside one of its batches (the one of
# the header's own source, else the first of its folder): left to AUTOMOC, it would be one more
# unit per target, mocs_compilation.cpp, which parses Qt's and the project's headers again for a
# few small functions (up to ten seconds for one header of the generation module). Each header
# that declares a Qt class gets a source in the build folder that includes its moc file, which
# AUTOMOC then writes to the target's include folder instead of mocs_compilation.cpp. A header
# that becomes a Qt class after the configuration still has its moc file compiled, in
# mocs_compilation.cpp, until the next one.
function(orvek_moc_nos_lotes target incluidos)
  set(${incluidos} FALSE PARENT_SCOPE)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir_alvo ${target} SOURCE_DIR)
  set(cabecalhos ${srcs})
  list(FILTER cabecalhos INCLUDE REGEX "\\.h$")
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  set(novos "")
  foreach(h IN LISTS cabecalhos)
    cmake_path(ABSOLUTE_PATH h BASE_DIRECTORY "${dir_alvo}" NORMALIZE OUTPUT_VARIABLE h)
    file(STRINGS "${h}" qt REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)([ \t(]|$)" LIMIT_COUNT 1)
    if(NOT qt)
      continue()
    endif()
    # The moc file is named by the header's path under an include folder every unit of the target has.
    file(RELATIVE_PATH rel "${ORVEK_SOURCE_ROOT}/src" "${h}")
    if(rel MATCHES "^\\.\\./")
      file(RELATIVE_PATH rel "${ORVEK_SOURCE_ROOT}/tests" "${h}")
    endif()
    if(rel MATCHES "^\\.\\./")
      continue()
    endif()
    cmake_path(GET rel PARENT_PATH pasta)
    cmake_path(GET h STEM base)
    cmake_path(GET h PARENT_PATH pasta_abs)
    # The batch: that of the header's own source, else that of the first source of its folder.
    set(lote "")
    get_property(lote GLOBAL PROPERTY "ORVEK_LOTE_DE:${pasta_abs}/${base}.cpp")
    if(NOT lote)
      foreach(f IN LISTS srcs)
        cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY "${dir_alvo}" NORMALIZE OUTPUT_VARIABLE f)
        cmake_path(GET f PARENT_PATH pasta_f)
        if(pasta_f STREQUAL pasta_abs)
          get_property(lote GLOBAL PROPERTY "ORVEK_LOTE_DE:${f}")
          if(lote)
            break()
          endif()
        endif()
      endforeach()
    endif()
    if(NOT lote)
      continue()
    endif()
    if(pasta STREQUAL "")
      set(inclusao "moc_${base}.cpp")
    else()
      set(inclusao "${pasta}/moc_${base}.cpp")
    endif()
    string(REPLACE "/" "_" nome "${rel}")
    set(fonte "${CMAKE_BINARY_DIR}/moc_nos_lotes/${target}/${nome}.cpp")
    # Written only when it changed, so a new configuration does not compile the batch again. In
    # a folder built before, the moc step runs again only once a file it read changes: until
    # then the moc file is still in mocs_compilation.cpp and not in the include folder, hence
    # the test (a moc file missing both ways is a link error, never a silent one).
    file(CONFIGURE OUTPUT "${fonte}" CONTENT
         "// Written by cmake/OrvekModule.cmake: the moc output of ${rel}, compiled in a batch.\n#if __has_include(\"${inclusao}\")\n#include \"${inclusao}\"\n#endif\n")
    set_source_files_properties("${fonte}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${lote}")
    list(APPEND novos "${fonte}")
  endforeach()
  if(novos)
    target_sources(${target} PRIVATE ${novos})
    set(${incluidos} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(orvek_unity_groups)
  get_property(alvos GLOBAL PROPERTY ORVEK_UNITY_TARGETS)
  if(NOT alvos)
    return()
  endif()
  set(lista "")
  set(comLotes "")
  set(fonteUnica "")
  foreach(target IN LISTS alvos)
    get_target_property(srcs ${target} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$")
    list(LENGTH srcs n)
    if(n EQUAL 1)
      # One source: a batch only if it takes its headers' moc output along (below).
      list(APPEND fonteUnica ${target})
      cmake_path(NORMAL_PATH srcs OUTPUT_VARIABLE fonte)
      set_property(GLOBAL PROPERTY "ORVEK_LOTE_DE:${fonte}" "${target}_0")
    endif()
    if(n LESS 2)
      continue()
    endif()
    list(APPEND comLotes ${target})
    foreach(f IN LISTS srcs)
      string(APPEND lista "${target}\t${f}\n")
    endforeach()
  endforeach()
  set(entrada "${CMAKE_BINARY_DIR}/unity_sources.txt")
  file(WRITE "${entrada}" "${lista}")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${ORVEK_SOURCE_ROOT}/cmake/unity_groups.py" ${ORVEK_UNITY_BATCH} --lista "${entrada}"
                  OUTPUT_VARIABLE grupos RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed")
  endif()
  string(REPLACE "\n" ";" grupos "${grupos}")
  foreach(linha IN LISTS grupos)
    if(linha MATCHES "^([^ ]+) ([0-9]+) (.+)$")
      set_source_files_properties("${CMAKE_MATCH_3}" TARGET_DIRECTORY ${CMAKE_MATCH_1}
                                  PROPERTIES UNITY_GROUP "${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
      set(lote "${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
      cmake_path(NORMAL_PATH CMAKE_MATCH_3 OUTPUT_VARIABLE fonte)
      set_property(GLOBAL PROPERTY "ORVEK_LOTE_DE:${fonte}" "${lote}")
    endif()
  endforeach()
  foreach(target IN LISTS comLotes)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    orvek_moc_nos_lotes(${target} incluidos)
    # A batch includes its sources, so GCC takes them for headers and warns of every class that
    # holds a type of the file's anonymous namespace; within one unit that is what is meant.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endforeach()
  foreach(target IN LISTS fonteUnica)
    orvek_moc_nos_lotes(${target} incluidos)
    if(incluidos)
      get_target_property(srcs ${target} SOURCES)
      list(FILTER srcs INCLUDE REGEX "\\.cpp$")
      list(FILTER srcs EXCLUDE REGEX "/moc_nos_lotes/")
      set_source_files_properties(${srcs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_0")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()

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
    if(ORVEK_OTIMIZACAO_BIBLIOTECAS)
      target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:${ORVEK_OTIMIZACAO_BIBLIOTECAS}>)
    endif()
    orvek_unity(${target})
    orvek_pch(${target} BIBLIOTECAS)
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
      # it wins): a third less compile time; the test command's build compiles them with
      # ORVEK_OTIMIZACAO_TESTES instead. The code they exercise is the libraries as this build
      # compiles them (-O2, or -Og in the test command's build, ORVEK_OTIMIZACAO_BIBLIOTECAS).
      target_compile_options(${test_target} PRIVATE ${ORVEK_OTIMIZACAO_TESTES})
      orvek_unity(${test_target})
      orvek_pch(${test_target} TESTES)
      target_link_libraries(${test_target} PRIVATE ${target} ${ARG_TEST_DEPS} orvek_testsupport)
      # The testdata folder relative to the source root (support/caminhosteste.h joins it with the
      # root at run time): no absolute path on a test's compile line.
      file(RELATIVE_PATH testdata_rel "${ORVEK_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/testdata")
      target_compile_definitions(${test_target} PRIVATE ORVEK_TESTDATA_REL="/${testdata_rel}")
      # Picture-taking helpers (suites or tests named Captura*) write PNG files for a look by
      # hand and check nothing: they are run by hand with --gtest_filter, never counted by ctest.
      # One CTest test per GoogleTest suite (cmake/gtest_suites.cmake), listed once the
      # executable is linked.
      set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${test_target}_suites.cmake")
      add_custom_command(TARGET ${test_target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DEXE=$<TARGET_FILE:${test_target}>" "-DTARGET=${test_target}"
                "-DOUT=${suites_file}" "-DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
                "-DEXCLUDE=Captura*.*:*.Captura*" -DTIMEOUT=1200 -DLOTE=8
                -P "${ORVEK_SOURCE_ROOT}/cmake/gtest_suites.cmake"
        BYPRODUCTS "${suites_file}"
        VERBATIM)
      set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${test_target}_include.cmake")
      file(WRITE "${include_file}"
        "if(EXISTS \"${suites_file}\")\n  include(\"${suites_file}\")\nelse()\n"
        "  add_test(${test_target}_NOT_BUILT ${test_target}_NOT_BUILT)\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
      list(APPEND all_tests ${test_target})
    endforeach()
    add_custom_target(${target}_tests DEPENDS ${all_tests})
  endif()
endfunction()
