#!/usr/bin/env bash
# The configure step refuses a test menu code that could never be typed, and takes six digits or none.
#   BuildSettingsTest.sh SOURCE_FOLDER
set -uo pipefail
source=$1 scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# configure CODE: in a fresh build folder, printing what cmake says but for the folder's name.
configure() {
    local said result=0
    rm -rf "$scratch/build"
    said=$(cmake -S "$source" -B "$scratch/build" -G Ninja -DTEST_MENU_CODE="$1" 2>&1) || result=$?
    echo "${said//"$scratch"/}"
    return $result
}

for code in "" 123456 007000; do
    configure "$code" >/dev/null || { echo "FAILED: the code '$code' was refused" >&2; status=1; }
done
for code in 12345 1234567 12345a " 123456" "12 456" "١٢٣٤٥٦" "123456;" $'123456\n'; do
    said=$(configure "$code") && { echo "FAILED: the code '$code' was taken" >&2; status=1; }
    [[ $said == *"TEST_MENU_CODE must be six decimal digits"* && $said != *"$code"* ]] ||
        { echo "FAILED: the refusal of '$code' did not say why, or repeated the code: $said" >&2; status=1; }
done
exit $status
