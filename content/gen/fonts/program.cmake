# The fonts program cuts the fonts down with HarfBuzz's subsetter.
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
target_link_libraries(${program} PRIVATE PkgConfig::HARFBUZZ_SUBSET)
