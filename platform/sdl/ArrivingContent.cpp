#include "platform/sdl/ArrivingContent.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's list of the content files still to come, by their full path.
EM_JS(int, kb_content_arriving, (const char* path), {
    var content = Module["kbContent"];
    return content && content.arriving.has(UTF8ToString(path)) ? 1 : 0;
});
#endif

namespace kb::sdl {

#ifdef __EMSCRIPTEN__
bool ContentArriving(const std::filesystem::path& path) {
    return kb_content_arriving(path.lexically_normal().generic_string().c_str()) != 0;
}
#else
bool ContentArriving(const std::filesystem::path&) {
    return false;
}
#endif

}  // namespace kb::sdl
