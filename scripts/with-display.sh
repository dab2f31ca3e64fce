#!/usr/bin/env bash
# Runs a command on a real X display: a fresh Xvfb (1024×768, or the size
# TESMARYN_DISPLAY_SIZE names) with the openbox window manager, e.g. the
# real-display tests or the screenshot tool:
#   scripts/with-display.sh build/test/tests/display_tests
#   TESMARYN_DISPLAY_SIZE=1920x1080 QT_SCALE_FACTOR=1.5 scripts/with-display.sh build/test/tests/display_tests
# Exits with 77 (skipped) when Xvfb or openbox cannot start here.
set -u
command -v Xvfb > /dev/null && command -v openbox > /dev/null || { echo "skipped: Xvfb or openbox missing"; exit 77; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
exec 3> "$runtime/display"
Xvfb -displayfd 3 -screen 0 "${TESMARYN_DISPLAY_SIZE:-1024x768}x24" -nolisten tcp > "$runtime/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$runtime/display" ] && break; sleep 0.1; done
if [ ! -s "$runtime/display" ]; then
    echo "skipped: Xvfb could not start"; cat "$runtime/xvfb.log"
    kill "$xvfb" 2> /dev/null; rm -rf "$runtime"; exit 77
fi
export DISPLAY=":$(head -n1 "$runtime/display")"
HOME="$runtime" openbox > "$runtime/openbox.log" 2>&1 &
wm=$!
sleep 1
status=0
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$@" || status=$?
kill "$wm" "$xvfb" 2> /dev/null
wait "$wm" "$xvfb" 2> /dev/null
rm -rf "$runtime"
exit $status
