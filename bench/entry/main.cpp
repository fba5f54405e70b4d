// One pass of the screen-entry benchmark (see bench/screen-entry): the game's
// window is started, left to run its intro, and then shown the instruction
// screen and the board screen of one level, the menu, and the same two
// screens of another level; prints the time from each call to the frame that
// shows its result.
#include "../gamewindow.h"
#include "filereader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml>

#include <cstdio>

namespace {

// Runs `method` of the scene with a section and level and returns the ms
// to the next frame on screen, after two frames to settle what came before.
double entry(QObject *scene, QQuickWindow *window, const char *method, int section = -1, int level = -1)
{
    waitForFrame(window);
    waitForFrame(window);
    QElapsedTimer clock;
    clock.start();
    if (section < 0)
        QMetaObject::invokeMethod(scene, method);
    else
        QMetaObject::invokeMethod(scene, method, Q_ARG(QVariant, section), Q_ARG(QVariant, level));
    waitForFrame(window);
    return clock.nsecsElapsed() / 1e6;
}

bool scenePredicate(QObject *scene, const char *method)
{
    QVariant result;
    QMetaObject::invokeMethod(scene, method, Q_RETURN_ARG(QVariant, result));
    return result.toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<FileReader>("FileReader", 1, 0, "FileReader");
    QQmlEngine engine;
    QObject *scene = createScene(&engine, "qrc:/bench/entry/scene.qml");
    if (!scene)
        return 1;
    QQuickWindow *window = setUpScene(scene);
    if (!window)
        return 1;
    // The intro, as the child sees it: what the game does meanwhile is done
    // by the time it is over.
    QElapsedTimer intro;
    intro.start();
    while (!scenePredicate(scene, "introOver") && intro.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!scenePredicate(scene, "introOver")) {
        fprintf(stderr, "the intro did not end\n");
        return 1;
    }
    entry(scene, window, "showMenu");
    // Level 1, then level 3 (both 8 x 3, level 3 with a star besides).
    printf("instruction first %.2f\n", entry(scene, window, "showInstruction", 0, 0));
    printf("board first %.2f\n", entry(scene, window, "startLevel", 0, 0));
    entry(scene, window, "showMenu");
    printf("instruction later %.2f\n", entry(scene, window, "showInstruction", 0, 2));
    printf("board later %.2f\n", entry(scene, window, "startLevel", 0, 2));
    delete scene;
    return 0;
}
