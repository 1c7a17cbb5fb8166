#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include "MaterialRepository.h"
#include "ToolRepository.h"

// Draws up to four random matches of a tool and a material when it is
// created and keeps them, highest match first, until it is destroyed. The
// count of matches continues the thread's generator as the matching page
// left it; the picks are seeded from the clock.
class ResultPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> results READ results CONSTANT)
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)

public:
    // The catalogue's size, which the pages read as ResultPageViewModel.ToolCount
    // without creating one.
    enum Catalogue { ToolCount = ToolRepository::toolCount };
    Q_ENUM(Catalogue)

    ResultPageViewModel();
    ~ResultPageViewModel() override;

    // ResultViewModel rows, owned by this object.
    QList<QObject *> results() const;
    // Kept for the page; plays no part in the results.
    QByteArray data() const;
    void setData(const QByteArray &data);
    bool isEmpty() const;

signals:
    void dataChanged();

private:
    ToolRepository m_toolRepository;
    MaterialRepository m_materialRepository;
    QList<QObject *> m_results;
    QByteArray m_data;
};
