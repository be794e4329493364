# Every library comes from Debian's packages (scripts/install-deps).
find_package(nlohmann_json 3.11 REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)

# CMake's own FindBullet module: Debian's BulletConfig.cmake names libraries the -dev package lacks.
find_package(Bullet REQUIRED)
add_library(Bullet::Bullet INTERFACE IMPORTED)
set_target_properties(Bullet::Bullet PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${BULLET_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES "${BULLET_LIBRARIES}")

# Debian's Recast snapshot has no CMake config: import it under upstream's target names.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RN_${lib}_LIBRARY NAMES ${lib} REQUIRED)
  add_library(RecastNavigation::${lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${lib} PROPERTIES
    IMPORTED_LOCATION "${RN_${lib}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY
  INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)

if(TARGET SQLite::SQLite3)
  set(PROWLER_SQLITE SQLite::SQLite3)
else()
  set(PROWLER_SQLITE SQLite3::SQLite3)
endif()

# The desktop window (apps/prowler/window): SDL2 and SDL2_ttf, OpenGL, Dear ImGui with its SDL2 and
# OpenGL3 backends (built into Debian's libimgui.a), and stb for PNG files.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Line editing, history and completion at the interactive console (Debian's libedit-dev).
pkg_check_modules(LIBEDIT REQUIRED IMPORTED_TARGET libedit)
