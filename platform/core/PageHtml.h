#pragma once

#include <QString>

// The text of a page as the pane's HTML reader takes it, prepared so that it
// holds a bounded number of pictures.
namespace pagehtml {

// The page with at most `count` pictures.  A page whose tags the reader
// takes for no more than `count` pictures is returned as written, so it
// reads exactly as it would without the cap.
//
// Of a page with more, the reader shows at most `count` pictures, all of them
// ones it shows of the page as written, and every piece of text it shows of
// the page as written, and nothing that it hides there: the text standing in
// a table or a row outside its cells after a picture, which the reader drops
// without one, still shows; the text after a title, head, style or script
// element whose last node was a picture stays hidden.  Only the white space
// and line breaks where a picture past the cap stood, or after it, may read
// otherwise, and two words meet or part there in three ways only.  A
// paragraph or a table's cell that such a picture alone filled is left
// empty, and the reader may then put the text of the paragraph after it on
// one line with other text, even away from the picture: past a cap of 0,
//     <table><td><img src=x></table><p>8<tr><td>y
// shows "y8" on one line, where the reader alone shows "y" and "8" on two.
// A space takes the place of pictures cut out where an entity that the
// reader keeps as written ran into them, so that it reads no farther.  And
// such a picture that a closing "</img>" closes across another element shows
// as a line break, and may take white space after it with it.
//
// The one exception is a page whose style sheet picks an element by the
// element before it ("img + p", "img ~ p") and makes it an empty paragraph
// with Qt's own property ("-qt-paragraph-type: empty"), whose elements the
// reader leaves out: past the cap such a page may show or hide other text and
// pictures (never more than `count` of them).
//
// A picture counts whatever its spelling ("<img", "< IMG", "<im&#103;",
// "<\"img\"") wherever the reader takes a tag in the part of the page it
// reads: a page that marks a clipboard fragment ("<!--StartFragment-->") is
// read only from there.  A picture spelt in a comment or in another tag's
// attribute is no picture; one in a part of the page the reader hides (such
// as its head, title, style or script) counts, though it is not shown.
QString withPicturesUpTo(const QString& html, int count);

} // namespace pagehtml
