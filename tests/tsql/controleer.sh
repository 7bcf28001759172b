#!/usr/bin/env bash
# Checks T-SQL texts with a T-SQL parser (npm node-sql-parser, transactsql dialect), as no
# SQL Server runs here: one statement a line on stdin, "ok" or "fout: ..." a line on stdout.
# Installs the parser with npm the first time, into a cache of its own. Exit 77: it cannot
# check here (no node or npm, or the package cannot be installed), with the reason on stderr.
set -uo pipefail
versie=5.4.0
map="${ARTIKELIMPORT_TSQL_MAP:-${XDG_CACHE_HOME:-$HOME/.cache}/artikelimport/tsql-$versie}"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "node of npm ontbreekt: de T-SQL-teksten zijn niet gecontroleerd" >&2
  exit 77
fi
if [ ! -f "$map/node_modules/node-sql-parser/package.json" ]; then
  mkdir -p "$map"
  if ! flock "$map/.slot" npm install --prefix "$map" --no-audit --no-fund --silent "node-sql-parser@$versie" >&2; then
    echo "npm kon node-sql-parser@$versie niet installeren: de T-SQL-teksten zijn niet gecontroleerd" >&2
    exit 77
  fi
fi
NODE_PATH="$map/node_modules" exec node "$(dirname "$0")/controleer.js"
