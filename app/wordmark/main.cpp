// Draws the title's wordmark into a picture when the game is built: text this large is slow to paint.

#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include "app/wordmark/wordmark.h"
#include "shell/pictures.h"
#include "shell/shell.h"

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "Usage: vesk-wordmark PICTURE.argb\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int own_arguments = 1;
    const QGuiApplication application(own_arguments, argv);
    vesk::shell::Shell::Prepare();
    const QImage picture = vesk::DrawWordmark();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Raw pixels, which the title shows without decoding them.
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) || file.write(vesk::shell::RawPicture(picture)) < 0) {
        throw std::runtime_error("the picture can't be drawn or saved");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vesk-wordmark: " << error.what() << '\n';
    return EXIT_FAILURE;
}
