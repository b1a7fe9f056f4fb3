#pragma once

#include <QString>

// The text of a page as the pane's HTML reader takes it, prepared so that it
// holds a bounded number of pictures.
namespace pagehtml {

// The page with at most `count` pictures.  A page whose tags the reader
// takes for no more than `count` pictures is returned as written, so it
// reads exactly as it would without the cap.  Of a page with more, the tags
// past the first `count` pictures are cut out, each whole, as far as the
// reader reads it (a quoted attribute may hold a '>'): the reader then reads
// every other tag and all the text of the page as it did, and no other tag
// becomes a picture.  Only the white space and line breaks beside a picture
// cut out may read otherwise: as had the page never held it, or with one
// space more where an entity kept as written read into the picture.  A
// picture counts whatever its spelling ("<img", "< IMG", "<im&#103;",
// "<\"img\"") wherever the reader takes a tag in the part of the page it
// reads: a page that marks a clipboard fragment ("<!--StartFragment-->") is
// read only from there.  A picture spelt in a comment or in another tag's
// attribute is no picture; one in a hidden part of the page (its head or
// title) counts, though it is not shown.
QString withPicturesUpTo(const QString& html, int count);

} // namespace pagehtml
