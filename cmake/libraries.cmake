# Every third-party library, as one target. All come from the packages in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 glu freetype2 openal theoradec ogg polyclipping libcurl cpp-httplib openssl fmt)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d Threads::Threads)
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT)
