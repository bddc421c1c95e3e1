# Helpers shared by every CMakeLists of the tree.

# Adds those of the named subdirectories that exist, in the given order.
function(orvane_add_subdirs)
  foreach(sub IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()

# Include roots. Sources name every header from the repository root ("platform/graphics/canvas.h"),
# but no target of the platform, the library or the programs has the root itself on its path: each
# gets trees of links to the headers it may use, so a header of a higher layer, of a unit it does not
# link, or another unit's internals is not found and the build fails.
#   include/<target>/public     headers in the folders of the target's sources (or those it names),
#                               for the target and every target that links it
#   include/<target>/internal   the target's INTERNAL headers, for its own sources only
#   include/layer-<layer>       LAYER headers: for every target of the same top folder (platform, ...)
set(ORVANE_INCLUDE_STAGE ${CMAKE_BINARY_DIR}/include)
file(REMOVE_RECURSE ${ORVANE_INCLUDE_STAGE})

function(orvane_link_headers stage)
  foreach(h IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
    get_filename_component(dir ${stage}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${h} ${stage}/${rel} SYMBOLIC)
  endforeach()
endfunction()

# Gives target its include roots (above). Headers are those of the folders its sources lie in;
# INTERNAL and LAYER name some of them relative to the calling directory. Where one folder holds
# several libraries, each names its own headers with HEADERS instead.
function(orvane_include_roots target)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;INTERNAL;LAYER" ${ARGN})
  set(dirs "")
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR}/${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  # A library's public headers reach every target that links it: two libraries in one folder
  # must name theirs, or each would hand on the other's.
  get_target_property(type ${target} TYPE)
  set(headers "")
  foreach(dir IN LISTS dirs)
    get_property(use GLOBAL PROPERTY ORVANE_LIBRARY_HEADERS_OF_${dir})
    if(type STREQUAL "STATIC_LIBRARY")
      if(use MATCHES "^whole" OR (use AND NOT ARG_HEADERS))
        message(FATAL_ERROR "${target}: ${dir} holds another library's sources; "
                            "name the headers of each library there with HEADERS")
      endif()
      if(ARG_HEADERS)
        set_property(GLOBAL PROPERTY ORVANE_LIBRARY_HEADERS_OF_${dir} named)
      else()
        set_property(GLOBAL PROPERTY ORVANE_LIBRARY_HEADERS_OF_${dir} "whole ${target}")
      endif()
    endif()
    if(NOT ARG_HEADERS)
      file(GLOB found CONFIGURE_DEPENDS ${dir}/*.h)
      list(APPEND headers ${found})
    endif()
  endforeach()
  list(TRANSFORM ARG_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(APPEND headers ${ARG_HEADERS})
  list(TRANSFORM ARG_INTERNAL PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(TRANSFORM ARG_LAYER PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(REMOVE_ITEM headers ${ARG_INTERNAL} ${ARG_LAYER})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" layer ${rel})
  set(stage ${ORVANE_INCLUDE_STAGE}/${target})
  orvane_link_headers(${stage}/public ${headers})
  list(TRANSFORM headers REPLACE "^${PROJECT_SOURCE_DIR}/" "")
  set_property(TARGET ${target} PROPERTY ORVANE_PUBLIC_HEADERS ${headers})
  orvane_link_headers(${stage}/internal ${ARG_INTERNAL})
  orvane_link_headers(${ORVANE_INCLUDE_STAGE}/layer-${layer} ${ARG_LAYER})
  file(MAKE_DIRECTORY ${stage}/internal ${ORVANE_INCLUDE_STAGE}/layer-${layer})
  target_include_directories(${target} PUBLIC ${stage}/public
                             PRIVATE ${stage}/internal ${ORVANE_INCLUDE_STAGE}/layer-${layer})
endfunction()

# A library target; sources relative to the calling directory; include roots as above.
# <name>_internals is the target together with its internal and layer trees, for the few tests and
# test helpers that must reach inside it; they link it by name.
function(orvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;LIBS;INTERNAL;LAYER" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  orvane_include_roots(${name} SOURCES ${ARG_SOURCES} HEADERS ${ARG_HEADERS} INTERNAL ${ARG_INTERNAL}
                       LAYER ${ARG_LAYER})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  add_library(${name}_internals INTERFACE)
  get_target_property(roots ${name} INCLUDE_DIRECTORIES)
  target_include_directories(${name}_internals INTERFACE ${roots})
  target_link_libraries(${name}_internals INTERFACE ${name})
endfunction()

# A GoogleTest executable registered with CTest; tests run headless.
function(orvane_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # SERIAL: tests that need the machine to themselves (real-time devices) run alone.
  set(properties ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600)
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  # One CTest test per suite (cmake/gtestsuites.cmake), listed when CTest starts and again only
  # after the program or these lines changed.
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  string(CONCAT include_content
    "if(EXISTS \"$<TARGET_FILE:${name}>\")\n"
    "  if(NOT EXISTS \"${suites_file}\" OR\n"
    "     NOT \"${suites_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${name}>\" OR\n"
    "     NOT \"${suites_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include(\"${PROJECT_SOURCE_DIR}/cmake/gtestsuites.cmake\")\n"
    "    orvane_gtest_suites(\"$<TARGET_FILE:${name}>\" ${name} \"${suites_file}\" \"${properties}\")\n"
    "  endif()\n"
    "  include(\"${suites_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT ${include_file} CONTENT "${include_content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# A Google Benchmark program, bench_<name>.
function(orvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Appends to the list named by out every target of one of the given TYPES defined in dir and below.
function(orvane_collect_targets out dir)
  set(found ${${out}})
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type IN_LIST ARGN)
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    orvane_collect_targets(found ${sub} ${ARGN})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Only the platform talks to the operating system: the build of target fails when one of its files
# (its sources and the headers in their folders) includes one of the system's own headers for it
# (cmake/systemheaders.cmake names them).
function(orvane_system_headers_check target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  set(dirs "")
  foreach(src IN LISTS sources)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
    if(src MATCHES "^\\$<" OR NOT EXISTS ${file})
      continue()
    endif()
    list(APPEND files ${file})
    cmake_path(GET file PARENT_PATH dir)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir IN LISTS dirs)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND files ${headers})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(base ${CMAKE_BINARY_DIR}/system-headers/${target})
  list(JOIN files "\n" lines)
  file(GENERATE OUTPUT ${base}.files CONTENT "${lines}\n")
  add_custom_command(OUTPUT ${base}.stamp
                     COMMAND ${CMAKE_COMMAND} -DLIST=${base}.files -DSTAMP=${base}.stamp
                             -P ${PROJECT_SOURCE_DIR}/cmake/systemheaders.cmake
                     DEPENDS ${files} ${base}.files ${PROJECT_SOURCE_DIR}/cmake/systemheaders.cmake
                     COMMENT "No system headers in ${target}" VERBATIM)
  add_custom_target(${target}_system_headers DEPENDS ${base}.stamp)
  add_dependencies(${target} ${target}_system_headers)
endfunction()

# One program that links every object of every static library under the given directories whole.
function(orvane_whole_link_check name)
  set(libs "")
  foreach(dir IN LISTS ARGN)
    orvane_collect_targets(libs ${PROJECT_SOURCE_DIR}/${dir} STATIC_LIBRARY)
  endforeach()
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/odr/main.cpp)
  # Every archive whole first; the ordinary link items after it bring what they depend on (Qt, X11).
  set(archives "")
  foreach(lib IN LISTS libs)
    list(APPEND archives "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${name} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  target_link_libraries(${name} PRIVATE ${libs})
endfunction()
