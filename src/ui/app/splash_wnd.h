#pragma once
// The splash window: a borderless picture in the middle of the screen that
// goes after five seconds or at the first key or mouse press anywhere in the
// program (that press is consumed).
#include <QBasicTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class SplashWnd : public QWidget {
    Q_OBJECT
public:
    // Shows the window unless one is already shown; `redraw` is updated
    // when it closes.
    static void ShowSplashScreen(QWidget* redraw);
    static SplashWnd* Current();
    static QPixmap Picture();

protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SplashWnd(QWidget* redraw);
    void Hide();

    QPixmap picture_;
    QBasicTimer timer_;
    QPointer<QWidget> redraw_;
};
