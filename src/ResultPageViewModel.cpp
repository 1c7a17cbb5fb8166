#include "ResultPageViewModel.h"

#include <QDebug>

#include <algorithm>

#include "LegacyRandom.h"
#include "ResultViewModel.h"

namespace {

// Each pick reseeds from the clock plus its index, so picks made within one
// second repeat, and the next draws continue the last pick's sequence.
template<typename T>
QList<T *> pickDistinct(QList<T *> pool, int count)
{
    QList<T *> picked;
    for (int i = 0; i < count && !pool.isEmpty(); ++i) {
        LegacyRandom::seed(LegacyRandom::clockSeconds() + uint(i));
        picked.append(pool.takeAt(LegacyRandom::draw() % pool.size()));
    }
    return picked;
}

}

ResultPageViewModel::ResultPageViewModel()
{
    const int count = LegacyRandom::draw() % 5;
    const QList<ITool *> tools = pickDistinct(m_toolRepository.getAll(), count);
    const QList<IMaterial *> materials = pickDistinct(m_materialRepository.getAll(), count);

    // The remaining share shrinks with every match, so the matches of one
    // list add up to less than 100 and the divisor never reaches zero.
    int remaining = 100;
    int offset = 0;
    for (int i = 0; i < count; ++i) {
        const int match = LegacyRandom::draw() % (remaining / count);
        remaining -= match;
        qDebug() << i;
        // Both catalogues are far larger than the count; should one ever run
        // short, a row without a pick of its own is left out.
        if (match > 0 && i < tools.size() && i < materials.size())
            m_results.append(new ResultViewModel(match, offset, tools.at(i), materials.at(i)));
        offset += match;
    }
    std::stable_sort(m_results.begin(), m_results.end(), [](QObject *a, QObject *b) {
        return static_cast<ResultViewModel *>(a)->match() > static_cast<ResultViewModel *>(b)->match();
    });
    qDebug() << tools.size();
    qDebug() << materials.size();
}

ResultPageViewModel::~ResultPageViewModel()
{
    qDeleteAll(m_results);
}

QList<QObject *> ResultPageViewModel::results() const
{
    return m_results;
}

QByteArray ResultPageViewModel::data() const
{
    return m_data;
}

void ResultPageViewModel::setData(const QByteArray &data)
{
    m_data = data;
    emit dataChanged();
}

bool ResultPageViewModel::isEmpty() const
{
    return m_results.isEmpty();
}
