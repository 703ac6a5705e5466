/*
 * Checks that a block given back is reused for a request of its size class only.
 */
#include <gtest/gtest.h>

#include "host/base/Recycler.h"

namespace {

using namespace Host;

#ifndef __SANITIZE_ADDRESS__
TEST(RecyclerTest, AFreedBlockGoesToTheNextTakerOfItsSizeOnly) {
    void* block = Recycler::Take(100);
    Recycler::Give(block, 100);
    void* larger = Recycler::Take(200);
    EXPECT_NE(larger, block);
    // 98 and 100 bytes share a class, so the slightly smaller request gets the block back.
    void* again = Recycler::Take(98);
    EXPECT_EQ(again, block);
    void* fresh = Recycler::Take(100);
    EXPECT_NE(fresh, block);
    for (auto [taken, size] : {std::pair{larger, 200}, {again, 98}, {fresh, 100}}) {
        Recycler::Give(taken, size);
    }
}
#endif

} // namespace
