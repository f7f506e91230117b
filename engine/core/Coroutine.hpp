#pragma once
// The library half of C++20 coroutines. The browser build's libc++ 13 has it only under its
// Coroutines TS name (<experimental/coroutine>), which its compiler takes for the same code.

#if __has_include(<coroutine>)
#include <coroutine>
namespace sr::co {
using std::coroutine_handle;
using std::suspend_always;
} // namespace sr::co
#else
#include <experimental/coroutine>
namespace sr::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace sr::co
#endif
