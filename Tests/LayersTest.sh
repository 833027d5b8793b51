#!/usr/bin/env bash
# Holds every #include to the arrows of Docs/Architecture.md.
cd "$(dirname "$0")/.." || exit 1
status=0

# forbid PATTERN FOLDER...
forbid() {
    grep -rnE "^#include [\"<]($1)" "${@:2}"
    (($? == 1)) || status=1
}

libraries='SDL|box2d|AL/|curl|sqlite3|sndfile|httplib'
forbid '(Scripts|Localization|Scenes|Platform|Server|App|Tools)/' Engine
forbid '(Scripts|Localization|Scenes|Server|App|Tools)/' Platform
forbid "(Scenes|Platform|Server|App|Tools)/|$libraries" Scripts Localization
forbid "(Platform|Server|App|Tools)/|$libraries" Scenes
forbid '(Engine|Scripts|Localization|Scenes|Platform|App|Tools)/' Server
exit $status
