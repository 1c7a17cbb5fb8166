#include "TextLines.h"

#include <QMetaObject>

#include <QRegularExpression>
#include <QVector>
#include <QTextLayout>

#include <cmath>

namespace {

struct Layout
{
    QList<int> starts;
    qreal height = 0;
};

QString shownText(QQuickItem *text)
{
    QString shown = text->property("text").toString();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

qreal lineWidth(QQuickItem *text)
{
    return text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
}

Layout layOut(QQuickItem *text, int pixelSize, int maximumLines, qreal slack = 0)
{
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(pixelSize);
    QTextLayout layout(shownText(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    option.setUseDesignMetrics(text->property("renderType").toInt() == 0);
    layout.setTextOption(option);
    const qreal width = lineWidth(text) + slack;
    Layout laidOut;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && laidOut.starts.size() < maximumLines;
         line = layout.createLine()) {
        if (option.wrapMode() != QTextOption::NoWrap)
            line.setLineWidth(width);
        laidOut.starts << line.textStart();
        laidOut.height += line.height();
    }
    layout.endLayout();
    return laidOut;
}

int maximumLines(QQuickItem *text)
{
    const int lines = text->property("maximumLineCount").toInt();
    return lines > 0 ? lines : INT_MAX;
}

} // namespace

qreal TextLines::naturalWidth(const QString &words, const QFont &font)
{
    QTextLayout layout(words, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

namespace {

using TextLines::naturalWidth;

// A text with nowhere to break, neither a space nor a hyphen, that is
// wider than the whole line its page or cover has: only fading shows it.
bool oneWordTooWide(QQuickItem *text, qreal wholeLine)
{
    const QString words = text->property("text").toString().trimmed();
    static const QRegularExpression breaks(QStringLiteral("[ \\t\\n\\x{2028}]|-(?!\\x{2060})"));
    if (words.contains(breaks))
        return false;
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(TextLines::drawnPixelSize(text));
    return naturalWidth(words, font) > wholeLine;
}

// Which characters of the text belong to one of the names (the word
// joiners the pages put into a name disregarded).
QVector<bool> nameMask(const QString &text, const QStringList &names)
{
    QString plain;
    QVector<int> at;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QChar(0x2060)) {
            plain += text.at(i);
            at << i;
        }
    }
    QVector<bool> mask(text.size(), false);
    for (const QString &name : names) {
        for (int found = plain.indexOf(name); found >= 0 && !name.isEmpty(); found = plain.indexOf(name, found + 1)) {
            for (int i = at.at(found); i <= at.at(found + name.size() - 1); ++i)
                mask[i] = true;
        }
    }
    return mask;
}

// Running text may break after a hyphen ("Double-insulated", "4-stegs"),
// at a soft hyphen or at a zero-width space; a name never breaks inside
// ("B18/55-F1", "5,2-Plus").
bool breakAllowed(const QString &text, int start, const QVector<bool> &inName)
{
    if (inName.at(start - 1) && inName.at(start))
        return false;
    const QChar before = text.at(start - 1);
    return before == QChar(0x00AD) || before == QChar(0x200B) || before == QLatin1Char('-')
            || before == QChar(0x2010) || before == QChar(0x2013);
}

// The word the line break at start falls in is wider than the whole line
// of its page: it cannot but break inside.
bool tooWideForALine(QQuickItem *text, const QString &shown, int start, const QVector<bool> &inName,
                     qreal wholeLine)
{
    int first = start, last = start;
    while (first > 0 && !shown.at(first - 1).isSpace() && !breakAllowed(shown, first, inName))
        --first;
    while (last < shown.size() && !shown.at(last).isSpace() && !(last > start && breakAllowed(shown, last, inName)))
        ++last;
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(TextLines::drawnPixelSize(text));
    return naturalWidth(shown.mid(first, last - first), font) > wholeLine;
}

// The units the pages and the catalogue write after a number, in every
// language, the seconds of the countdown among them.
bool isUnit(QString word)
{
    static const QRegularExpression trailing(QStringLiteral("[.,;:!?)»\"]+$"));
    word.remove(trailing);
    static const QStringList units = {
        "%", "°", "°C", "V", "W", "kW", "A", "Ah", "mAh", "J", "Nm", "Hz", "dB", "dB(A)", "g", "kg", "Kg",
        "mm", "cm", "m", "km", "oz", "s", "sek", "min", "h", "bar", "l",
        "В", "Вт", "кВт", "А", "Ач", "Дж", "Нм", "Гц", "дБ", "дБ(А)", "г", "кг", "мм", "см", "м", "км",
        "унц", "унций", "с", "сек", "мин", "ч", "бар", "л",
    };
    if (units.contains(word))
        return true;
    static const QRegularExpression perTime(
            QStringLiteral("^\\S+/(min|мин|s|с|h|ч)$|^(sekun|secon|Sekunde|sekund|секунд)"),
            QRegularExpression::UseUnicodePropertiesOption);
    return perTime.match(word).hasMatch();
}

QString around(const QString &text, int start)
{
    return text.left(start).trimmed().section(QLatin1Char(' '), -2) + QStringLiteral(" / ")
            + text.mid(start).section(QLatin1Char(' '), 0, 1);
}

} // namespace

int TextLines::drawnPixelSize(QQuickItem *text)
{
    const int size = text->property("font").value<QFont>().pixelSize();
    if (text->property("fontSizeMode").toInt() == 0)
        return size;
    const qreal height = text->property("contentHeight").toReal();
    const int lines = text->property("lineCount").toInt();
    const int smallest = std::max(1, text->property("minimumPixelSize").toInt());
    for (int candidate = size; candidate >= smallest; --candidate) {
        const Layout laidOut = layOut(text, candidate, maximumLines(text));
        if (laidOut.starts.size() == lines && std::abs(laidOut.height - height) < 1)
            return candidate;
    }
    return size;
}

QStringList TextLines::lines(QQuickItem *text, QString *fault)
{
    const QString shown = shownText(text);
    int drawn = text->property("lineCount").toInt();
    Layout laidOut = layOut(text, drawnPixelSize(text), maximumLines(text));
    if (laidOut.starts.size() != drawn) {
        // Qt may hold a layout from before the text's last resize until its
        // next polish: the count of a fresh one is what the user sees.
        QMetaObject::invokeMethod(text, "doLayout");
        drawn = text->property("lineCount").toInt();
    }
    // A text as wide as its line fits or not by a rounding that differs
    // between processors: within a pixel either way, Qt's count holds.
    for (const qreal slack : { 1.0, -1.0 }) {
        if (laidOut.starts.size() == drawn)
            break;
        laidOut = layOut(text, drawnPixelSize(text), maximumLines(text), slack);
    }
    // One line that Qt drew within its box, as the caller has checked, has
    // no break to judge: however our layout disagrees, the user sees it whole.
    if (laidOut.starts.size() != drawn && drawn == 1)
        return { shown };
    if (laidOut.starts.size() != drawn) {
        *fault = QStringLiteral("laid out again in %1 lines, not the %2 Qt drew").arg(laidOut.starts.size()).arg(drawn);
        return {};
    }
    QStringList lines;
    for (int i = 0; i < laidOut.starts.size(); ++i) {
        const int end = i + 1 < laidOut.starts.size() ? laidOut.starts.at(i + 1) : shown.size();
        lines << shown.mid(laidOut.starts.at(i), end - laidOut.starts.at(i));
    }
    return lines;
}

QString TextLines::fault(QQuickItem *text, qreal wholeLine, const QStringList &names)
{
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const bool elided = text->property("truncated").toBool();
    if (elided || width > text->width() + 1 || height > text->height() + 1) {
        if (oneWordTooWide(text, wholeLine))
            return QString();
        return QStringLiteral("is %1: %2x%3 in %4x%5")
                .arg(elided ? QStringLiteral("elided") : QStringLiteral("cut off or fades out"))
                .arg(width).arg(height).arg(text->width()).arg(text->height());
    }

    QString layoutFault;
    const QStringList laidOut = lines(text, &layoutFault);
    if (!layoutFault.isEmpty())
        return layoutFault;
    const QString shown = shownText(text);
    const QVector<bool> inName = nameMask(shown, names);
    int start = 0;
    for (int i = 0; i < laidOut.size(); start += laidOut.at(i).size(), ++i) {
        if (i == 0)
            continue;
        if (!shown.at(start - 1).isSpace() && !shown.at(start).isSpace() && !breakAllowed(shown, start, inName)
                && !tooWideForALine(text, shown, start, inName, wholeLine))
            return QStringLiteral("breaks a word: ") + around(shown, start);
        const QString before = shown.left(start).trimmed();
        const QString after = shown.mid(start).trimmed();
        if (!before.isEmpty() && before.at(before.size() - 1).isDigit()
                && isUnit(after.section(QRegularExpression(QStringLiteral("\\s")), 0, 0)))
            return QStringLiteral("puts a number and its unit on two lines: ") + around(shown, start);
        if (after.startsWith(QChar(0x00B7)))
            return QStringLiteral("starts a line with a separator: ") + around(shown, start);
    }
    return QString();
}
