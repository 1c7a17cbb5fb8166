#pragma once

#include <QFont>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// How a Qt Quick text reads, line by line: its lines laid out again with
// QTextLayout in its font, width and wrap mode, and held against the line
// count Qt itself laid out, so that a check never reasons about lines Qt
// did not draw.
namespace TextLines {

// The width of the words on one line in that font.
qreal naturalWidth(const QString &words, const QFont &font);

// The pixel size the text is drawn at: its font's, or for a text that fits
// its font to its box, the size whose lines take the height Qt laid out.
int drawnPixelSize(QQuickItem *text);

// The lines of a text that Qt drew within its box, as Qt lays them out;
// empty with *fault set when they cannot be reproduced.
QStringList lines(QQuickItem *text, QString *fault);

// Empty when the text shows whole and reads well, else what is wrong: a
// text cut off, faded out or elided (unless it is one word, without a
// space or a hyphen, wider than the whole line of its page), a line that
// starts inside a word (but one wider than the whole line; running text may
// break after a hyphen, none of the names inside), a number whose unit
// went to the next line, or a line that starts with a separator.
QString fault(QQuickItem *text, qreal wholeLine, const QStringList &names);

} // namespace TextLines
