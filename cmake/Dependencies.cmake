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

# Line editing, history and completion at the interactive console (Debian's libedit-dev).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBEDIT REQUIRED IMPORTED_TARGET libedit)
