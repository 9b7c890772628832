# What CTest may run side by side. Most tests wait (on the game's fixed
# sleeps, on a pseudo-terminal, on Wine), so many run at once; the ones that
# keep a core busy each hold one of this machine's cores, which the test
# presets read from the build tree's cpus.json, so a loaded machine never
# runs more of them than it has cores and the timing-sensitive tests beside
# them keep their pace. Such a test says so with `RESOURCE_GROUPS cpus:1`
# (or as many as it keeps busy); one that keeps every core it can get busy
# asks for tq_all_cores, which never exceeds what the machine has.

cmake_host_system_information(RESULT tq_cores QUERY NUMBER_OF_LOGICAL_CORES)
file(WRITE ${PROJECT_BINARY_DIR}/cpus.json
     "{\"version\": {\"major\": 1, \"minor\": 0},\n"
     " \"local\": [{\"cpus\": [{\"id\": \"all\", \"slots\": ${tq_cores}}]}]}\n")
set(tq_all_cores 2)
if(tq_cores LESS tq_all_cores)
  set(tq_all_cores ${tq_cores})
endif()
