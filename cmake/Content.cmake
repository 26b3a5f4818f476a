# The bake decides by itself what is out of date, so it is simply asked on every build.
find_program(NODE NAMES node nodejs REQUIRED)
cmake_path(SET PENNARO_BAKED_ASSETS NORMALIZE "${PROJECT_BINARY_DIR}/../assets")

add_custom_target(content ALL
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/content/bake.mjs ${PENNARO_BAKED_ASSETS}
    COMMENT "Baking the content")
