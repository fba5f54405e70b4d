// Times refills of the largest board against a floor of plain Rectangles,
// in the game's own window (see bench/board-refill).
#include "../gamewindow.h"
#include "filereader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Timing
{
    std::vector<double> call;  // the call alone, in ms
    std::vector<double> frame; // the call and the next frame on screen, in ms
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs `method` of the scene `runs` times; each run ends with a frame drawn
// and the old items deleted, so runs do not pile up on each other.
Timing measure(QObject *scene, QQuickWindow *window, const char *method, int runs)
{
    Timing t;
    for (int i = 0; i < runs + 2; ++i) {
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(scene, method);
        const double call = clock.nsecsElapsed() / 1e6;
        waitForFrame(window);
        const double frame = clock.nsecsElapsed() / 1e6;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i >= 2) { // two warm-up runs fill the caches
            t.call.push_back(call);
            t.frame.push_back(frame);
        }
    }
    return t;
}

// Runs the `steps` of the scene one after the other, `runs` times, and times
// each, then the deletion of the cells they let go, which Qt defers to the
// event loop: it comes after the call and before the next frame.
std::vector<std::vector<double>> measureSteps(QObject *scene, QQuickWindow *window,
                                              const std::vector<const char *> &steps, int runs)
{
    std::vector<std::vector<double>> t(steps.size() + 1);
    for (int i = 0; i < runs + 2; ++i) {
        QElapsedTimer clock;
        for (size_t k = 0; k <= steps.size(); ++k) {
            clock.start();
            if (k < steps.size())
                QMetaObject::invokeMethod(scene, steps[k]);
            else
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (i >= 2)
                t[k].push_back(clock.nsecsElapsed() / 1e6);
        }
        waitForFrame(window);
    }
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 31;
    const QString board = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("t-largest");
    qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
    QQmlEngine engine;
    QObject *scene = createScene(&engine, "qrc:/bench/refill/scene.qml");
    if (!scene)
        return 1;
    QVariant fields;
    QMetaObject::invokeMethod(scene, "setUp", Q_RETURN_ARG(QVariant, fields), Q_ARG(QVariant, board));
    QQuickWindow *window = gameWindow(scene);
    if (!window)
        return 1;
    window->show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const Timing floor = measure(scene, window, "refillFloor", runs);
    const Timing reset = measure(scene, window, "resetBoard", runs);
    const Timing init = measure(scene, window, "initBoard", runs);
    printf("board %s, %d fields, %d runs each; medians in ms\n", qPrintable(board), fields.toInt(), runs);
    printf("%-34s %8s %8s %14s\n", "", "call", "+frame", "call / floor");
    const auto row = [&](const char *name, const Timing &t) {
        printf("%-34s %8.2f %8.2f %13.1fx\n", name, median(t.call), median(t.frame),
               median(t.call) / median(floor.call));
    };
    row("floor: Repeater of plain Rectangles", floor);
    row("resetBoard()", reset);
    row("initBoard()", init);
    // A load refills the board twice: once itself, once in the restart it ends with.
    printf("initBoard() / resetBoard(): %.2f; initBoard() beyond two refills: %.2f ms\n",
           median(init.call) / median(reset.call), median(init.call) - 2 * median(reset.call));
    const auto steps = measureSteps(scene, window, {"detach", "refillModel", "attach"}, runs);
    printf("resetBoard() step by step: model = null %.2f, refill boardModel %.2f, model = boardModel %.2f;"
           " then deleting the old cells %.2f\n",
           median(steps[0]), median(steps[1]), median(steps[2]), median(steps[3]));
    delete scene;
    return 0;
}
