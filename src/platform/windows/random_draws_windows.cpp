// The sequence on Windows. Its C library's rand() draws another sequence, of
// 15 bits, and would scatter another sky; this draws the Linux one.
#include "platform/random_draws.h"

#include "platform/common/glibc_rand.h"

int Random_Draw()
{
    return Glibc_Rand();
}
