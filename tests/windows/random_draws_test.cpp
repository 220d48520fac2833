// The Windows side's own draws are the sequence of the C library's rand()
// here, unseeded, far past the 2997 numbers the star field takes: otherwise
// the Windows game would show another sky than the Linux one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/random_draws.h"

TEST(WindowsRandomDraws, AreTheLinuxSequence)
{
    std::srand(1);   // what an unseeded rand() starts from
    for (int i = 0; i < 100000; i++)
        ASSERT_EQ(Random_Draw(), std::rand()) << "draw " << i;
}
