find_package(LibLZMA REQUIRED)
find_package(Threads REQUIRED)
find_package(FastFloat REQUIRED)
find_package(nlohmann_json REQUIRED)
if(BRENMOOR_HOST OR NOT BRENMOOR_TOOLS_DIR)
  find_package(CLI11 REQUIRED)
endif()

# The library needs only the JNI header. With several JDKs on a machine, take the one whose compiler is on the path.
find_program(Java_JAVAC_EXECUTABLE javac)
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
  get_filename_component(JAVA_HOME ${javac}/../.. ABSOLUTE)
endif()
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)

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
