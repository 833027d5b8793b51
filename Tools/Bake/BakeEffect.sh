#!/bin/bash
# Bakes one effect recipe: BakeEffect.sh Assets/Sound/ram.sh ram.ogg

tools=$(dirname "${BASH_SOURCE[0]}")
source "$tools/SoundStudio.sh"
source "$tools/SoundLayers.sh"

rm -f "$output_file"
source "$source_file"
[[ -f $output_file ]] || fail "the recipe never calls finish"
