# The programs look for their files in ../share/pennaro, so the installed tree may be moved as a whole.
set(application_id com.pennaro.raduvu)

install(TARGETS pennaro pennaro-studio RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ ${PENNARO_BAKED_ASSETS}/
    DESTINATION share/pennaro
    PATTERN artwork EXCLUDE
    PATTERN .stamps EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/docs/CREDITS.md DESTINATION share/doc/pennaro)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${application_id}.desktop DESTINATION share/applications)
install(FILES ${PENNARO_BAKED_ASSETS}/art/app_icon.png
    DESTINATION share/icons/hicolor/256x256/apps
    RENAME ${application_id}.png)
