// Reading a file, as the heap sees it. This program's `operator new` notes the largest block that a test asks for. It
// is a program of its own so that the sanitizers still match every new with its delete in all the other tests: each
// form of new and delete that is not aligned is replaced here, and all of them go to malloc and free.

#include "engine/base/Record.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

namespace {

std::atomic<bool> watching = false;
std::atomic<std::size_t> largestBlock = 0;

void* Allocate(std::size_t size) {
    if (watching) {
        std::size_t largest = largestBlock;
        while (size > largest && !largestBlock.compare_exchange_weak(largest, size)) {
        }
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

struct Basket {
    int count = 0;

    void Fields(RecordVisitor& field) { field("count", count); }
};

/// Bytes of the largest block asked for by `job`.
template <class Job>
std::size_t LargestBlockOf(const Job& job) {
    largestBlock = 0;
    watching = true;
    job();
    watching = false;
    return largestBlock;
}

TEST(RecordFile, ASmallFileTakesLittleMoreMemoryThanItsSize) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "basket.json") << R"({"count":7})";
    int count = 0;
    // The parser's own records and the path take a few hundred bytes.
    EXPECT_LT(LargestBlockOf([&] { count = ReadRecordFile<Basket>(folder.Path(), "basket.json").count; }), 64u << 10);
    EXPECT_EQ(count, 7);
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
