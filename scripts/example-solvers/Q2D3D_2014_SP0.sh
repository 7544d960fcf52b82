# EXAMPLE LAUNCHER: there is no example solver for this analysis; it writes nothing and fails.
# Replace this file with the real solver's launcher.
cat >/dev/null
echo "$(basename "$0"): no example solver for this analysis; install the real solver's launcher here" >&2
exit 1
