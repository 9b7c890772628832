# What CTest may run side by side. Most tests wait (on the game's fixed
# sleeps, on a pseudo-terminal, on Wine), so many run at once; the ones that
# keep a core busy each hold one of this machine's cores, which the test
# presets read from the build tree's cpus.json, so a loaded machine never
# runs more of them than it has cores and the timing-sensitive tests beside
# them keep their pace. Such a test says so with `RESOURCE_GROUPS cpus:1`
# (or as many as it keeps busy); one that keeps every core it can get busy
# asks for tq_all_cores: every processor this process may use.

# The processors this process may use, as nproc counts them: an affinity
# mask (taskset) or a container's limit leaves fewer than the host has.
execute_process(COMMAND nproc OUTPUT_VARIABLE tq_all_cores OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE tq_nproc_failed)
if(tq_nproc_failed OR NOT tq_all_cores MATCHES "^[1-9][0-9]*$")
  cmake_host_system_information(RESULT tq_all_cores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
file(WRITE ${PROJECT_BINARY_DIR}/cpus.json
     "{\"version\": {\"major\": 1, \"minor\": 0},\n"
     " \"local\": [{\"cpus\": [{\"id\": \"all\", \"slots\": ${tq_all_cores}}]}]}\n")
