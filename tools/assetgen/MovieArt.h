#pragma once
#include "Style.h"

#include <string>
#include <vector>

#include "base/Types.h"

// The intro movie, in the program's own movie format (see src/shell/IntroMovie.h): the
// product's title, a fan of cards opening and the characters' faces, about eight seconds, with
// the sound resource soundNumber played from its first frame.
bool MakeIntroMovie(const Style& style, u32 soundNumber, std::vector<u8>* bytes, std::string* error);

// Writes the intro movie into the program folder under the name of text 3100006 of the
// strings file, when its inputs changed or it is missing, and only when its bytes differ.
bool WriteIntroMovie(const Style& style, const std::string& builderHash, const std::string& stringsPath,
                     const std::string& outFolder, const std::string& cacheFolder, bool force, std::string* error);
