#!/usr/bin/env bash
# Creates a demo program folder: artikelimport.ini (SQLite client), iodb.sys, a host
# database with a small catalogue, and the sample price list (Windows-1252, ";").
# Usage: scripts/maak-demo.sh [MAP]   (default build/demo). An existing folder is renewed.
set -euo pipefail
cd "$(dirname "$0")/.."
map=${1:-build/demo}
mkdir -p "$map"
rm -f "$map"/DEMO.sqlite*
cat > "$map/artikelimport.ini" <<'INI'
; Installation settings of artikelimport (see README). Values are taken as written.
Databaseclient=sqlite
SqliteMap=.
StandaardServernaam=(local)
StandaardDatabasenaam=DEMO
Codetabel=windows-1252
INI
# iodb.sys: line 1 server, line 2 database, line 5 password (none for SQLite).
printf '(local)\r\nDEMO\r\n\r\n\r\n\r\n' > "$map/iodb.sys"
sqlite3 "$map/DEMO.sqlite" < db/schema/host-sqlite.sql
sqlite3 "$map/DEMO.sqlite" < demo/catalogus.sql
cp demo/prijslijst.txt "$map/prijslijst.txt"
echo "$map"
