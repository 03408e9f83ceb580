#pragma once
// The about window's description: one paragraph, a line break, and a line on
// the product's name. The paragraph tells the truth about the store: the
// number of idioms it holds and the kinds of content it has.
#include <string>

#include "app/about/store_contents.h"

// The count rounded down to the hundred in the "N多条" form ("29400多条");
// under a hundred, or on a round hundred, the exact "N条". A kind no entry
// has is not named; a store with none leaves the sentence out.
std::wstring AboutDescription(const TStoreContents& contents);
