# The browser build with Emscripten: the libraries come from the sysroot that
# web/build-sysroot.sh makes from Debian's source packages, under the target names the desktop
# build gets from pkg-config, so the rest of the build is the same.
set(KB_WEB_SYSROOT "" CACHE PATH "The web libraries' sysroot (web/build-sysroot.sh)")
if(NOT EXISTS "${KB_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No web sysroot at '${KB_WEB_SYSROOT}': run ./setup.sh web")
endif()
set(KB_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH
  "Where the page goes: the game's script, its wasm and content, and the page around them")
if(KB_SANITIZE OR KB_FUZZ)
  message(FATAL_ERROR "The browser build has no sanitizers or fuzz targets")
endif()

# The game catches exceptions in normal operation; Emscripten 3.1.6 has them only through
# JavaScript. Its libc++ keeps the coroutines in <experimental/coroutine>, which clang 14
# calls deprecated.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${KB_WEB_SYSROOT}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${KB_WEB_SYSROOT}/include")

# Static libraries by path, each after those that need it (a bare -lSDL2_mixer would mean
# Emscripten's own port, which is not there).
set(KB_WEB_LIB ${KB_WEB_SYSROOT}/lib)
add_library(PkgConfig::PNG INTERFACE IMPORTED)
set_target_properties(PkgConfig::PNG PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${KB_WEB_SYSROOT}/include"
  INTERFACE_LINK_LIBRARIES "${KB_WEB_LIB}/libpng16.a;${KB_WEB_LIB}/libz.a")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${KB_WEB_SYSROOT}/include/SDL2;${KB_WEB_SYSROOT}/include"
  INTERFACE_LINK_LIBRARIES "${KB_WEB_LIB}/libSDL2_mixer.a;${KB_WEB_LIB}/libSDL2_ttf.a;\
${KB_WEB_LIB}/libSDL2_image.a;${KB_WEB_LIB}/libwebp.a;${KB_WEB_LIB}/libSDL2.a;${KB_WEB_LIB}/libfreetype.a;\
${KB_WEB_LIB}/libpng16.a;${KB_WEB_LIB}/libz.a")

# SDL's browser audio needs two JavaScript helpers kept; a literal `$` does not survive CMake and
# ninja, so the setting goes through a response file.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-audio.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n")
set(KB_WEB_LINK -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  @${CMAKE_BINARY_DIR}/sdl-audio.rsp)

# Links the page's game and the one for Node (the headless driver and scripts on the host's
# files) from the same objects. Called once the game's targets exist.
function(kb_web_targets)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)
  target_sources(kotori-bento PRIVATE app/BrowserLoop.cpp)
  set(KB_BROWSER_LOOP app/BrowserLoop.cpp)
  # The content in two parts, both beside the game: the first screen's, preloaded, and the rest,
  # which the page fetches while the game runs; pictures as WebP (web/content-packs.py).
  set(packs ${CMAKE_BINARY_DIR}/web-content)
  set(content_files ${KB_WEB_PAGE_DIR}/content-first.data ${KB_WEB_PAGE_DIR}/content-first.js
    ${KB_WEB_PAGE_DIR}/content-later.data ${KB_WEB_PAGE_DIR}/content-later.json)
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*)
  find_program(KB_PYTHON python3 REQUIRED)
  add_custom_command(OUTPUT ${content_files}
    COMMAND ${KB_PYTHON} ${web}/content-packs.py ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
      ${CMAKE_CURRENT_SOURCE_DIR}/assets ${web}/first-content.txt ${packs} ${KB_WEB_PAGE_DIR}
    DEPENDS ${content} ${web}/content-packs.py ${web}/first-content.txt
    COMMENT "Packing the browser's content")
  add_custom_target(kotori-bento-content DEPENDS ${content_files})
  add_dependencies(kotori-bento kotori-bento-content)
  target_link_options(kotori-bento PRIVATE ${KB_WEB_LINK} -sENVIRONMENT=web -lidbfs.js
    -sFORCE_FILESYSTEM=1 "SHELL:--pre-js ${web}/pre.js" "SHELL:--pre-js ${web}/transfer.js"
    "-sEXPORTED_RUNTIME_METHODS=[ccall]")
  set_target_properties(kotori-bento PROPERTIES LINK_DEPENDS "${web}/pre.js;${web}/transfer.js"
    RUNTIME_OUTPUT_DIRECTORY ${KB_WEB_PAGE_DIR})
  # The page beside the game.
  foreach(file index.html page.js page.css manifest.webmanifest)
    configure_file(${web}/${file} ${KB_WEB_PAGE_DIR}/${file} COPYONLY)
  endforeach()
  foreach(size 48x48 64x64 128x128 256x256 512x512)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dist/icons/${size}.png
      ${KB_WEB_PAGE_DIR}/icons/${size}.png COPYONLY)
  endforeach()
  # The service worker lists every file of the page, after the game's link has written its own.
  add_custom_command(OUTPUT ${KB_WEB_PAGE_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${KB_WEB_PAGE_DIR}
      -DTEMPLATE=${web}/service-worker.js.in -P ${web}/OfflineFiles.cmake
    DEPENDS kotori-bento $<TARGET_FILE:kotori-bento> ${content_files} ${web}/service-worker.js.in
      ${web}/OfflineFiles.cmake ${web}/index.html ${web}/page.js ${web}/page.css
      ${web}/manifest.webmanifest
    COMMENT "Listing the page's files for offline play")
  add_custom_target(kotori-bento-offline ALL DEPENDS ${KB_WEB_PAGE_DIR}/service-worker.js)

  add_executable(kotori-bento-node app/main.cpp app/Runtime.cpp ${KB_BROWSER_LOOP})
  target_link_libraries(kotori-bento-node PRIVATE kotori_driver kotori_platform)
  kb_web_for_node(kotori-bento-node)
endfunction()

# A program for Node on the host's files, its exit status the process's: the game's headless
# side and the test suites.
function(kb_web_for_node target)
  target_link_options(${target} PRIVATE ${KB_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1
    -sEXIT_RUNTIME=1)
endfunction()

# The test suites run under Node with the sysroot's GoogleTest; ctest runs them through the
# emulator given at configure time (CMAKE_CROSSCOMPILING_EMULATOR, Node).
if(KB_TESTS)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The browser build's tests need -DCMAKE_CROSSCOMPILING_EMULATOR=node")
  endif()
  set(GTest_DIR ${KB_WEB_SYSROOT}/lib/cmake/GTest)
endif()
