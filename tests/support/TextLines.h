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

// The pixel size the text is drawn at: its font's, or for a text that fits
// its font to its box, the size whose lines take the height Qt laid out.
int drawnPixelSize(QQuickItem *text);

// The text's lines as Qt lays them out; empty with *fault set when they
// cannot be reproduced.
QStringList lines(QQuickItem *text, QString *fault);

// Empty when the text shows whole and reads well, else what is wrong: a
// text cut off or faded out (unless it is one word, without a space or a
// hyphen, wider than the whole line of its page), a line that starts
// inside a word (but one wider than the line), a number whose unit went to the next line, or a line that
// starts with a separator.
QString fault(QQuickItem *text, qreal wholeLine);

} // namespace TextLines
