/*
 * Paints a picture drawn once at construction in a frameless, always-on-top window centred on the
 * primary screen. A guarded global pointer allows only one such window at a time. Either a 5000 ms
 * timer or an application-wide filter on key and mouse presses closes it. Both go through Hide,
 * which stops the timer and removes the filter before closing.
 */
#include "app/splash_wnd.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "app/icons.h"
#include "project/project.h"

namespace {
// QPointer becomes null when the window, deleted on close, goes away, so a later ShowSplashScreen
// can open a new one.
QPointer<SplashWnd> g_splash;
}

QPixmap SplashWnd::Picture() {
    QPixmap p(420, 240);
    QPainter g(&p);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(24, 88, 160));
    sky.setColorAt(1, QColor(120, 190, 230));
    g.fillRect(p.rect(), sky);
    g.drawPixmap(24, 28, ProgramIcon().pixmap(64, 64));
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(24);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(100, 30, 310, 60), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("溪岚辅助计算"));
    f.setPixelSize(15);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRect(100, 90, 310, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(vexal::kAppTitle));
    g.drawText(QRect(24, 180, 380, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("给水 · 排水 · 热水 · 消防"));
    return p;
}

SplashWnd::SplashWnd(QWidget* redraw)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(Picture()), redraw_(redraw) {
    // Closing deletes the window, which clears g_splash.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(picture_.size());
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    // Installed on the application, the filter sees presses aimed at every object, not only at
    // this window.
    qApp->installEventFilter(this);
    timer_.start(5000, this);
}

void SplashWnd::ShowSplashScreen(QWidget* redraw) {
    if (g_splash) return;
    g_splash = new SplashWnd(redraw);
    g_splash->show();
}

SplashWnd* SplashWnd::Current() { return g_splash.data(); }

void SplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void SplashWnd::timerEvent(QTimerEvent* e) {
    if (e->timerId() == timer_.timerId()) Hide();
}

bool SplashWnd::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            Hide();
            return true;  // the press only closes the picture
        default:
            return false;
    }
}

void SplashWnd::Hide() {
    timer_.stop();
    // With the filter gone, later presses reach the program normally.
    qApp->removeEventFilter(this);
    // redraw_ is a QPointer, so a target deleted in the meantime is skipped.
    if (redraw_) redraw_->update();
    close();
}
