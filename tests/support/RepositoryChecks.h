#pragma once

// Checks shared by the tool and the material repository: both lend out
// parentless, read-only objects that they alone own.

#include <QHash>
#include <QMetaProperty>
#include <QSet>
#include <QTest>

#include <memory>

namespace RepositoryChecks {

inline QStringList ownPropertyNames(const QMetaObject *meta)
{
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}

template <typename T>
int distinctCount(const QList<T *> &items)
{
    QSet<QObject *> distinct;
    for (T *item : items)
        distinct.insert(item);
    return distinct.size();
}

// Every item is an object of the interface's own meta-object: constant,
// read-only text properties in the given order and nothing else.
template <typename Repository>
void verifyItems(const char *className, const QStringList &properties, int count)
{
    Repository repository;
    const auto items = repository.getAll();
    QCOMPARE(items.size(), count);
    QCOMPARE(distinctCount(items), count);

    for (auto *item : items) {
        QVERIFY(item);
        QVERIFY(!item->parent());
        const QMetaObject *meta = item->metaObject();
        QCOMPARE(meta->className(), className);
        QVERIFY(item->inherits(className));
        QCOMPARE(meta->superClass(), &QObject::staticMetaObject);
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        QCOMPARE(ownPropertyNames(meta), properties);

        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            QCOMPARE(property.type(), QVariant::String);
            QVERIFY(property.isReadable());
            QVERIFY(property.isConstant());
            QVERIFY(!property.isWritable());
            QVERIFY(!property.isResettable());
            QVERIFY(!property.hasNotifySignal());
            QVERIFY(!property.isFinal());
            QVERIFY(property.isDesignable() && property.isScriptable() && property.isStored());

            const QVariant before = property.read(item);
            QVERIFY(!before.toString().isEmpty());
            QVERIFY(!property.write(item, QStringLiteral("changed")));
            QVERIFY(!item->setProperty(property.name(), QStringLiteral("changed")));
            QCOMPARE(property.read(item), before);
        }
    }
}

// getAll lends the same objects every time, as a shared list that callers
// may change without touching the repository; no two repositories share one.
template <typename Repository>
void verifyLending(int count)
{
    Repository repository;
    const auto first = repository.getAll();
    auto second = repository.getAll();
    QCOMPARE(second, first);
    QVERIFY(second.isSharedWith(first));

    second.removeFirst();
    second.removeLast();
    std::swap(second[0], second[1]);
    QCOMPARE(repository.getAll(), first);
    second.clear();
    QCOMPARE(repository.getAll().size(), count);

    Repository other;
    const auto others = other.getAll();
    QCOMPARE(others.size(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY(!first.contains(others.at(i)));
        const QMetaObject *meta = others.at(i)->metaObject();
        for (int p = meta->propertyOffset(); p < meta->propertyCount(); ++p)
            QCOMPARE(meta->property(p).read(others.at(i)), meta->property(p).read(first.at(i)));
    }
}

// Destroying a repository destroys each of its objects exactly once and
// leaves other repositories' objects alone.
template <typename Repository>
void verifyDestruction(int count)
{
    QHash<QObject *, int> destroyed; // outlives both repositories
    Repository bystander;
    for (auto *item : bystander.getAll())
        QObject::connect(item, &QObject::destroyed, [&destroyed, item] { ++destroyed[item]; });

    auto repository = std::make_unique<Repository>();
    const auto items = repository->getAll();
    for (auto *item : items)
        QObject::connect(item, &QObject::destroyed, [&destroyed, item] { ++destroyed[item]; });
    repository.reset();

    QCOMPARE(destroyed.size(), count);
    for (auto *item : items)
        QCOMPARE(destroyed.value(item), 1);
}

} // namespace RepositoryChecks
