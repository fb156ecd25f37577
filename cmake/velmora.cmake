# Helpers shared by the folder CMakeLists.
#
# velmora_library(NAME DIR DEPS...) builds every .cpp of DIR into the static
# library NAME. A folder with no sources yet gives an interface library, so
# dependants can name it before it has code.
function(velmora_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# velmora_test_suite(NAME DIR LIBS...) builds every .cpp of DIR into one test
# executable and registers it with CTest. Tests run with the repository root
# as working directory so fixtures are found at tests/fixtures.
function(velmora_test_suite name dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} velmora_testing GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VELMORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Test code is compiled without optimisation: it is most of the build and
  # runs for seconds, while the game's libraries it links keep their flags.
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
