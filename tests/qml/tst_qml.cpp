#include "filereader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QThread>
#include <QtQml>
#include <QtQuickTest>

namespace {

// Warnings a test may print: the audio back end's, on a machine without a
// sound server. A test that expects a warning of its own lists it here too:
// TestCase's ignoreWarning hides a line from the log, not from this check.
bool expected(const QString &message)
{
    return message.startsWith(QLatin1String("Warning: \"Failed to connect:"));
}

QtMessageHandler testLog = nullptr;

// As long as a test waits for the X server (tests/qml/fixtures/Waits.js).
constexpr int serverTimeout = 60000;

// The runner waits five seconds for its window to be shown, then five for it
// to be made active, and warns when either is not done by then: a loaded
// machine's X server can take longer. The wait goes on here; the warning
// fails a test only when the window is still not there.
bool windowCameLate(const QString &message)
{
    const bool shown = message.endsWith(QLatin1String("window not exposed after show()."));
    const bool active = message.endsWith(QLatin1String("window not active after requestActivate()."));
    if (!shown && !active)
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (qobject_cast<QQuickView *>(window))
            return shown ? QTest::qWaitForWindowExposed(window, serverTimeout)
                         : QTest::qWaitForWindowActive(window, serverTimeout);
    }
    return false;
}

void failOn(const QString &message)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected warning: ") + message), __FILE__, __LINE__);
}

// Passes every message on to the test log, and fails the test function under
// way on a warning that is not expected.
void checkMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    testLog(type, context, message);
    if ((type != QtWarningMsg && type != QtCriticalMsg) || expected(message) || windowCameLate(message))
        return;
    if (QThread::currentThread() == qApp->thread())
        failOn(message);
    else
        QMetaObject::invokeMethod(
            qApp, [message] { failOn(message); }, Qt::QueuedConnection);
}

} // namespace

// Registers the native type as the game does, so tests can create the real
// components from the bundle, and makes every unexpected warning fail a test.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
        if (testLog)
            return;
        // The test log takes over the message handler when it starts, which
        // is otherwise at the first test; started now, the check goes on top.
        QQmlComponent component(engine);
        component.setData("import QtTest 1.2\nTestResult {}", QUrl());
        QObject *result = component.create();
        if (!result)
            qFatal("no test result: %s", qPrintable(component.errorString()));
        result->setParent(this);
        QMetaObject::invokeMethod(result, "startLogging");
        testLog = qInstallMessageHandler(checkMessage);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tralvenko, Setup)

#include "tst_qml.moc"
