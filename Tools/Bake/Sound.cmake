# Bakes every effect recipe and every score into an Ogg file of the same name (see Docs/Sound.md).

set(soundTools "${CMAKE_CURRENT_LIST_DIR}")
get_filename_component(soundAssets "${soundTools}/../../Assets" ABSOLUTE)
set(bakedSounds "")

# Runs `script` on each source in Assets/<folder>; further arguments are the files that the script reads.
function(bake_sounds folder extension script)
    file(GLOB sources CONFIGURE_DEPENDS "${soundAssets}/${folder}/*.${extension}")
    foreach(source IN LISTS sources)
        get_filename_component(name "${source}" NAME_WE)
        set(output "${BAKED_DIR}/${folder}/${name}.ogg")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND bash "${soundTools}/${script}" "${source}" "${output}"
            DEPENDS "${source}" "${soundTools}/${script}" "${soundTools}/SoundStudio.sh" ${ARGN}
            COMMENT "Baking ${folder}/${name}.ogg"
            VERBATIM)
        list(APPEND bakedSounds "${output}")
    endforeach()
    set(bakedSounds "${bakedSounds}" PARENT_SCOPE)
endfunction()

bake_sounds(Sound sh BakeEffect.sh "${soundTools}/SoundLayers.sh" "${soundTools}/SoundSynth.awk")
bake_sounds(Music abc BakeMusic.sh)

add_custom_target(bake-sound ALL DEPENDS ${bakedSounds})
