# Data files need no baking: they are copied beside what is baked.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/Assets Assets/*.json Assets/*.html)
foreach(file IN LISTS data_files)
    add_custom_command(OUTPUT ${BAKED_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/Assets/${file} ${BAKED_DIR}/${file}
        DEPENDS Assets/${file} COMMENT "Copying ${file}")
    list(APPEND copied_files ${BAKED_DIR}/${file})
endforeach()
add_custom_target(bake-data ALL DEPENDS ${copied_files})

# A copy whose source has gone would still be read.
file(GLOB_RECURSE stale_files ${BAKED_DIR}/Text/*.json ${BAKED_DIR}/Tuning/*.json ${BAKED_DIR}/Tracks/*.json)
list(REMOVE_ITEM stale_files ${copied_files} "")
if(stale_files)
    file(REMOVE ${stale_files})
endif()
