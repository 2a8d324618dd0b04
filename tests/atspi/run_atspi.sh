#!/usr/bin/env bash
# The gallery over the real accessibility bus, as a screen reader meets it: a display of its own
# (Xvfb, whose screen is also a file the checker reads pixels from), a session bus, the AT-SPI
# bus and registry, the gallery on the xcb platform, and the checker (pyatspi and xdotool).
# Everything it starts is stopped when it ends, whatever way it ends.
# Usage: run_atspi.sh GALLERY CHECKER [checker arguments]
set -euo pipefail
gallery="$1"; checker="$2"; shift 2

work="$(mktemp -d "${TMPDIR:-/tmp}/orvex-atspi.XXXXXX")"
pids=()
groups=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    # The bus launcher's own bus and registry are in its process group.
    for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
    for pid in "${pids[@]}" "${groups[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display number that no other run holds.
for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "${display:-}" ] || { echo "atspi: no free display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x900x24 -fbdir "$work" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
xprop -root >/dev/null 2>&1 || { echo "atspi: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# A session bus of our own, and the AT-SPI bus with its registry on it.
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate" && break
done
[ -n "$launcher" ] || { echo "atspi: at-spi-bus-launcher not found" >&2; exit 1; }
setsid "$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
groups+=($!)
addr=""
for _ in $(seq 100); do
    addr="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ' || true)"
    [ -n "$addr" ] && break
    sleep 0.1
done
[ -n "$addr" ] || { echo "atspi: the AT-SPI bus did not start" >&2; cat "$work/bus.log" >&2; exit 1; }
# Qt 5 registers with AT-SPI only when the root window names the bus.
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$addr"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORMTHEME
"$gallery" --devices "${ORVEX_ATSPI_DEVICES:-60}" >"$work/gallery.log" 2>&1 &
pids+=($!)
gallery_pid=$!

status=0
# The system Python, which holds the reader library (a Python of the user's may not).
timeout "${ORVEX_ATSPI_TIMEOUT:-300}" /usr/bin/python3 "$checker" --pid "$gallery_pid" --screen "$work/Xvfb_screen0" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "atspi: the gallery's output:" >&2
    tail -n 30 "$work/gallery.log" >&2 || true; tail -n 20 "$work/bus.log" >&2 || true
fi
exit "$status"
