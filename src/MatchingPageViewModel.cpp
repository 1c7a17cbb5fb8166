#include "MatchingPageViewModel.h"

#include <QDebug>
#include <QtEndian>

#include "InvariantDivisor.h"
#include "LegacyRandom.h"

MatchingPageViewModel::MatchingPageViewModel() = default;

QByteArray MatchingPageViewModel::data() const
{
    return m_data;
}

void MatchingPageViewModel::setData(const QByteArray &data)
{
    m_data = data;
    LegacyRandom::seed(seedFor(m_data));
    const int delaySeconds = LegacyRandom::draw() % 3 + 2;
    qDebug() << delaySeconds;
    startTimer(delaySeconds * 1000, Qt::CoarseTimer);
    emit dataChanged();
}

quint32 MatchingPageViewModel::seedFor(const QByteArray &data)
{
    const int wordCount = data.size() / 4;
    if (wordCount == 0)
        return 0;
    // The recording can be tens of megabytes and this runs on the GUI
    // thread, so the per-word division is a multiply and shifts.
    const InvariantDivisor divisor{quint32(wordCount)};
    const uchar *word = reinterpret_cast<const uchar *>(data.constData());
    const uchar *const end = word + wordCount * 4;
    quint32 sum = 0;
    for (; word != end; word += 4)
        sum += divisor.divide(qFromLittleEndian<quint32>(word));
    return sum;
}

void MatchingPageViewModel::timerEvent(QTimerEvent *)
{
    emit analyzeComplete();
}
