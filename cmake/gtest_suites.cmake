# Registers a test executable's GoogleTest suites with CTest, one CTest test per suite.
#
# Run after the executable is linked (cmake -P), with:
#   EXE       the test executable
#   TARGET    its target name, the prefix of every CTest name ("<target>.<suite>")
#   OUT       the CTest file to write (included by the folder's CTestTestfile)
#   WORKDIR   the working folder of the tests
#   EXCLUDE   GoogleTest's negative patterns (suites and cases CTest never runs)
#   TIMEOUT   seconds one CTest test may take
#   LOTE      cases per process at most
#
# The cases of a suite run together in one process, LOTE at a time: the process start, the Qt
# platform and the database engine's start (a second or more of processor time on a machine like
# CI's) are paid once per batch instead of once per case, while a long suite still spreads over
# the machine's cores ("<target>.<suite>.parte1", ".parte2", ...). Each case still gets its own
# fixture (its own copy of the template database). One case alone: run the executable with
# --gtest_filter=Suite.Case.
cmake_minimum_required(VERSION 3.20)

if(NOT LOTE)
  set(LOTE 8)
endif()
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
# Suites CTest runs with no other test beside them (none today).
set(suites_sozinhas)
function(registra nome filtro)
  set(sozinha "")
  if(suite IN_LIST suites_sozinhas)
    set(sozinha " RUN_SERIAL TRUE")
  endif()
  string(APPEND conteudo
    "add_test([==[${nome}]==] [==[${EXE}]==] [==[--gtest_filter=${filtro}]==])\n"
    "set_tests_properties([==[${nome}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
    "TIMEOUT ${TIMEOUT} ENVIRONMENT QT_QPA_PLATFORM=offscreen${sozinha})\n")
  set(conteudo "${conteudo}" PARENT_SCOPE)
endfunction()
# A suite of up to LOTE cases is one test, filtered by the suite; a longer one is cut into parts
# that name their cases.
function(fecha_suite)
  list(LENGTH casos n)
  if(suite STREQUAL "" OR n EQUAL 0)
    return()
  endif()
  if(n LESS_EQUAL LOTE)
    registra("${TARGET}.${suite}" "${suite}.*-${EXCLUDE}")
  else()
    set(parte 0)
    set(filtro "")
    set(noLote 0)
    foreach(caso IN LISTS casos)
      if(filtro STREQUAL "")
        set(filtro "${suite}.${caso}")
      else()
        string(APPEND filtro ":${suite}.${caso}")
      endif()
      math(EXPR noLote "${noLote} + 1")
      if(noLote EQUAL LOTE)
        math(EXPR parte "${parte} + 1")
        registra("${TARGET}.${suite}.parte${parte}" "${filtro}")
        set(filtro "")
        set(noLote 0)
      endif()
    endforeach()
    if(NOT filtro STREQUAL "")
      math(EXPR parte "${parte} + 1")
      registra("${TARGET}.${suite}.parte${parte}" "${filtro}")
    endif()
  endif()
  set(conteudo "${conteudo}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" linhas "${listagem}")
set(suite "")
set(casos "")
foreach(linha IN LISTS linhas)
  # Suites start in the first column and end with '.'; cases are indented. Either may carry a
  # "  # TypeParam = ..." or "  # GetParam() = ..." comment, which is not part of the name.
  string(REGEX REPLACE "  #.*$" "" linha "${linha}")
  if(linha MATCHES "^([^ ].*)\\.$")
    fecha_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(casos "")
  elseif(linha MATCHES "^  ([^ ]+)")
    list(APPEND casos "${CMAKE_MATCH_1}")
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
