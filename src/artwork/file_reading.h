// Reading one of the game's data files whole, with the reason in the
// player's words when it cannot be.
#pragma once

#include <vector>

// Room for the longest folder name the system gives, and the words round it.
constexpr int ASSET_FOLDER_SIZE = 4096;
constexpr int ASSET_ERROR_SIZE = ASSET_FOLDER_SIZE + 256;

// The whole file `name`, from the folder the game started in, into `bytes`.
// On failure returns false with a reason in `why` that names the file and
// what is wrong with it ("cannot load Star_Types.bmp: is a folder, not a
// plain file"); a missing file's also names the folder looked in, and a
// second line says the game reads its data from the folder it starts in.
bool Read_Artwork_File(const char *name, std::vector<unsigned char> &bytes, char (&why)[ASSET_ERROR_SIZE]);
