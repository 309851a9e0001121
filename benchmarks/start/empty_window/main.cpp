// The floor for the game's start: an empty Qt Quick window of the same size, on the same renderer.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <iostream>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(qml.rootObjects().at(0)), &QQuickWindow::frameSwapped,
                     [] { std::cerr << "the first frame is painted" << std::endl; });
    return QGuiApplication::exec();
}
