#include <QProcess>
#include <QtTest>

// The start-up as a whole process: its exit codes.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void brokenRootSceneExitsWithMinusOne()
    {
        QProcess process;
        process.start(QStringLiteral(BROKEN_BINARY), QStringList());
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 255);
        // The engine reports why, and the window was never shown.
        QVERIFY(process.readAllStandardError().contains("NoSuchItem"));
    }

    void closingTheWindowExitsWithZero()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(GAME_BINARY), QStringList());
        QVERIFY(game.waitForStarted());
        const int sent = QProcess::execute(QStringLiteral("python3"),
                                           {QStringLiteral(CLOSE_WINDOW_SCRIPT),
                                            QString::number(game.processId()), QStringLiteral("Tralvenko")});
        QCOMPARE(sent, 0);
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // Nothing printed but the sound back end's note that there is no
        // sound server: a window going away must not wake its bindings.
        const QStringList lines =
            QString::fromLocal8Bit(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QLatin1String("Warning: \"Failed to connect:")), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestStartup)

#include "tst_startup.moc"
