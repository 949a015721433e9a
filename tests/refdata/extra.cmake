target_link_libraries(${test_program} PRIVATE PkgConfig::LIBZIP whisk_tablepacker)
