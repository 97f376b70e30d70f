#pragma once
// The name a search is stored under: the library's virtual path of the search
// and the title of its view. Six characters say how it ran ("fast: ",
// "deep: " or "tags: "), and so how it runs again; the terms follow, one
// blank apart, each written so that Split(label, ' ', '"', '@') gives it back
// (a phrase goes back between double quotes).

#include <string>
#include <vector>

// The full search's: "tags: " for a tags-only search, else "deep: " or "fast: ".
std::u16string QueryLabel(const std::vector<std::u16string>& terms, bool tagsOnly, bool deep);
// The index search's: "fast: " when it searched words besides tags, else "tags: ".
std::u16string IndexQueryLabel(const std::vector<std::u16string>& terms, bool withWords);
