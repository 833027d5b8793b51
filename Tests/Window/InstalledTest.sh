#!/usr/bin/env bash
# An installed copy starts from any folder, and says in one line what is wrong with a bad asset before it does.
source "$(dirname "$0")/Window.sh"

cmake --install "$1" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/gravel-and-graves assets=$scratch/usr/share/gravel-and-graves
cd /
start_display

# spoil FILE PATTERN COMMAND...: with the command done to the asset, the game must refuse to start.
spoil() {
    local files=("$assets"/$1)
    local file=${files[0]}
    cp "$file" "$scratch/kept"
    "${@:3}" "$file"
    refuses "${file#"$assets"/}: *$2" "$game"
    mv "$scratch/kept" "$file"
}

spoil 'Music/*.ogg' missing rm
spoil 'Art/Maps/Volcano/*.pack' damaged truncate -s -1
spoil Tuning/Maps/snow.json 'parse error' truncate -s 100
spoil Tuning/Rivals.json 'torque" is missing' sed -i 's/"torque"/"talk"/g'
spoil 'Tracks/35-*.json' 'lay" must be' sed -i 's/"finish"/"flat"/'

launch "$game"
stop TERM
