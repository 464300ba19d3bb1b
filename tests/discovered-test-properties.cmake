# Read by CTest after the GoogleTest cases of TESTS_FILE are added: gives each of them the
# properties TEST_ENVIRONMENT and TEST_LABELS (set by the script that includes this one).
if(NOT EXISTS "${TESTS_FILE}")
  return()  # not built yet; CTest then lists the executable's placeholder only
endif()
file(STRINGS "${TESTS_FILE}" _lines REGEX "^add_test\\(\\[=\\[")
set(_names)
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^add_test\\(\\[=\\[(.+)\\]=\\] ")
    list(APPEND _names "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(_names)
  set_tests_properties(${_names} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}" LABELS "${TEST_LABELS}")
endif()
