# Sourced by tests/isolated.sh and scripts/test (POSIX sh).
#
# start_x_server FOLDER: starts an X server (Xvfb) of the caller's own, points
# DISPLAY at it and leaves its process id in x_server_pid; FOLDER holds its
# report and log. The server takes a free display number itself and writes it
# once it accepts connections: a number chosen here from the lock files could
# be taken by another caller's server between the look and the start, and
# both would then draw on that one. The server keeps its state when its last
# client leaves, as programs come and go on it. Fails, with the server's
# words, when it did not start.
start_x_server() {
  mkfifo "$1/x-display" || return 1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$1/x-display" >"$1/x-server.log" 2>&1 &
  x_server_pid=$!
  # A server that ends without a word closes the pipe, and this read ends too.
  x_display=
  read -r x_display <"$1/x-display" || true
  if [ -z "$x_display" ]; then
    echo "the X server (Xvfb) did not start:" >&2
    cat "$1/x-server.log" >&2
    return 1
  fi
  DISPLAY=":$x_display"
  export DISPLAY
}
