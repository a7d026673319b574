/*
 * Holds the shown language, Japanese until the shell chooses English.
 */
#include "room/language.h"

Language shownLanguage = Language::Japanese;
