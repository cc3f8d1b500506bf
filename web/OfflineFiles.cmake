# cmake -DPAGE_DIR=... -DTEMPLATE=... -P OfflineFiles.cmake
# Writes PAGE_DIR/service-worker.js from TEMPLATE: the list of every file of the page and a build
# name made from their contents, so that any changed file makes a new build for the browser.
file(GLOB_RECURSE files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
set(KB_FILES "")
foreach(file ${files})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND KB_FILES "\n  \"${file}\",")
endforeach()
string(APPEND KB_FILES "\n")
string(SHA256 build "${contents}")
string(SUBSTRING ${build} 0 16 KB_BUILD)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
