# EXAMPLE LAUNCHER: writes MADE-UP results (a strip pressed flatter step by step between two plates,
# with its effective strain and load history), not a simulation of your project. Replace this file
# with the real solver's launcher.
exec /bin/sh "$(dirname "$0")/example_solver_run.sh" fake_q2d_solver --upset
