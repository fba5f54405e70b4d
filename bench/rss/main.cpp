// The resident memory of the game over a long session: after the first
// level, after passes over every level of the course, and over runs on the
// largest level (see bench/memory).
#include "../gamewindow.h"
#include "filereader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml>

#include <malloc.h>

#include <cstdio>

namespace {

// Set in main before the first report; residentMb uses it only when trim is on.
QQmlEngine *engine = nullptr;
bool trim = false; // --trim: collect garbage and give freed memory back first

// VmRSS from /proc/self/status, in MB.
double residentMb()
{
    // The order matters: gc() may queue objects with deleteLater, those deletions must run to free
    // their memory, and only then can malloc_trim(0) return freed pages to the system, so that
    // VmRSS counts what is still live.
    if (trim) {
        engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
    }
    // A line such as "VmRSS:   123456 kB" gives "123456" after the label and the unit are cut
    // away, and 123456 / 1024 is about 120.6 MB; a file that cannot be opened gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Lets the event loop run for `ms`, then until the next frame is on screen.
void settle(QQuickWindow *window, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The frame wait puts the new state on screen; flushing the deferred deletions afterwards
    // removes the items the step let go before any memory is read.
    waitForFrame(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asks the scene for the centre of the item named `name`, rounds that point to whole pixels, and
// sends a left press and release there.
void click(QObject *scene, QQuickWindow *window, const char *name)
{
    QVariant point;
    QMetaObject::invokeMethod(scene, "centre", Q_RETURN_ARG(QVariant, point),
                              Q_ARG(QVariant, QString::fromLatin1(name)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPointF().toPoint());
}

// What malloc hands out and has not got back, in MB: live heap objects,
// whatever the allocator keeps of the freed ones.
double mallocInUseMb()
{
    // uordblks counts bytes in chunks that are in use and hblkhd counts bytes in mmapped blocks;
    // their sum is divided by 1048576 to give MB.
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / 1048576.0;
}

// Zero means nothing has been reported yet, so the first row shows a growth of 0.0.
double previousResident = 0;
double previousInUse = 0;

void report(const QString &what)
{
    const double resident = residentMb();
    const double inUse = mallocInUseMb();
    printf("%-42s %8.1f %+7.1f %9.1f %+7.1f\n", qPrintable(what), resident,
           previousResident ? resident - previousResident : 0.0, inUse,
           previousInUse ? inUse - previousInUse : 0.0);
    fflush(stdout);
    previousResident = resident;
    previousInUse = inUse;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll takes --trim out wherever it stands, so the remaining arguments are read by
    // position: passes (default 12), then runs (default 300).
    trim = args.removeAll(QStringLiteral("--trim")) > 0;
    const int passes = args.value(0, QStringLiteral("12")).toInt();
    const int runs = args.value(1, QStringLiteral("300")).toInt();
    qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
    QQmlEngine qmlEngine;
    engine = &qmlEngine;
    QObject *scene = createScene(engine, "qrc:/bench/rss/scene.qml");
    if (!scene)
        return 1;
    QQuickWindow *window = setUpScene(scene);
    if (!window)
        return 1;
    // `level` is a [section, level] pair from levels(); startLevel returns the field count, and
    // settle with 0 ms waits only for the next frame.
    const auto start = [&](const QVariantList &level) {
        QVariant fields;
        QMetaObject::invokeMethod(scene, "startLevel", Q_RETURN_ARG(QVariant, fields),
                                  Q_ARG(QVariant, level.value(0)), Q_ARG(QVariant, level.value(1)));
        settle(window, 0);
        return fields.toInt();
    };

    printf("MB; resident: VmRSS, malloc: allocated and not freed; each with its growth%s\n",
           trim ? "; each after gc() and malloc_trim(0)" : "");
    printf("%-42s %8s %7s %9s %7s\n", "", "resident", "", "malloc", "");
    settle(window, 500);
    report(QStringLiteral("window shown"));
    QVariant levelsValue;
    QMetaObject::invokeMethod(scene, "levels", Q_RETURN_ARG(QVariant, levelsValue));
    const QVariantList levels = levelsValue.toList();
    start(levels.value(0).toList());
    report(QStringLiteral("after level 1"));

    QVariantList largest;
    int most = 0;
    // Because the comparison is strict, the first level with the highest field count is the one
    // kept.
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QVariant &level : levels) {
            const int fields = start(level.toList());
            if (fields > most) {
                most = fields;
                largest = level.toList();
            }
        }
        report(QStringLiteral("after all %1 levels, pass %2").arg(levels.size()).arg(pass));
    }

    // Runs of a one-step program, each stopped while the bot walks.
    start(largest);
    click(scene, window, "downArrow");
    settle(window, 0);
    for (int run = 1; run <= runs; ++run) {
        click(scene, window, "playButton");
        // The 100 ms give the bot time to start walking before running() is read; a run that has
        // not started ends the program with code 1.
        settle(window, 100);
        QVariant running;
        QMetaObject::invokeMethod(scene, "running", Q_RETURN_ARG(QVariant, running));
        if (!running.toBool()) {
            fprintf(stderr, "run %d did not start\n", run);
            return 1;
        }
        click(scene, window, "playButton");
        settle(window, 0);
        // For example, with 120 runs rows are printed after runs 50, 100 and 120.
        if (run % 50 == 0 || run == runs)
            report(QStringLiteral("after %1 runs on level %2 (%3 fields)")
                       .arg(run)
                       .arg(levels.indexOf(largest) + 1)
                       .arg(most));
    }
    delete scene;
    return 0;
}
