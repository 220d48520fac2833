// NOT YET BUILT: placeholder so the frame links.
#include "flight_view/star_field.h"

void Shifting_Star_Background(int) {}
