#!/bin/sh
# Runs one test program with a HOME and XDG folders of its own, so that no test
# reads or writes the settings, library or cache of the user who runs it, and
# with an X server of its own, so that no other program's windows (another
# test's, or the user's own desktop) send its windows events it did not cause.
dir=$(mktemp -d "${TMPDIR:-/tmp}/lumisto-test.XXXXXX") || exit 1
x_server_pid=
cleanup() {
  # Waited for, so that no server outlives the run, even for a moment.
  [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null && wait "$x_server_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/xdg" "$dir/cache" "$dir/work"
# A caller that only lists a program's tests (CTest, as it starts) opens no
# window and need not wait for a server.
if [ -n "${LUMISTO_TEST_NO_X_SERVER:-}" ]; then
  unset DISPLAY LUMISTO_TEST_NO_X_SERVER
else
  . "$(dirname "$0")/x-server.sh"
  start_x_server "$dir" || exit 1
fi
# A script or log of message boxes left in the caller's environment would answer
# or record the boxes of every test; tests set their own.
unset LUMISTO_MESSAGE_BOX_SCRIPT LUMISTO_MESSAGE_BOX_LOG
# The GL driver's compiled shaders are not the program's: kept beside the test
# program for every run, they are compiled once, as on a user's machine, and
# not again at every start (a quit request in the first frames would otherwise
# wait on the compiler). A caller may name another folder.
if [ -z "${MESA_SHADER_CACHE_DIR:-}" ]; then
  MESA_SHADER_CACHE_DIR="$(cd "$(dirname "$1")" && pwd)/gl-shader-cache"
  export MESA_SHADER_CACHE_DIR
fi
HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
XDG_CONFIG_DIRS="$dir/xdg" XDG_CACHE_HOME="$dir/cache" TZ=UTC LC_ALL=C.UTF-8 \
LUMISTO_TEST_WORK="$dir/work" "$@"
