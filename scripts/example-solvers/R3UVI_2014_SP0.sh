# EXAMPLE LAUNCHER: writes MADE-UP results (a billet upset between two plates), not a simulation of
# your project. Replace this file with the real solver's launcher.
exec /bin/sh "$(dirname "$0")/example_solver_run.sh" fake_q3d_solver "--upset --size 4"
