// A frame never asks for heap memory: this program counts every call to the
// C and C++ allocators, the library's own included, while the frame is drawn
// a thousand times in each view. Built only without AddressSanitizer, which
// brings allocators of its own.
#include <gtest/gtest.h>

#include <limits.h>
#include <unistd.h>

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "artwork/assets.h"
#include "headless.h"
#include "program/frame_loop.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/records.h"
#include "world/seed.h"

// ---------------------------------------------------------------- counting allocators

// glibc's allocator under its second names, which it exports for exactly this.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *p);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> releases{0};
std::atomic<void *> first_caller{nullptr};   // who asked first, for the failure message

// Each allocator passes its own return address: the code that called it.
inline void Count_Allocation(void *caller)
{
    if (counting.load(std::memory_order_relaxed) && allocations.fetch_add(1, std::memory_order_relaxed) == 0)
        first_caller.store(caller, std::memory_order_relaxed);
}

#define CALLER __builtin_return_address(0)

inline void Count_Release(void *p)
{
    if (p && counting.load(std::memory_order_relaxed))
        releases.fetch_add(1, std::memory_order_relaxed);
}

void *New(std::size_t size, void *caller)
{
    Count_Allocation(caller);
    if (void *p = __libc_malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void *New_Aligned(std::size_t size, std::align_val_t alignment, void *caller)
{
    Count_Allocation(caller);
    if (void *p = __libc_memalign(std::size_t(alignment), size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void Delete(void *p)
{
    Count_Release(p);
    __libc_free(p);
}

}  // namespace

// The executable's definitions come first in symbol lookup, so the library
// (a shared object calling malloc through its PLT) and libstdc++ land here.
extern "C" {
void *malloc(std::size_t size)
{
    Count_Allocation(CALLER);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    Count_Allocation(CALLER);
    return __libc_calloc(count, size);
}

void *realloc(void *p, std::size_t size)
{
    Count_Allocation(CALLER);
    return __libc_realloc(p, size);
}

void free(void *p)
{
    Count_Release(p);
    __libc_free(p);
}

void *memalign(std::size_t alignment, std::size_t size)
{
    Count_Allocation(CALLER);
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    Count_Allocation(CALLER);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **out, std::size_t alignment, std::size_t size)
{
    Count_Allocation(CALLER);
    void *p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}

void *operator new(std::size_t size) { return New(size, CALLER); }
void *operator new[](std::size_t size) { return New(size, CALLER); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    Count_Allocation(CALLER);
    return __libc_malloc(size ? size : 1);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    Count_Allocation(CALLER);
    return __libc_malloc(size ? size : 1);
}
void *operator new(std::size_t size, std::align_val_t alignment) { return New_Aligned(size, alignment, CALLER); }
void *operator new[](std::size_t size, std::align_val_t alignment) { return New_Aligned(size, alignment, CALLER); }
void operator delete(void *p) noexcept { Delete(p); }
void operator delete[](void *p) noexcept { Delete(p); }
void operator delete(void *p, std::size_t) noexcept { Delete(p); }
void operator delete[](void *p, std::size_t) noexcept { Delete(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { Delete(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { Delete(p); }
void operator delete(void *p, std::align_val_t) noexcept { Delete(p); }
void operator delete[](void *p, std::align_val_t) noexcept { Delete(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { Delete(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { Delete(p); }

namespace {

struct Counts {
    long allocations, releases;
    void *first_caller;
};

// The function (and its shared object) that made the first counted call.
std::string Caller_Name(void *address)
{
    Dl_info info;
    if (!address || !dladdr(address, &info))
        return "?";
    std::string name = info.dli_sname ? info.dli_sname : "?";
    if (info.dli_fname)
        name += std::string(" in ") + info.dli_fname;
    return name;
}

// Counts the allocator calls made while `work` runs; nothing else may run
// meanwhile (no assertion inside: a failure message allocates).
template <typename Work>
Counts Count_During(Work work)
{
    allocations = 0;
    releases = 0;
    first_caller = nullptr;
    counting = true;
    work();
    counting = false;
    return Counts{allocations.load(), releases.load(), first_caller.load()};
}

// Keeps a pointer alive in the optimiser's eyes, so a new and delete pair in
// a test is not folded away.
void *volatile Escape_Hatch;

// ---------------------------------------------------------------- the frames

using Frame_Allocation = Painted_Game;

TEST_F(Frame_Allocation, TheCounterSeesTheLibraryAndTheCppAllocators)
{
    BITMAP *made = nullptr;
    const Counts bitmap = Count_During([&] {
        made = create_bitmap(40, 30);
        destroy_bitmap(made);
    });
    EXPECT_NE(made, nullptr);
    EXPECT_GE(bitmap.allocations, 1) << "the library's create_bitmap went past the counter";
    EXPECT_EQ(bitmap.releases, bitmap.allocations);

    const Counts cpp = Count_During([] {
        std::vector<int> *v = new std::vector<int>(100);
        Escape_Hatch = v;
        delete v;
    });
    EXPECT_EQ(cpp.allocations, 2);
    EXPECT_EQ(cpp.releases, 2);

    const Counts c = Count_During([] {
        void *p = std::malloc(10);
        Escape_Hatch = p;
        p = std::realloc(p, 1000);
        Escape_Hatch = p;
        std::free(p);
        p = std::calloc(3, 7);
        Escape_Hatch = p;
        std::free(p);
    });
    EXPECT_EQ(c.allocations, 3);
    EXPECT_EQ(c.releases, 2);
}

struct View_Case {
    const char *what;
    std::vector<int> held;   // keys held in every pass
    float velocity;          // the player's speed as the passes start
    float zoom;              // the view it shows
    bool labels;             // the scanner labels a body in the last pass
};

TEST_F(Frame_Allocation, ThousandPassesOfEveryViewAllocateNothing)
{
    const View_Case views[] = {
        {"flight view at rest", {KEY_1}, 0, 1, false},
        // Circling New Sol, close enough for its label all along.
        {"flight view flying, scanner on", {KEY_1, KEY_S, KEY_RIGHT}, 3, 1, true},
        {"near map", {KEY_2, KEY_UP}, 100, 2, false},
        {"far map", {KEY_3, KEY_UP}, 1000, 3, false},
    };
    for (const View_Case &view : views) {
        Init_Game_Data();
        for (int i = 0; i < KEY_MAX; i++)
            key[i] = 0;
        for (int k : view.held)
            key[k] = 1;
        Space_Vessel[PLAYER].velocity = view.velocity;
        Space_Vessel[PLAYER].x = Space_Vessel[PLAYER].y = 0;

        const Counts first = Count_During([] { Run_Frame_Pass(); });
        const Counts rest = Count_During([] {
            for (int pass = 0; pass < 1000; pass++)
                Run_Frame_Pass();
        });
        std::printf("%s: %ld allocations in the first pass, %ld in the next 1000\n", view.what,
                    first.allocations, rest.allocations);
        EXPECT_EQ(first.allocations, 0) << view.what << ": the first from " << Caller_Name(first.first_caller);
        EXPECT_EQ(rest.allocations, 0) << view.what << ": the first from " << Caller_Name(rest.first_caller);
        EXPECT_EQ(rest.releases, 0) << view.what;
        EXPECT_EQ(Space_Zoom, view.zoom) << view.what;
        if (view.labels) {
            EXPECT_GT(Count_Colour(Buffer, 0, 0, 799, 599, makecol(255, 45, 0)), 0) << "no label was drawn";
        }
    }
}

}  // namespace
