#include <QApplication>
#include <QPushButton>

// A Qt Widgets window in the game's size and colour, with nothing on it but one button.
int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(592, 272);
    window.setPalette(QColor(128, 0, 128));
    QPushButton button("OK", &window);
    window.show();
    return QApplication::exec();
}
