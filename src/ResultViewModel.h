#pragma once

#include <QObject>

class IMaterial;
class ITool;

// One match of the result list. The tool and the material are borrowed from
// the repositories of the result page that made the row.
class ResultViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int match READ match CONSTANT)
    Q_PROPERTY(int offset READ offset CONSTANT)
    Q_PROPERTY(QObject *tool READ tool CONSTANT)
    Q_PROPERTY(QObject *material READ material CONSTANT)

public:
    ResultViewModel(int match, int offset, ITool *tool, IMaterial *material);

    int match() const;
    // Sum of the matches drawn before this row, in drawing order.
    int offset() const;
    QObject *tool() const;
    QObject *material() const;

private:
    const int m_match;
    const int m_offset;
    ITool *const m_tool;
    IMaterial *const m_material;
};
