# For a cross build: the header-only libraries that the programs use, taken
# from the build machine's Debian packages (libcli11-dev,
# nlohmann-json3-dev, libxxhash-dev). Their folders are linked one by one
# into a folder of the build, so that no other header of the build machine,
# which are for its own system, is ever found in place of the target's;
# find_package finds CLI11 and nlohmann_json there under their own target
# names. xxHash is compiled into each file that uses it (XXH_INLINE_ALL),
# without its library.
set(PUGNORA_HEADER_ROOT /usr/include CACHE PATH "Where the header-only libraries are")
set(PUGNORA_STAGED_HEADERS ${PROJECT_BINARY_DIR}/header-libraries)
file(MAKE_DIRECTORY ${PUGNORA_STAGED_HEADERS})
foreach(entry CLI nlohmann xxhash.h)
  if(NOT EXISTS ${PUGNORA_HEADER_ROOT}/${entry})
    message(FATAL_ERROR "${PUGNORA_HEADER_ROOT}/${entry} is missing: install libcli11-dev, nlohmann-json3-dev "
                        "and libxxhash-dev")
  endif()
  file(CREATE_LINK ${PUGNORA_HEADER_ROOT}/${entry} ${PUGNORA_STAGED_HEADERS}/${entry} SYMBOLIC)
endforeach()

foreach(package_target CLI11=CLI11::CLI11 nlohmann_json=nlohmann_json::nlohmann_json)
  string(REPLACE "=" ";" pair ${package_target})
  list(GET pair 0 package)
  list(GET pair 1 target)
  file(WRITE ${PUGNORA_STAGED_HEADERS}/cmake/${package}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${PUGNORA_STAGED_HEADERS})\n"
    "endif()\n")
  # The package's own version check, when it has one.
  file(GLOB version_file /usr/share/cmake/${package}/${package}ConfigVersion.cmake)
  file(WRITE ${PUGNORA_STAGED_HEADERS}/cmake/${package}/${package}ConfigVersion.cmake
    "if(EXISTS \"${version_file}\")\n  include(\"${version_file}\")\nelse()\n"
    "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\nendif()\n")
  set(${package}_DIR ${PUGNORA_STAGED_HEADERS}/cmake/${package} CACHE PATH "" FORCE)
endforeach()

add_library(pugnora_xxhash INTERFACE)
target_include_directories(pugnora_xxhash INTERFACE ${PUGNORA_STAGED_HEADERS})
target_compile_definitions(pugnora_xxhash INTERFACE XXH_INLINE_ALL)
