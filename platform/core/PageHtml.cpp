#include "platform/core/PageHtml.h"

#include "platform/core/HtmlTags.h"

// The tags of a page, and which of them are pictures, are found in one pass,
// as the reader finds them (HtmlTags.h).
//
// What the reader makes of the text after a tag depends on the nodes it
// built before it, not only on the tags around it: after a picture the text
// goes into a node of its own under the picture's parent, where without the
// picture it would join the node before.  That node may be a table or a row,
// whose own text the reader drops, or the empty node a hidden part (a title,
// a head) left behind and that keeps its hiddenness.  So a picture past the
// cap is not simply cut out: an empty element takes its place, which the
// reader builds a node of in the same place.

namespace pagehtml {

namespace {

using namespace tags;

// What stands where a picture past the cap stood: an empty inline element,
// a node in the picture's place and under its parent, followed by a new
// node for the text after it, as the picture was.  No entity reads across
// it, as none read across the picture.  The reader keeps the space after a
// picture even where it drops one (at the start of a line, after a table or
// a list): after an element whose white space is kept as written, it keeps
// it too, though the element holds none.
const QLatin1String Placeholder("<span style=\"white-space:pre\"></span>");
// A closing tag "</img>" closes a picture that is the node before the last
// one, and the reader goes on with a new node under the picture's parent.
// Right after the picture, with only text since, the last node is the text
// after it, under that parent: a closing tag with an empty name, which
// closes the last text node, does the same.
const QLatin1String ClosingText("</ >");
// Past that, only an element that holds nothing (a picture, a line break, a
// meta tag, a rule) can be closed so, and only while it is the node before
// the last one, as the picture would be: a line break, the one of them that
// the reader also builds like a picture, takes its place, shown as a break.
const QLatin1String ClosablePlaceholder("<br >");
const QLatin1String ClosingPlaceholder("</br >");
// A closing "</br>" that the reader ignores after a picture, but would take
// for the placeholder's: a closing tag that closes nothing here.
const QLatin1String IgnoredClosing("</img >");

// Whether an entity of the text, if it is one the reader keeps as written,
// reads as far as its end: the reader reads an entity up to a semicolon,
// across tags too, and gives up at a space, or at a tenth character (which
// it reads all the same; at the end of the text there is none).
bool entityReachesEnd(QStringView text) {
    for (qsizetype at = text.size() - 1; at >= 0 && at >= text.size() - 10; --at) {
        if (text[at] == u'&')
            return true;
        if (text[at] == u';' || text[at].isSpace())
            return false;
    }
    return false;
}

// The page as the tags past the cap leave it, built as the tags are read.
//
// The pictures past the cap come in runs: pictures with nothing between
// them that the reader builds a node of, only text and declarations.  Of a
// run, the first picture is replaced by the placeholder; so is the last,
// unless the run's pictures stand right next to each other, so that the node
// before whatever follows the run is as empty or as full as it was.  The
// pictures between them are cut out whole, and their text meets.  A page
// with a style sheet, though, may make a paragraph empty ("-qt-paragraph-
// type: empty"), of which the reader skips as many nodes as it has elements:
// there every picture past the cap is replaced, so that the nodes stay as
// many as they were.
class Cutter {
public:
    Cutter(const QString& html, Part part, int count) : html_(html), part_(part), count_(count) {}

    void take(Tag tag) {
        tag.begin += part_.from;
        tag.end += part_.from;
        switch (tag.kind) {
        case Tag::Declaration:
            return;
        case Tag::Opening:
            if (tag.element == Tag::Picture && ++seen_ > count_) {
                cut(tag);
                return;
            }
            endRun();
            styled_ = styled_ || tag.styles;
            if (tag.element != Tag::Other)
                lastLeafCut_ = false;
            return;
        case Tag::Closing: {
            // Right after a picture past the cap, a closing "</img>" gives
            // the empty node after the picture the picture's parent once
            // more, which it has: it changes nothing, and the run goes on.
            if (inRun_ && tag.element == Tag::Picture && tag.begin == lastCutEnd_) {
                from_ = tag.end;
                lastCutEnd_ = tag.end;
                return;
            }
            const bool rightAfterCut = inRun_;
            endRun();
            // A closing tag of an element that holds nothing is read as
            // closing the last such element, when it is the node before the
            // last one.
            if (!lastLeafCut_)
                return;
            if (tag.element == Tag::Picture && rightAfterCut) {
                replace(tag, ClosingText);
            } else if (tag.element == Tag::Picture) {
                makeClosable();
                replace(tag, ClosingPlaceholder);
            } else if (tag.element == Tag::LineBreak) {
                replace(tag, IgnoredClosing);
            }
            return;
        }
        }
    }

    QString result() {
        if (!cutting_)
            return html_;
        endRun();
        kept_ += QStringView(html_).mid(from_);
        // The reader keeps the marker of Qt 3's rich text for a fragment when
        // the page holds it anywhere; one that stood only inside a tag
        // replaced goes before the fragment, where it is not read.
        if (part_.cut && !kept_.contains(Qt3Marker) && html_.contains(Qt3Marker))
            kept_.prepend(Qt3Marker);
        return std::move(kept_);
    }

private:
    void cut(const Tag& tag) {
        if (inRun_ && !styled_) {
            settleAsCutOut();
            nextToLast_ = nextToLast_ && tag.begin == lastCutEnd_;
            copyTo(tag.begin);
            pending_ = true;
        } else {
            endRun();
            copyTo(tag.begin);
            placeholder();
            inRun_ = true;
            nextToLast_ = true;
        }
        from_ = tag.end;
        lastCutEnd_ = tag.end;
        lastLeafCut_ = true;
    }

    // The last picture of a run, now that the run is over.
    void endRun() {
        if (pending_) {
            if (nextToLast_)
                settleAsCutOut();
            else
                placeholder();
        }
        pending_ = false;
        inRun_ = false;
    }

    // A picture cut out whole, where the page as kept so far ends.  Between
    // two tags there is only text, so the text on either side meets.  Only an
    // entity can read across the cut: one that ran into the picture and was
    // kept as written.  A space in the cut ends it there as before.
    void settleAsCutOut() {
        // Where nothing was kept since the last tag put in or the last space,
        // no entity reads so far.
        if (pending_ && kept_.size() != endsSafely_ &&
            entityReachesEnd(QStringView(kept_).mid(part_.from))) {
            kept_ += u' ';
            endsSafely_ = kept_.size();
        }
        pending_ = false;
    }

    void placeholder() {
        placeholderAt_ = kept_.size();
        kept_ += Placeholder;
        endsSafely_ = kept_.size();
        placeholderClosable_ = false;
    }

    void makeClosable() {
        if (placeholderClosable_)
            return;
        kept_.replace(placeholderAt_, Placeholder.size(), ClosablePlaceholder);
        placeholderClosable_ = true;
        endsSafely_ = -1;
    }

    void replace(const Tag& tag, QLatin1String with) {
        copyTo(tag.begin);
        kept_ += with;
        endsSafely_ = kept_.size();
        from_ = tag.end;
    }

    void copyTo(qsizetype at) {
        if (!cutting_) {
            kept_.reserve(html_.size());
            cutting_ = true;
        }
        if (at > from_)
            kept_ += QStringView(html_).mid(from_, at - from_);
    }

    const QString& html_;
    const Part part_;
    const int count_;
    int seen_ = 0;
    // Whether the page has brought a style sheet so far.
    bool styled_ = false;

    QString kept_;
    bool cutting_ = false;
    qsizetype endsSafely_ = -1;
    qsizetype from_ = 0; // of the page, what is not yet in kept_

    // The run of pictures past the cap being read, and its last picture so
    // far, which ends kept_ until the run is over.
    bool inRun_ = false;
    bool pending_ = false;
    bool nextToLast_ = true;
    qsizetype lastCutEnd_ = 0;

    // Whether the last element read that holds nothing was a picture past
    // the cap, and where its placeholder (or its run's last one) stands.
    bool lastLeafCut_ = false;
    qsizetype placeholderAt_ = 0;
    bool placeholderClosable_ = false;
};

} // namespace

QString withPicturesUpTo(const QString& html, int count) {
    const Part part = readPart(html);
    Cutter cutter(html, part, count);
    TagReader reader(QStringView(html).mid(part.from, part.to - part.from));
    for (Tag tag; reader.next(tag);)
        cutter.take(tag);
    return cutter.result();
}

} // namespace pagehtml
