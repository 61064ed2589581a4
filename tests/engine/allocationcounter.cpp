// SPDX-License-Identifier: MIT
#include "tests/engine/allocationcounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> Allocations{0};

} // namespace

std::size_t allocationcounter::Count()
{
    return Allocations.load(std::memory_order_relaxed);
}

// The standard library's array and nothrow forms call these, and its aligned
// forms pair aligned_alloc with free, so replacing these three keeps every new
// matched with its delete. std::string allocates through this plain form.
void *operator new(std::size_t size)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}
