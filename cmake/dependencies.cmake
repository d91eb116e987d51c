find_package(LibLZMA REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(FastFloat REQUIRED)
find_package(nlohmann_json REQUIRED)

# libsodium has no CMake package, and that of utfcpp is invisible to a cross build.
find_path(SODIUM_INCLUDE_DIR sodium.h REQUIRED)
find_library(SODIUM_LIBRARY sodium REQUIRED)
add_library(Sodium::Sodium UNKNOWN IMPORTED)
set_target_properties(Sodium::Sodium PROPERTIES
  IMPORTED_LOCATION ${SODIUM_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${SODIUM_INCLUDE_DIR})

find_path(UTFCPP_INCLUDE_DIR utf8.h REQUIRED)
add_library(Utfcpp::Utfcpp INTERFACE IMPORTED)
target_include_directories(Utfcpp::Utfcpp INTERFACE ${UTFCPP_INCLUDE_DIR})
