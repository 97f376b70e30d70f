#pragma once
// Keeps a JPEG's IPTC keywords in step with the picture's tags.

class Image;

// Rewrites the picture file with its tags (hidden ones, beginning with ".",
// left out) as its keyword list; caption, headline and copyright notice stay
// as the file has them. True when the file was rewritten. Never throws for
// the file: one that is no JPEG (a PNG) or cannot be rewritten (read-only,
// disk full) is left byte for byte as it was, and the tags stay in the
// library only.
bool WriteTagsToIptc(Image& image);
