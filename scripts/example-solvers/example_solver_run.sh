# EXAMPLE SOLVER: writes MADE-UP results, not a simulation of your project.
#
# What the example launchers beside the program share: reads the case's list file from standard
# input (CR LF line ends; line 5 names the result file), runs the fake solver named by the first
# argument (beside this script) on that result file, and rewrites the job's status file (the result
# name with "job" in place of its last three characters) as the job monitor follows it.
#   QUELM_EXAMPLE_SOLVER_STEPS     steps written (default 4)
#   QUELM_EXAMPLE_SOLVER_PAUSE_MS  pause between steps (default 500)
#   QUELM_EXAMPLE_SOLVER_OPTIONS   further options of the fake solver (3-D default "--upset", 2-D "--upset")
here=$(dirname "$0")
solver=$here/$1
default_options=$2
result=$(tr -d '\r' | sed -n 5p)
case $result in
'' | */* | ? | ?? | ???)
    echo "example solver: the list file on standard input names no result file on its line 5" >&2
    exit 1
    ;;
esac
if [ ! -x "$solver" ]; then
    echo "example solver: $solver is missing; install the example solvers again" >&2
    exit 1
fi
job=${result%???}job
steps=${QUELM_EXAMPLE_SOLVER_STEPS:-4}
pause=${QUELM_EXAMPLE_SOLVER_PAUSE_MS:-500}
options=${QUELM_EXAMPLE_SOLVER_OPTIONS-$default_options}
echo "example solver: writing made-up results into $result ($steps steps), status in $job"

# The status file replaced whole at every report: pid and analysis, both percentages, the size,
# the run time, the start and end times (as a solver writes them, year first; the end stays empty
# while the run goes on), the message.
started=$(date +%s)
start_time=$(date -d "@$started" '+%Y/%m/%d %H:%M:%S')
status() {
    end_time=""
    now=$(date +%s)
    run=$((now - started))
    [ "$4" = ended ] && end_time=$(date -d "@$now" '+%Y/%m/%d %H:%M:%S')
    printf '%s 1\n%s %s\n100\n%02d:%02d:%02d\n%s\n%s\n%s\n' $$ "$1" "$2" $((run / 3600)) $((run / 60 % 60)) \
        $((run % 60)) "$start_time" "$end_time" "$3" >"$job.new" && mv -f "$job.new" "$job"
}
status 0 0 Running...
# shellcheck disable=SC2086 # the options are words of their own
"$solver" "$result" "$steps" "$pause" $options &
solver_pid=$!
done=0
while kill -0 $solver_pid 2>/dev/null; do
    done=$((done + 10))
    [ $done -gt 90 ] && done=90
    status $done $done Running...
    sleep 0.1
done
if ! wait $solver_pid; then
    echo "example solver: $1 failed" >&2
    status $done $done Failed... ended
    exit 1
fi
status 100 100 Success... ended
