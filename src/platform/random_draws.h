// The pseudo-random numbers the star field is scattered with. The field is
// the one the C library's rand() gives on Linux, never seeded; each system
// draws that same sequence, so the sky is the same on every one of them.
#pragma once

// The next number of the sequence, from 0 to 2^31 - 1.
int Random_Draw();
