#pragma once

// The coroutine types under one name, kb::coro, wherever they live: C++20's <coroutine>, or the
// Coroutines TS header that older standard libraries (libc++ 13 of the browser build) still have.
#if __has_include(<coroutine>)
#include <coroutine>
namespace kb {
namespace coro = std;
}  // namespace kb
#else
#include <experimental/coroutine>
namespace kb {
namespace coro = std::experimental;
}  // namespace kb
#endif
