# Bakes every SVG into a pack of sprites (see Docs/Art.md), and adds the flags and the fonts.

pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0)
pkg_check_modules(Zstd REQUIRED IMPORTED_TARGET libzstd)
add_executable(bake-sprites Tools/Bake/Art/Main.cpp Tools/Bake/Art/PackWriter.cpp Tools/Bake/Art/SvgSource.cpp)
target_link_libraries(bake-sprites PRIVATE PkgConfig::Svg PkgConfig::Zstd)

# `source` is an SVG file or a folder of flags.
function(bake_pack name source)
    set(pack ${BAKED_DIR}/Art/${name}.pack)
    add_custom_command(OUTPUT ${pack} COMMAND bake-sprites ${name} ${source} ${pack}
        DEPENDS bake-sprites ${source} COMMENT "Baking Art/${name}" VERBATIM)
    set(baked_art ${baked_art} ${pack} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/Assets/Art Assets/Art/*.svg)
foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "\\.svg$" "" name ${picture})
    bake_pack(${name} ${CMAKE_SOURCE_DIR}/Assets/Art/${picture})
endforeach()
bake_pack(Flags /usr/share/iso-flags-png-320x240)

foreach(font /usr/share/fonts/opentype/play/Play-Bold.otf /usr/share/fonts/opentype/mplus/Mplus1-Bold.otf)
    cmake_path(GET font FILENAME name)
    add_custom_command(OUTPUT ${BAKED_DIR}/Fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${font} ${BAKED_DIR}/Fonts/${name} DEPENDS ${font} COMMENT "Copying ${name}")
    list(APPEND baked_art ${BAKED_DIR}/Fonts/${name})
endforeach()
add_custom_target(bake-art ALL DEPENDS ${baked_art})

# The sprites of a source that has gone would still be found.
file(GLOB_RECURSE stale_packs ${BAKED_DIR}/Art/*.pack)
list(REMOVE_ITEM stale_packs ${baked_art})
if(stale_packs)
    file(REMOVE ${stale_packs})
endif()
