#!/usr/bin/env bash
# run_javascript_client.sh MODULES HOST RECORDING PACKAGE@VERSION...
# Installs the packages into MODULES, then runs the JavaScript client's steps against the practice server. What they
# print is kept beside the recording, for CI to show.
set -euo pipefail
modules=$1 host=$2 recording=$3
shift 3

mkdir -p "$modules"
npm install --prefix "$modules" --no-audit --no-fund --no-save --loglevel=error "$@"
NODE_PATH=$modules/node_modules node "$(dirname "$0")/javascript_client.js" "$host" "$recording" |
  tee "${recording%.json}_steps.txt"
