/*
 * Replaces the C allocation functions, operator new and delete, and pthread_mutex_lock and trylock
 * with versions that bump shared atomic counters before passing the call on to glibc or to the
 * next loaded definition. Only calls made on a thread whose thread_local flag a Scope has set are
 * counted, but the counters are shared by all threads until resetCounts clears them. Every
 * operator new and delete here goes through the replaced malloc, posix_memalign or free, so C++
 * and C allocations land in the same counts.
 */
#include "tests/support/RealtimeGuard.h"

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

// glibc's own allocator entry points, under the names it exports for interposers.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);
extern "C" void* __libc_memalign (std::size_t, std::size_t);
extern "C" void __libc_free (void*);

namespace
{
thread_local bool counting = false;
std::atomic<long> allocationCount { 0 };
std::atomic<long> freeCount { 0 };
std::atomic<long> lockCount { 0 };

void countAllocation()
{
    if (counting)
        ++allocationCount;
}

void* allocate (std::size_t size)
{
    // A zero-byte request is made one byte, so each new returns a distinct non-null pointer; this
    // std::malloc is the counted one below.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    void* p = nullptr;
    // posix_memalign needs a power-of-two alignment that is a multiple of sizeof(void*); the max
    // raises smaller ones, so 4 becomes 8 on a 64-bit build.
    if (posix_memalign (&p, std::max (sizeof (void*), (std::size_t) alignment), size == 0 ? 1 : size) == 0)
        return p;
    throw std::bad_alloc();
}

using LockFunction = int (*) (pthread_mutex_t*);

LockFunction nextLock (const char* name)
{
    return reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, name));
}

// Resolved before main, so no lookup happens while counting.
const LockFunction realLock = nextLock ("pthread_mutex_lock");
const LockFunction realTryLock = nextLock ("pthread_mutex_trylock");
} // namespace

// Everything, operator new included, ends up in these.
extern "C" void* malloc (std::size_t size) noexcept
{
    countAllocation();
    // Calls glibc directly; going through a replaced name here would recurse back into this
    // function.
    return __libc_malloc (size);
}

extern "C" void* calloc (std::size_t count, std::size_t size) noexcept
{
    countAllocation();
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* p, std::size_t size) noexcept
{
    countAllocation();
    return __libc_realloc (p, size);
}

extern "C" int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
{
    countAllocation();
    // Reports failure as posix_memalign does, by returning ENOMEM without touching *result.
    void* p = __libc_memalign (alignment, size);
    if (p == nullptr)
        return ENOMEM;
    *result = p;
    return 0;
}

extern "C" void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

extern "C" void free (void* p) noexcept
{
    // Frees of null are not counted, since they release nothing.
    if (counting && p != nullptr)
        ++freeCount;
    __libc_free (p);
}

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms return null on failure instead of throwing.
    return std::malloc (size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc (size);
}
void* operator new (std::size_t size, std::align_val_t alignment)
{
    return allocateAligned (size, alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment)
{
    return allocateAligned (size, alignment);
}
void operator delete (void* p) noexcept
{
    std::free (p);
}
void operator delete[] (void* p) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    if (counting)
        ++lockCount;
    // Forwards to the next definition in the library search order, found at startup.
    return realLock (mutex);
}

extern "C" int pthread_mutex_trylock (pthread_mutex_t* mutex)
{
    if (counting)
        ++lockCount;
    return realTryLock (mutex);
}

namespace RealtimeGuard
{
Counts counts()
{
    return { allocationCount.load(), freeCount.load(), lockCount.load() };
}

void resetCounts()
{
    allocationCount = 0;
    freeCount = 0;
    lockCount = 0;
}

Scope::Scope()
{
    // Sets only this thread's flag, and the destructor clears it, so nested Scopes on one thread
    // stop counting at the first destructor.
    counting = true;
}
Scope::~Scope()
{
    counting = false;
}
} // namespace RealtimeGuard
