#pragma once

#include <QString>

// The text of a page as the pane's HTML reader takes it, prepared so that it
// holds a bounded number of pictures.
namespace pagehtml {

// The page without the pictures it names past the first `count`, in
// whatever spelling the reader takes as a picture: "<img", "< IMG",
// "<im&#103;", "<\"img\"" and the like.  A picture past the first `count`
// becomes a declaration ("<!img ...>"), which the reader skips; everything
// else of the page stays as written.  The result is read as it stands: the
// reader's cut-out of a clipboard fragment ("<!--StartFragment-->") is
// already made.
QString withPicturesUpTo(const QString& html, int count);

// Whether the reader takes the tag that starts at html[at] (a '<') as a
// picture, wherever that tag stands.
bool startsPicture(QStringView html, qsizetype at);

} // namespace pagehtml
