#!/usr/bin/env bash
# A tile narrower than its stretches stops the bake with its name; one as wide as them bakes.
bake=$1
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
tile() { printf '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="20" data-tile="true">
<rect width="%d" height="10" y="10" fill="#c98643"/></svg>\n' "$1" "$1" > "$folder/$1.svg"; }
status=0

tile 8
"$bake" Test/narrow "$folder/8.svg" "$folder/8.pack" 2> "$folder/error"
code=$?
grep -q "Test/narrow tiles, so it must bake to" "$folder/error" && ((code == 1)) || { echo "narrow tile: exit $code"; cat "$folder/error"; status=1; }

tile 16
"$bake" Test/wide "$folder/16.svg" "$folder/16.pack" || { echo "a tile of 16 px did not bake"; status=1; }
[[ -s $folder/16.pack ]] || { echo "no pack for a tile of 16 px"; status=1; }
exit $status
