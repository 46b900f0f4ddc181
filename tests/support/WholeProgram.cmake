# Whole-program tests run the built quorvel with the built proe2001 first on
# PATH. A test executable that has such tests calls
#   quorvel_whole_program(<target>)
# which passes both paths as QUORVEL_PATH and HOST_DIR, and the bundled demo
# folder as QUORVEL_DEMO_DIR, links it with the test support and builds both
# programs before it.
function(quorvel_whole_program target)
  target_link_libraries(${target} PRIVATE testsupport)
  target_compile_definitions(${target} PRIVATE QUORVEL_PATH="$<TARGET_FILE:quorvel>"
                                               HOST_DIR="$<TARGET_FILE_DIR:proe2001>"
                                               QUORVEL_DEMO_DIR="${PROJECT_SOURCE_DIR}/demo")
  add_dependencies(${target} quorvel proe2001)
endfunction()
