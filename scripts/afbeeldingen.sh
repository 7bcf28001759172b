#!/usr/bin/env bash
# Renders the README's pictures of the profile bar, the layout warning, the computed values,
# the mapping guard's question, the window maximised on small and large screens, the start-up
# band and two states of the report (docs/profiel.png, indeling.png, indeling-vraag.png,
# koppeling-vraag.png, resultaat.png, venster-1366x768.png, venster-1920x1080.png,
# opstartband.png, verslag-onderbroken.png, niet-meer-in-de-lijst.png) and of the runs to undo
# (terugdraaien.png) from the window tests that check those very states.
# Offscreen: no display is needed.
# Usage: scripts/afbeeldingen.sh [MAP]   (default docs)
set -euo pipefail
cd "$(dirname "$0")/.."
uit=$(realpath -m "${1:-docs}")
./scripts/setup.sh >/dev/null
mkdir -p "$uit"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
QT_QPA_PLATFORM=offscreen ARTIKELIMPORT_AFBEELDINGEN="$uit" build/tests/artikelimport_qt_tests \
  --gtest_filter='QtVenster.ProfielOpslaanEnKiezen:QtVenster.IndelingswaarschuwingBovenDeToewijzing:QtVenster.ResultaatTabbladMarkeertFoutenInRood:QtVenster.PastOpElkScherm:QtVenster.GrootVensterGeeftHetVoorbeeldDeRuimte:QtVenster.OpstartbandZegtWatOntbreekt:QtVenster.NaEenStopZegtHetVerslagWatOpgeslagenIs:QtVenster.ElkeVraagHeeftHetVeiligeAntwoordOnderEnter:QtVenster.HetVerslagNoemtWatNietMeerInDeLijstStaat:QtVenster.ImportTerugdraaienToontDeRuns' \
  >/dev/null
ls "$uit"/profiel.png "$uit"/indeling.png "$uit"/indeling-vraag.png "$uit"/koppeling-vraag.png "$uit"/resultaat.png \
  "$uit"/venster-1366x768.png "$uit"/venster-1920x1080.png "$uit"/opstartband.png "$uit"/verslag-onderbroken.png \
  "$uit"/niet-meer-in-de-lijst.png "$uit"/terugdraaien.png
