// The library's load_bitmap() for the tests' PNG screenshots, so that the
// tools that read a screenshot with the library's calls take what a browser
// gives as well as a BMP.
#pragma once

// From now on load_bitmap() reads a file named *.png too, into a bitmap of
// the colour depth set, coverage left out. Needs the library started.
void Let_Load_Bitmap_Read_Png();
