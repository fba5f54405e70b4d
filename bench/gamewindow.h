// Shared by the benchmarks that drive the game's window from a scene.
#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariant>

#include <cstdio>

// The benchmark's scene, made from `url` in the bundle; null, with the
// reason, when it cannot be made.
inline QObject *createScene(QQmlEngine *engine, const char *url)
{
    QQmlComponent component(engine, QUrl(QString::fromLatin1(url)));
    QObject *scene = component.create();
    if (!scene)
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return scene;
}

// The game's window, which the scene's gameWindow() returns; null, with a
// message, when there is none.
inline QQuickWindow *gameWindow(QObject *scene)
{
    QVariant window;
    QMetaObject::invokeMethod(scene, "gameWindow", Q_RETURN_ARG(QVariant, window));
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.value<QObject *>());
    if (!quickWindow)
        fprintf(stderr, "no game window\n");
    return quickWindow;
}

// Sets the scene up (its setUp() opens the game's window) and returns the window.
inline QQuickWindow *setUpScene(QObject *scene)
{
    QMetaObject::invokeMethod(scene, "setUp");
    return gameWindow(scene);
}

// Lets the event loop run until the window has put its next frame on screen.
inline void waitForFrame(QQuickWindow *window)
{
    bool swapped = false;
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(connection);
}
