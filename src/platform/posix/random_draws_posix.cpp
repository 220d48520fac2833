// The sequence on Linux: the C library's own rand(), which a test may seed
// with srand() to scatter a field of its own.
#include "platform/random_draws.h"

#include <cstdlib>

int Random_Draw()
{
    return std::rand();
}
