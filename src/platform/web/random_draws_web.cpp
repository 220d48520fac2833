// The sequence in a web page. Its C library, musl's, draws another sequence
// and would scatter another sky; this draws the Linux one.
#include "platform/random_draws.h"

#include "platform/common/glibc_rand.h"

int Random_Draw()
{
    return Glibc_Rand();
}
