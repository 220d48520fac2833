// The sequence the GNU C library's rand() draws when it is never seeded,
// drawn here in plain C++ for the systems whose C library draws another:
// the star field is scattered with it, and must be the same sky on each.
#pragma once

// The next number of the sequence, from 0 to 2^31 - 1.
int Glibc_Rand();
