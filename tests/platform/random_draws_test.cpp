// The draws of each side whose C library draws another sequence (Windows,
// and musl's in a web page) are the sequence of the C library's rand() here,
// unseeded, far past the 2997 numbers the star field takes: otherwise the
// game there would show another sky than the Linux one. Built once for each
// side, with that side's file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random_draws.h"

TEST(RandomDraws, AreTheLinuxSequence)
{
    std::srand(1);   // what an unseeded rand() starts from
    for (int i = 0; i < 100000; i++)
        ASSERT_EQ(Random_Draw(), std::rand()) << "draw " << i;
}
