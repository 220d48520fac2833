// NOT YET BUILT: placeholder so the frame links.
#include "instruments/scanner.h"

void Onscreen_Scanner(int, int) {}
