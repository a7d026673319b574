// Which font file the default Japanese face comes from, for the tests and
// tools that want to say it.
#pragma once

#include <string>

// The file (and ":index" for a face inside a collection) that createFont uses
// at a thickness 0..9; -1 means the default thickness 6. Empty when this
// machine has no Japanese face.
std::string fontFilePath(int thickness);
// The same for the Latin face of the English subtitles; empty when this
// machine has none.
std::string latinFontFilePath(int thickness);
