# One ctest entry per fuzz target: a bounded run over the seed corpus; a crash fails the test.
set(TESSALY_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs in the test suite")
foreach(target fuzz_client_file)
  set(work ${CMAKE_BINARY_DIR}/fuzz/${target}-corpus)
  file(MAKE_DIRECTORY ${work})
  string(REPLACE "fuzz_" "" seeds ${target})
  add_test(NAME ${target}
    COMMAND ${CMAKE_BINARY_DIR}/fuzz/${target} -max_total_time=${TESSALY_FUZZ_SECONDS}
            -max_len=8192 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
            ${work} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${seeds})
  # The run's own length, plus start-up, the seed corpus and the final merge.
  math(EXPR limit "${TESSALY_FUZZ_SECONDS} + 120")
  set_tests_properties(${target} PROPERTIES TIMEOUT ${limit})
endforeach()
