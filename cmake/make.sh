#!/bin/sh
# The make of the presets' builds: GNU make with one job for each processor
# this process may use, as nproc counts them (an affinity mask or a
# container's limit leaves fewer than the host has). A preset's `jobs` is
# one number for every machine, and make alone runs one job at a time.
# A job count the caller names (cmake --build --parallel N, or
# CMAKE_BUILD_PARALLEL_LEVEL) is kept, and so is the share of job slots an
# outer make hands a make it runs.
case " ${MAKEFLAGS-} " in
  *jobserver*) exec make "$@" ;;
esac
for argument in "$@"; do
  case $argument in
    -j*|--jobs*) exec make "$@" ;;
  esac
done
jobs=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
exec make -j"$jobs" "$@"
