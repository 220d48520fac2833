// The GNU C library's unseeded rand(): an additive generator over 31 words,
// r[i] = r[i-3] + r[i-31] modulo 2^32, each draw its top 31 bits, started
// from the seed 1 as an unseeded rand() is, its first 310 draws passed over.
// Plain C++, so that a Linux test holds it against the C library there.
#include "platform/common/glibc_rand.h"

#include <cstdint>

namespace {

constexpr int WORDS = 31;
constexpr int LAG = 3;
constexpr int DRAWS_PASSED_OVER = 310;

struct Additive_Generator {
    uint32_t word[WORDS];
    int front, rear;   // r[i-3] and r[i-31] in the ring of words
};

// The words filled from the seed by the minimal standard generator
// (16807 x modulo 2^31 - 1), in Schrage's steps so that nothing overflows.
Additive_Generator Seeded(int32_t seed)
{
    Additive_Generator g{};
    int32_t w = seed;
    g.word[0] = static_cast<uint32_t>(w);
    for (int i = 1; i < WORDS; i++) {
        const int32_t hi = w / 127773, lo = w % 127773;
        w = 16807 * lo - 2836 * hi;
        if (w < 0)
            w += 2147483647;
        g.word[i] = static_cast<uint32_t>(w);
    }
    g.front = LAG;
    g.rear = 0;
    return g;
}

int Draw(Additive_Generator &g)
{
    g.word[g.front] += g.word[g.rear];
    const int drawn = static_cast<int>(g.word[g.front] >> 1);
    g.front = (g.front + 1) % WORDS;
    g.rear = (g.rear + 1) % WORDS;
    return drawn;
}

Additive_Generator Unseeded()
{
    Additive_Generator g = Seeded(1);
    for (int i = 0; i < DRAWS_PASSED_OVER; i++)
        Draw(g);
    return g;
}

// The sequence's state, from the first draw of the game.
Additive_Generator Sequence = Unseeded();

}  // namespace

int Glibc_Rand()
{
    return Draw(Sequence);
}
