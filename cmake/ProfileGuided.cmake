# Profile-guided optimisation of a GCC Release build (KB_PGO).
#
# The build first makes an instrumented copy of the game in profiling/ under the build folder and
# plays it headless (tools/perf/train_profile.sh); the game is then compiled with what that play
# recorded. Both builds strip their own folder from the names of the profile's files
# (-fprofile-prefix-path), so that each object reads the record of its twin. A function the play
# never ran (the window's drawing, say) is optimised as it would be without a profile.

set(KB_PROFILE_GENERATE "" CACHE PATH
  "Where an instrumented build writes its profile (set by KB_PGO for its own profiling build)")
set(KB_PROFILE_DATA ${CMAKE_BINARY_DIR}/profile)

# The targets whose objects wait for the profile; nothing to wait for without KB_PGO.
function(kb_profile_dependencies)
endfunction()

if(KB_PROFILE_GENERATE)
  # The instrumented copy: its threads (the read-ahead, the writers) count with atomic updates, so
  # that no count is torn.
  add_compile_options(-fprofile-generate=${KB_PROFILE_GENERATE} -fprofile-update=atomic
    -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  add_link_options(-fprofile-generate=${KB_PROFILE_GENERATE})
elseif(KB_PGO)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     OR EMSCRIPTEN OR KB_SANITIZE OR KB_FUZZ)
    message(FATAL_ERROR "KB_PGO is for a Release build with GCC, without sanitizers")
  endif()
  include(ExternalProject)
  ExternalProject_Add(kb_profile
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/profiling
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DKB_TESTS=OFF -DKB_BENCH=OFF -DKB_PROFILE_GENERATE=${KB_PROFILE_DATA}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target kotori-bento
    # Plays again only when the instrumented game changed.
    INSTALL_COMMAND sh ${PROJECT_SOURCE_DIR}/tools/perf/train_profile.sh
      <BINARY_DIR>/kotori-bento ${KB_PROFILE_DATA}
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  add_compile_options(-fprofile-use=${KB_PROFILE_DATA} -fprofile-partial-training
    -fprofile-prefix-path=${CMAKE_BINARY_DIR} -Wno-missing-profile)
  add_link_options(-fprofile-use=${KB_PROFILE_DATA} -fprofile-partial-training)
  function(kb_profile_dependencies)
    foreach(target ${ARGN})
      add_dependencies(${target} kb_profile)
    endforeach()
  endfunction()
endif()
