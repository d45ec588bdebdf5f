# The sounds program speaks with espeak-ng and encodes MP3 with libmp3lame.
pkg_check_modules(SOUND_LIBS REQUIRED IMPORTED_TARGET espeak-ng lame)
target_link_libraries(${program} PRIVATE PkgConfig::SOUND_LIBS)
