#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "SilicaStandIn.h"

// Nothing the pages use can be missing on the phone: every type, property,
// signal, function and enum value that the desktop's Sailfish.Silica declares
// exists in the phone's module with the same kind, and so does every Theme
// member and enum value that the pages name. The phone's module is described
// by the reference beside the project (../shared/silica-api: qmldir,
// qml-types.txt, plugins.qmltypes).
class tst_PhoneUiApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStandInTypeExistsOnThePhone();
    void everyStandInMemberExistsOnThePhone();
    void everyNameThePagesUseExistsOnThePhone();
    void aWrongNameIsFound();
};

namespace {

enum class Kind { Property, Signal, Function };

QString kindName(Kind kind)
{
    return kind == Kind::Property ? QStringLiteral("property")
         : kind == Kind::Signal ? QStringLiteral("signal") : QStringLiteral("function");
}

struct Type
{
    QString base;
    bool singleton = false;
    QHash<QString, Kind> members;
    QMap<QString, int> enumValues;
};

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

const QRegularExpression QuotedName(QString::fromUtf8(R"re(name:\s*"([^"]+)")re"));

// The phone's module as the reference gives it.
struct Reference
{
    QHash<QString, Type> qmlTypes;       // by name: the module's QML files
    QHash<QString, bool> qmldirTypes;    // name -> singleton
    QHash<QString, Type> cppTypes;       // by C++ name
    QHash<QString, QString> exports;     // "Sailfish.Silica/Name" or ".private/Name" -> C++ name

    void load(const QString &dir)
    {
        const QRegularExpression qmldirLine(QString::fromUtf8(R"re(^(singleton\s+)?(\w+)\s+1\.0\s+\w+\.qml$)re"));
        for (const QString &line : readLines(dir + QStringLiteral("/qmldir"))) {
            const auto m = qmldirLine.match(line.trimmed());
            if (m.hasMatch())
                qmldirTypes.insert(m.captured(2), !m.captured(1).isEmpty());
        }

        const QRegularExpression header(QString::fromUtf8(R"re(^(\w+) 1\.0\s+\(inherits ([\w.]+)\))re"));
        const QRegularExpression member(QString::fromUtf8(
            R"re(^\s+(?:default\s+)?(?:readonly\s+)?(property|signal|function)\s+(?:\S+\s+)?(\w+)\s*(?:\(.*)?$)re"));
        QString current;
        for (const QString &line : readLines(dir + QStringLiteral("/qml-types.txt"))) {
            const auto h = header.match(line);
            if (h.hasMatch()) {
                current = h.captured(1);
                qmlTypes[current].base = h.captured(2);
                continue;
            }
            const auto m = member.match(line);
            if (m.hasMatch() && !current.isEmpty())
                qmlTypes[current].members.insert(m.captured(2), kindOf(m.captured(1)));
        }

        loadQmlTypes(dir + QStringLiteral("/plugins.qmltypes"));
    }

    static Kind kindOf(const QString &word)
    {
        return word == QLatin1String("property") ? Kind::Property
             : word == QLatin1String("signal") ? Kind::Signal : Kind::Function;
    }

    // The type information's simple block format, a line at a time.
    void loadQmlTypes(const QString &path)
    {
        const QRegularExpression open(QString::fromUtf8(R"re(^(\w+)\s*\{(.*)$)re"));
        const QRegularExpression exported(QString::fromUtf8(R"re("(Sailfish\.Silica(?:\.private)?/\w+) [\d.]+")re"));
        const QRegularExpression value(QString::fromUtf8(R"re(^"(\w+)":\s*(-?\d+))re"));
        QStringList blocks;
        Type type;
        QString typeName;
        bool named = false;
        for (const QString &raw : readLines(path)) {
            const QString line = raw.trimmed();
            const auto o = open.match(line);
            if (o.hasMatch()) {
                const QString kind = o.captured(1);
                if (o.captured(2).contains(QLatin1Char('}'))) {
                    addMember(type, kind, QuotedName.match(o.captured(2)).captured(1));
                    continue;
                }
                blocks << kind;
                named = false;
                if (kind == QLatin1String("Component")) {
                    type = Type();
                    typeName.clear();
                }
                continue;
            }
            if (line.startsWith(QLatin1String("values:"))) {
                blocks << QStringLiteral("values");
                continue;
            }
            if (line.startsWith(QLatin1Char('}'))) {
                if (!blocks.isEmpty() && blocks.takeLast() == QLatin1String("Component") && !typeName.isEmpty())
                    cppTypes.insert(typeName, type);
                continue;
            }
            const QString block = blocks.isEmpty() ? QString() : blocks.last();
            if (block == QLatin1String("Component")) {
                if (line.startsWith(QLatin1String("name:")))
                    typeName = QuotedName.match(line).captured(1);
                else if (line.startsWith(QLatin1String("prototype:")))
                    type.base = line.section(QLatin1Char('"'), 1, 1);
                else if (line.startsWith(QLatin1String("isSingleton: true")))
                    type.singleton = true;
                for (auto it = exported.globalMatch(line); it.hasNext();)
                    exports.insert(it.next().captured(1), typeName);
            } else if (block == QLatin1String("values")) {
                const auto v = value.match(line);
                if (v.hasMatch())
                    type.enumValues.insert(v.captured(1), v.captured(2).toInt());
            } else if (!named && line.startsWith(QLatin1String("name:"))) {
                addMember(type, block, QuotedName.match(line).captured(1));
                named = true;
            }
        }
    }

    static void addMember(Type &type, const QString &kind, const QString &name)
    {
        if (kind == QLatin1String("Property"))
            type.members.insert(name, Kind::Property);
        else if (kind == QLatin1String("Signal"))
            type.members.insert(name, Kind::Signal);
        else if (kind == QLatin1String("Method"))
            type.members.insert(name, Kind::Function);
    }
};

// The reference leaves out the module's private QML types; ListItem's base
// is a BackgroundItem, as the platform's documentation of ListItem says.
const QHash<QString, QString> UnlistedBases { { QStringLiteral("ViewItem"), QStringLiteral("BackgroundItem") } };

// Qt Quick's own types, where a chain of bases ends.
const QHash<QString, QString> QtQuickTypes {
    { QStringLiteral("QQuickItem"), QStringLiteral("Item") },
    { QStringLiteral("QQuickMouseArea"), QStringLiteral("MouseArea") },
    { QStringLiteral("QQuickText"), QStringLiteral("Text") },
    { QStringLiteral("QQuickRectangle"), QStringLiteral("Rectangle") },
    { QStringLiteral("QQuickImageBase"), QStringLiteral("Image") },
    { QStringLiteral("QQuickFlickable"), QStringLiteral("Flickable") },
    { QStringLiteral("QObject"), QStringLiteral("QtObject") },
};

// Where a name of the phone's module can be found: its QML files, its C++
// types and the Qt Quick types they build on.
class PhoneModule
{
public:
    explicit PhoneModule(const Reference &reference)
        : m_reference(reference)
    {
    }

    // Empty when the member exists with that kind, else what is wrong.
    QString check(const QString &typeName, const QString &member, Kind kind)
    {
        QString base = typeName;
        bool viaQml = m_reference.qmlTypes.contains(typeName);
        QSet<QString> seen;
        while (!base.isEmpty() && !seen.contains(base)) {
            seen.insert(base);
            Type type;
            if (viaQml && m_reference.qmlTypes.contains(base)) {
                type = m_reference.qmlTypes.value(base);
            } else if (const QString cpp = cppName(base); !cpp.isEmpty()) {
                type = m_reference.cppTypes.value(cpp);
            } else if (UnlistedBases.contains(base)) {
                type.base = UnlistedBases.value(base);
            } else {
                return checkQtQuick(base, member, kind, typeName);
            }
            if (type.members.contains(member)) {
                const Kind actual = type.members.value(member);
                return actual == kind ? QString()
                                      : QStringLiteral("%1.%2 is a %3 on the phone, not a %4")
                                            .arg(typeName, member, kindName(actual), kindName(kind));
            }
            base = type.base.startsWith(QLatin1String("Private.")) ? type.base.mid(8) : type.base;
            viaQml = true;
        }
        return QStringLiteral("%1.%2 does not exist on the phone").arg(typeName, member);
    }

    QString cppName(const QString &name) const
    {
        if (m_reference.cppTypes.contains(name))
            return name;
        for (const QString &module : { QStringLiteral("Sailfish.Silica/"), QStringLiteral("Sailfish.Silica.private/") }) {
            const QString cpp = m_reference.exports.value(module + name);
            if (!cpp.isEmpty())
                return cpp;
        }
        return {};
    }

private:
    QString checkQtQuick(const QString &base, const QString &member, Kind kind, const QString &typeName)
    {
        const QString qmlName = QtQuickTypes.value(base, base);
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick 2.6\n%1 {}\n").arg(qmlName).toUtf8(), QUrl());
        QScopedPointer<QObject> object(component.create());
        if (!object)
            return QStringLiteral("%1.%2: base %3 unknown").arg(typeName, member, base);
        const QMetaObject *meta = object->metaObject();
        if (meta->indexOfProperty(qPrintable(member)) >= 0)
            return kind == Kind::Property ? QString() : QStringLiteral("%1.%2 is a property on the phone").arg(typeName, member);
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != member.toUtf8())
                continue;
            const Kind actual = method.methodType() == QMetaMethod::Signal ? Kind::Signal : Kind::Function;
            return actual == kind ? QString()
                                  : QStringLiteral("%1.%2 is a %3 on the phone").arg(typeName, member, kindName(actual));
        }
        return QStringLiteral("%1.%2 does not exist on the phone").arg(typeName, member);
    }

    const Reference &m_reference;
    QQmlEngine m_engine;
};

// A QML file of the stand-in: its base type and what it declares at its top.
Type parseStandIn(const QString &text)
{
    Type type;
    const QRegularExpression root(QString::fromUtf8(R"re(^(\w+)\s*\{)re"));
    const QRegularExpression member(QString::fromUtf8(
        R"re(^\s*(?:default\s+)?(?:readonly\s+)?(property|signal|function)\s+(?:[\w<>.]+\s+)?(\w+)\b)re"));
    const QRegularExpression enumStart(QString::fromUtf8(R"re(^\s*enum\s+\w+\s*\{)re"));
    const QRegularExpression enumValue(QString::fromUtf8(R"re((\w+)\s*=\s*(-?\d+))re"));
    int depth = 0;
    bool inEnum = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (depth == 0 && type.base.isEmpty()) {
            const auto r = root.match(line);
            if (r.hasMatch())
                type.base = r.captured(1);
        } else if (depth == 1 || inEnum) {
            if (inEnum || enumStart.match(line).hasMatch()) {
                inEnum = true;
                const QString values = line.section(QLatin1Char('{'), inEnum && line.contains(QLatin1Char('{')) ? 1 : 0);
                for (auto it = enumValue.globalMatch(values); it.hasNext();) {
                    const auto v = it.next();
                    type.enumValues.insert(v.captured(1), v.captured(2).toInt());
                }
                if (line.contains(QLatin1Char('}')))
                    inEnum = false;
            } else {
                const auto m = member.match(line);
                if (m.hasMatch() && !m.captured(2).startsWith(QLatin1Char('_')))
                    type.members.insert(m.captured(2), Reference::kindOf(m.captured(1)));
            }
        }
        depth += line.count(QLatin1Char('{')) - line.count(QLatin1Char('}'));
    }
    return type;
}

QStringList checkMembers(PhoneModule &phone, const Reference &reference, const QString &typeName, const Type &standIn)
{
    QStringList problems;
    for (auto it = standIn.members.cbegin(); it != standIn.members.cend(); ++it) {
        const QString problem = phone.check(typeName, it.key(), it.value());
        if (!problem.isEmpty())
            problems << problem;
    }
    const QString cpp = phone.cppName(typeName);
    for (auto it = standIn.enumValues.cbegin(); it != standIn.enumValues.cend(); ++it) {
        const QMap<QString, int> values = reference.cppTypes.value(cpp).enumValues;
        if (!values.contains(it.key()) || values.value(it.key()) != it.value())
            problems << QStringLiteral("%1.%2 = %3 is not an enum value on the phone").arg(typeName, it.key()).arg(it.value());
    }
    return problems;
}

const QString ReferenceDir = QStringLiteral(SONVIK_SOURCE_DIR "/../shared/silica-api");
const QString StandInDir = QStringLiteral(SONVIK_SOURCE_DIR "/sailfish-standin/silica/Sailfish/Silica");

Reference g_reference;

QHash<QString, bool> standInTypes()
{
    QHash<QString, bool> types;
    const QRegularExpression line(QString::fromUtf8(R"re(^(singleton\s+)?(\w+)\s+1\.0\s+\w+\.qml$)re"));
    for (const QString &text : readLines(StandInDir + QStringLiteral("/qmldir"))) {
        const auto m = line.match(text.trimmed());
        if (m.hasMatch())
            types.insert(m.captured(2), !m.captured(1).isEmpty());
    }
    for (const SilicaStandIn::NativeType &type : SilicaStandIn::nativeTypes())
        types.insert(QString::fromLatin1(type.name), type.singleton);
    return types;
}

// A native type of the stand-in: what its class declares beyond QObject.
Type nativeStandIn(const QString &name)
{
    Type type;
    for (const SilicaStandIn::NativeType &native : SilicaStandIn::nativeTypes()) {
        if (name != QLatin1String(native.name))
            continue;
        const QMetaObject *meta = native.metaObject;
        type.base = QStringLiteral("QObject");
        type.singleton = native.singleton;
        // A property's change signal is the property's, as QML declares it.
        QSet<int> notifiers;
        // As in a QML file, a name beginning with "_" is the stand-in's own.
        const auto isPrivate = [](const char *name) { return name[0] == '_'; };
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            notifiers.insert(meta->property(i).notifySignalIndex());
            if (!isPrivate(meta->property(i).name()))
                type.members.insert(QString::fromLatin1(meta->property(i).name()), Kind::Property);
        }
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.access() == QMetaMethod::Public && !notifiers.contains(i) && !isPrivate(method.name().constData()))
                type.members.insert(QString::fromLatin1(method.name()),
                                    method.methodType() == QMetaMethod::Signal ? Kind::Signal : Kind::Function);
        }
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
            const QMetaEnum values = meta->enumerator(i);
            for (int k = 0; k < values.keyCount(); ++k)
                type.enumValues.insert(QString::fromLatin1(values.key(k)), values.value(k));
        }
    }
    return type;
}

QString readFile(const QString &path)
{
    return readLines(path).join(QLatin1Char('\n'));
}

} // namespace

void tst_PhoneUiApi::initTestCase()
{
    if (!QFile::exists(ReferenceDir + QStringLiteral("/plugins.qmltypes"))) {
#ifdef SONVIK_REFERENCE_REQUIRED
        QFAIL("The phone's module reference (../shared/silica-api) was beside the project when it was configured, "
              "and is gone");
#else
        QSKIP("The phone's module reference (../shared/silica-api) is not beside the project");
#endif
    }
    g_reference.load(ReferenceDir);
    // A reference read wrongly would let every name through.
    QVERIFY(g_reference.qmlTypes.value(QStringLiteral("Page")).members.contains(QStringLiteral("status")));
    QCOMPARE(g_reference.cppTypes.value(QStringLiteral("DeclarativePageStatus")).enumValues.value(QStringLiteral("Active")), 2);
    QVERIFY(g_reference.cppTypes.value(QStringLiteral("Silica::Theme")).singleton);
    QCOMPARE(g_reference.exports.value(QStringLiteral("Sailfish.Silica/Theme")), QStringLiteral("Silica::Theme"));
}

void tst_PhoneUiApi::everyStandInTypeExistsOnThePhone()
{
    const QHash<QString, bool> types = standInTypes();
    QVERIFY(types.contains(QStringLiteral("PageStack")));
    QStringList problems;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        const QString name = it.key();
        bool singleton = false;
        if (g_reference.qmldirTypes.contains(name)) {
            singleton = g_reference.qmldirTypes.value(name);
        } else {
            const QString cpp = g_reference.exports.value(QStringLiteral("Sailfish.Silica/") + name);
            if (cpp.isEmpty()) {
                problems << name + QStringLiteral(" is not a type of the phone's Sailfish.Silica");
                continue;
            }
            singleton = g_reference.cppTypes.value(cpp).singleton;
        }
        if (singleton != it.value())
            problems << name + QStringLiteral(": a singleton on one side only");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_PhoneUiApi::everyStandInMemberExistsOnThePhone()
{
    PhoneModule phone(g_reference);
    QStringList problems;
    int declared = 0;
    for (const QString &name : standInTypes().keys()) {
        const QString file = StandInDir + QLatin1Char('/') + name + QStringLiteral(".qml");
        const Type standIn = QFile::exists(file) ? parseStandIn(readFile(file)) : nativeStandIn(name);
        QVERIFY2(!standIn.base.isEmpty(), qPrintable(name));
        declared += standIn.members.size() + standIn.enumValues.size();
        problems << checkMembers(phone, g_reference, name, standIn);
    }
    QVERIFY(declared > 50);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_PhoneUiApi::everyNameThePagesUseExistsOnThePhone()
{
    const QHash<QString, QString> owners {
        { QStringLiteral("Theme"), QStringLiteral("Silica::Theme") },
        { QStringLiteral("PageStatus"), QStringLiteral("DeclarativePageStatus") },
        { QStringLiteral("PageStackAction"), QStringLiteral("DeclarativePageStackAction") },
        { QStringLiteral("Orientation"), QStringLiteral("DeclarativeOrientation") },
        { QStringLiteral("Cover"), QStringLiteral("DeclarativeCover") },
        { QStringLiteral("BusyIndicatorSize"), QStringLiteral("DeclarativeBusyIndicatorSize") },
        { QStringLiteral("TruncationMode"), QStringLiteral("DeclarativeTruncationMode") },
    };
    const QRegularExpression use(QString::fromUtf8(
        R"re(\b(Theme|PageStatus|PageStackAction|Orientation|Cover|BusyIndicatorSize|TruncationMode)\.(\w+))re"));
    QStringList problems;
    const QStringList dirs { QStringLiteral(SONVIK_SOURCE_DIR "/pages"), QStringLiteral(SONVIK_SOURCE_DIR "/pages/cover") };
    for (const QString &dir : dirs) {
        for (const QFileInfo &file : QDir(dir).entryInfoList({ QStringLiteral("*.qml") }, QDir::Files)) {
            const QString text = readFile(file.filePath());
            // Pages of their own making name their own types.
            if (!text.contains(QLatin1String("import Sailfish.Silica 1.0")))
                continue;
            for (auto it = use.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const Type type = g_reference.cppTypes.value(owners.value(m.captured(1)));
                const bool found = m.captured(1) == QLatin1String("Theme") ? type.members.contains(m.captured(2))
                                                                           : type.enumValues.contains(m.captured(2));
                if (!found)
                    problems << QStringLiteral("%1: %2 is not on the phone").arg(file.fileName(), m.captured(0));
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_PhoneUiApi::aWrongNameIsFound()
{
    PhoneModule phone(g_reference);
    const Type standIn = parseStandIn(QStringLiteral(
        "import QtQuick 2.6\n"
        "MouseArea {\n"
        "    property int status\n"            // the phone's: fine
        "    property bool pressed\n"          // Qt Quick's MouseArea: fine
        "    property int pageNumber\n"        // nowhere
        "    signal backNavigation()\n"        // a property on the phone
        "    enum Status { Inactive = 0, Gone = 7 }\n"
        "    function _helper() {}\n"          // private: not checked
        "}\n"));
    QStringList problems = checkMembers(phone, g_reference, QStringLiteral("Page"), standIn);
    problems.sort();
    QCOMPARE(problems, QStringList({ QStringLiteral("Page.Gone = 7 is not an enum value on the phone"),
                                     QStringLiteral("Page.Inactive = 0 is not an enum value on the phone"),
                                     QStringLiteral("Page.backNavigation is a property on the phone, not a signal"),
                                     QStringLiteral("Page.pageNumber does not exist on the phone") }));
}

QTEST_MAIN(tst_PhoneUiApi)
#include "tst_PhoneUiApi.moc"
