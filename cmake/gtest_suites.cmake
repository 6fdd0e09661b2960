# Registers a test executable's GoogleTest suites with CTest, one CTest test per suite.
#
# Run after the executable is linked (cmake -P), with:
#   EXE       the test executable
#   TARGET    its target name, the prefix of every CTest name ("<target>.<suite>")
#   OUT       the CTest file to write (included by the folder's CTestTestfile)
#   WORKDIR   the working folder of the tests
#   EXCLUDE   GoogleTest's negative patterns (suites and cases CTest never runs)
#   TIMEOUT   seconds a suite may take
#
# A suite runs in one process: the process start, the Qt platform and the database engine's start
# (a second or more of processor time on a machine like CI's) are paid once per suite instead of
# once per case. Each case still gets its own fixture (its own copy of the template database).
# One case alone: run the executable with --gtest_filter=Suite.Case.
cmake_minimum_required(VERSION 3.20)

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${EXE}" --gtest_list_tests "--gtest_filter=*-${EXCLUDE}"
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listagem
  ERROR_VARIABLE erros
  RESULT_VARIABLE rc
  TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${EXE} failed (${rc}):\n${listagem}\n${erros}")
endif()

set(conteudo "# Written by cmake/gtest_suites.cmake after ${TARGET} was linked.\n")
string(REPLACE "\n" ";" linhas "${listagem}")
set(suite "")
set(casos 0)
macro(fecha_suite)
  if(NOT suite STREQUAL "" AND casos GREATER 0)
    set(nome "${TARGET}.${suite}")
    string(APPEND conteudo
      "add_test([==[${nome}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*-${EXCLUDE}]==])\n"
      "set_tests_properties([==[${nome}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
      "TIMEOUT ${TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endif()
endmacro()
foreach(linha IN LISTS linhas)
  # Suites start in the first column and end with '.'; cases are indented. Either may carry a
  # "  # TypeParam = ..." or "  # GetParam() = ..." comment, which is not part of the name.
  string(REGEX REPLACE "  #.*$" "" linha "${linha}")
  if(linha MATCHES "^([^ ].*)\\.$")
    fecha_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(casos 0)
  elseif(linha MATCHES "^  [^ ]")
    math(EXPR casos "${casos} + 1")
  endif()
endforeach()
fecha_suite()

# Written only when it changed, so an unchanged listing does not make CTest reread anything.
if(EXISTS "${OUT}")
  file(READ "${OUT}" anterior)
else()
  set(anterior "")
endif()
if(NOT anterior STREQUAL conteudo)
  file(WRITE "${OUT}" "${conteudo}")
endif()
