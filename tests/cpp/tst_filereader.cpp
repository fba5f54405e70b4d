/*
 * Tests FileReader on its own: a bundle file reads the same with a ":" or ":/" prefix and matches
 * a direct QFile read, while a missing file, a folder or an empty name gives empty bytes and logs
 * nothing. The meta-object check pins the class to a single invokable, read(QString). A message
 * handler installed only around the read collects whatever gets logged, so the test can compare it
 * with an empty list.
 */
#include "filereader.h"

#include <QFile>
#include <QtTest>

namespace {
QStringList logged;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged << message;
}
} // namespace

class TestFileReader : public QObject
{
    Q_OBJECT

private slots:
    void readsBundleFilesWithOrWithoutSlash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("test board") << QStringLiteral("qml/levels/t-row.json");
        // The level 1 row is added only when that file is in the bundle, so the test also runs
        // without the game's levels.
        if (QFile::exists(QStringLiteral(":/qml/levels/1.json")))
            QTest::newRow("level 1") << QStringLiteral("qml/levels/1.json");
    }

    void readsBundleFilesWithOrWithoutSlash()
    {
        QFETCH(QString, name);
        FileReader reader;
        const QByteArray withoutSlash = reader.read(QStringLiteral(":") + name);
        const QByteArray withSlash = reader.read(QStringLiteral(":/") + name);
        QVERIFY(!withoutSlash.isEmpty());
        QCOMPARE(withoutSlash, withSlash);

        QFile file(QStringLiteral(":/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(withoutSlash, file.readAll());
    }

    void unreadablePathsGiveEmptyBytes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such level") << QStringLiteral(":qml/levels/92.json");
        QTest::newRow("a folder") << QStringLiteral(":qml/levels");
        QTest::newRow("empty path") << QString();
    }

    void unreadablePathsGiveEmptyBytes()
    {
        QFETCH(QString, path);
        FileReader reader;
        logged.clear();
        // The previous handler is restored before the checks, so QTest's own output is not
        // collected.
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        const QByteArray bytes = reader.read(path);
        qInstallMessageHandler(previous);
        QVERIFY(bytes.isEmpty());
        // A failed read is the caller's business: nothing goes to the log.
        QCOMPARE(logged, QStringList());
    }

    void exposesExactlyOneInvokableRead()
    {
        const QMetaObject &meta = FileReader::staticMetaObject;
        QCOMPARE(QString::fromLatin1(meta.className()), QStringLiteral("FileReader"));
        // methodOffset skips the methods inherited from QObject, so this counts only those
        // FileReader declares.
        QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
        const QMetaMethod read = meta.method(meta.methodOffset());
        QCOMPARE(read.methodSignature(), QByteArray("read(QString)"));
        QCOMPARE(read.parameterNames(), QList<QByteArray>{"fileName"});
        QCOMPARE(read.returnType(), int(QMetaType::QByteArray));
    }
};

QTEST_GUILESS_MAIN(TestFileReader)

#include "tst_filereader.moc"
