#pragma once

#include <QString>

namespace sampledata {

// A whole page: its title and body (HTML) in a plain frame with the
// Windows-1251 charset tag, so that a browser pane decodes the bytes the
// data folder holds.  The body's headings are paragraphs of the classes
// "title" and "section" (the panes are small; the browsers' own headings are
// large), current-path elements are spans of the class "current".
QString htmlPage(const QString& title, const QString& body);

// Text with the HTML specials escaped.
QString esc(const QString& text);

} // namespace sampledata
