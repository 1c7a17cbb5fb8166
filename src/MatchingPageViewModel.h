#pragma once

#include <QByteArray>
#include <QObject>

// Simulates an analysis of the recorded bytes: every write of data starts
// one more repeating timer of 2, 3 or 4 seconds, drawn from a generator
// seeded by the bytes, and every tick reports the analysis complete.
class MatchingPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)

public:
    MatchingPageViewModel();

    QByteArray data() const;
    void setData(const QByteArray &data);

    // Sum of the little-endian unsigned 32-bit words, each divided by the
    // number of words; trailing bytes that make no whole word are ignored.
    static quint32 seedFor(const QByteArray &data);

signals:
    void dataChanged();
    void analyzeComplete();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QByteArray m_data;
};
