#pragma once
// The store the program's windows read: the one in the current folder, else
// the one beside quorlen.exe (see store_places.h). The main window lists it,
// the about window counts it: both must mean the same file.
#include "app/idiom_store.h"

TIdiomStore ProgramStore();
