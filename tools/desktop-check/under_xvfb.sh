#!/bin/sh
# Runs a command with DISPLAY naming a private X server that ends with it.
# Usage: under_xvfb.sh COMMAND [ARGS...]   Exits with 77 (skipped) when Xvfb is missing.
set -u
command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is missing"; exit 77; }
. "$(dirname "$0")/xvfb_session.sh"
start_xvfb || exit 1
"$@"
