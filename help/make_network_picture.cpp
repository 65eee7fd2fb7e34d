// Draws html/images/network.png, the computed network on the help's start
// page: the sample project's "给水-办公楼给水" with the sizes, flows and
// pressures vexal-cli computes for it.
// Kept so the picture can be changed and drawn again:
//   g++ -std=c++20 -fPIC make_network_picture.cpp $(pkg-config --cflags --libs Qt6Gui) -o mk
//   QT_QPA_PLATFORM=offscreen ./mk html/images/network.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QImage img(580, 290, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Noto Sans CJK SC");
    f.setPixelSize(13);
    p.setFont(f);
    // The nodes, their pressures (MPa) and where the pressure is written.
    struct N { const char* id; QPointF at; const char* pr; QPointF off; };
    N n[] = {{"1", {110, 60}, "0.0500", {-96, 5}}, {"2", {110, 140}, "0.0517", {-96, 5}}, {"3", {110, 230}, "0.0536", {-96, 5}},
             {"4", {290, 230}, "0.0547", {-26, 32}}, {"5", {510, 230}, "0.0595", {-26, 32}}, {"6", {290, 60}, "0.0500", {-26, -17}}};
    struct S { int a, b; const char* dn; const char* q; };
    S s[] = {{0, 1, "DN25", "0.47"}, {1, 2, "DN32", "0.82"}, {2, 3, "DN40", "1.16"}, {3, 4, "DN40", "1.31"}, {5, 3, "DN32", "0.60"}};
    // The segments with their sizes and flows (l/s).
    QPen pipe(QColor(0, 90, 170), 4);
    for (auto& x : s) {
        p.setPen(pipe);
        p.drawLine(n[x.a].at, n[x.b].at);
        QPointF mid = (n[x.a].at + n[x.b].at) / 2;
        p.setPen(Qt::black);
        bool vertical = n[x.a].at.x() == n[x.b].at.x();
        QPointF t = vertical ? mid + QPointF(12, 4) : mid + QPointF(-36, -10);
        p.drawText(t, QString("%1  %2 l/s").arg(x.dn, x.q));
    }
    for (auto& x : n) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(x.at, 11, 11);
        p.drawText(QRectF(x.at.x() - 11, x.at.y() - 11, 22, 22), Qt::AlignCenter, x.id);
        p.setPen(QColor(170, 0, 0));
        p.drawText(x.at + x.off, QString("%1 MPa").arg(x.pr));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(340, 70), QString::fromUtf8("给水-办公楼给水"));
    p.drawText(QPointF(340, 90), QString::fromUtf8("PPR(1.6MPa)，末端压力 0.050 MPa"));
    p.drawText(QPointF(340, 110), QString::fromUtf8("节点 5 为水源，所需压力 0.0595 MPa"));
    p.end();
    return img.save(argv[1]) ? 0 : 1;
}
