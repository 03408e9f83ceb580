#pragma once
// The public idiom list as the project keeps it (assets/idiom-list/idioms.tsv):
// "#" comment lines, then one idiom per line, a tab, its pinyin with tone
// marks. It gives an idiom and its reading only; the team's full entries
// take the place of its lines.
#include <string>
#include <string_view>

#include "tools/store_builder/idiom_entry.h"

// Entries marked from_list, origin "file:line". Throws BuildError listing
// every malformed line (no tab, more than one, an empty idiom or reading).
IdiomEntries ParseIdiomList(std::string_view text, const std::string& file_name);

// Leaves out each list entry whose idiom a full entry also gives, silently:
// that is the list doing its job, not a fault. Everything else is kept,
// repeats within the list or within the full entries too, for the checks
// to report.
IdiomEntries PreferFullEntries(IdiomEntries entries);
