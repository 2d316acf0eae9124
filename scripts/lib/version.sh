# shellcheck shell=bash disable=SC2034 # the scripts that source it use what it sets
# The project's version as CMakeLists.txt states it, once: project(Mirtavo VERSION ...).
# Sourced by the scripts that name a package or folder after it.
mirtavo_version=$(sed -n 's/^project(Mirtavo VERSION \([0-9.]*\) .*/\1/p' \
  "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
