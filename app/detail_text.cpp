/*
 * Reads one result row into an IdiomRecord and formats it as the labelled explanation text shown
 * for an idiom.
 */
#include "app/detail_text.h"

#include "app/texts.h"
#include "data/sqlite_table3.h"

IdiomRecord ReadIdiomRecord(const TSQLiteTable& table)
{
    // Each field is looked up by name, so the order of columns in the query does not matter.
    auto field = [&](const char* name) { return table.FieldAsString(table.FieldIndex(name)); };
    IdiomRecord r;
    r.id = field("id");
    r.tirsel = field("tirsel");
    r.pingyin = field("pingyin");
    r.diangu = field("diangu");
    r.chuchu = field("chuchu");
    r.lizi = field("lizi");
    r.jinyi = field("jinyi");
    r.fanyi = field("fanyi");
    r.oth = field("oth");
    r.py2 = field("py2");
    return r;
}

namespace {

// Text made only of spaces, tabs or line breaks counts as blank and gets the note.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::string DetailText(const IdiomRecord& r)
{
    using namespace texts;
    // The note is added here, not stored: the store stays the dictionary's
    // own text, and a search of the explanations never matches the note.
    const std::string no_explanation = kNoExplanation;
    // Points at either the note or the stored text, so neither is copied.
    const std::string* explanation = IsBlank(r.diangu) ? &no_explanation : &r.diangu;
    std::string text;
    // This list fixes the order of the seven lines; the explanation line uses whichever text was
    // chosen above.
    for (const auto& [label, value] : {std::pair{kLabelIdiom, &r.tirsel}, {kLabelPinyin, &r.pingyin},
                                       {kLabelExplanation, explanation}, {kLabelSource, &r.chuchu},
                                       {kLabelExample, &r.lizi}, {kLabelSynonyms, &r.jinyi},
                                       {kLabelAntonyms, &r.fanyi}}) {
        text += label;
        text += *value;
        text += kCrLf;
    }
    // oth is appended as stored, with no line break added after it.
    return text + r.oth;
}
