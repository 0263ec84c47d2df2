// The least a Qt Widgets monitor does: one frameless window of the Default
// skin's size showing an image and a line of text that changes twice a
// second. bench/memory-map measures it as the floor a Qt program starts from
// here, and runs one beside the programs it measures so that the libraries'
// pages are shared, as on a desktop where any other Qt program runs.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
public:
    FloorWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint),
          image_(232, 332, QImage::Format_ARGB32_Premultiplied) {
        image_.fill(QColor(20, 40, 90));
        resize(image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        painter.drawText(10, 20, QTime::currentTime().toString());
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window,
                     [&window] { window.update(0, 0, 120, 30); });
    timer.start(500);
    return app.exec();
}
