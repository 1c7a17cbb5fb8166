#include "MatchingPageViewModel.h"

#include <QDebug>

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
    // thread, so the per-word division is a multiply, an add and a shift.
    const InvariantDivisor divisor{quint32(wordCount)};
    return quint32(divisor.sumOfQuotients(reinterpret_cast<const uchar *>(data.constData()), wordCount));
}

void MatchingPageViewModel::timerEvent(QTimerEvent *)
{
    emit analyzeComplete();
}
